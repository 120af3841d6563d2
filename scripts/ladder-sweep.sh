#!/bin/sh
# Every step of the second ladder's SE-scale path on every puzzle of every
# collection: no elimination or placement loses the solution (every
# solution, for the puzzles with several, where the path leaves the
# uniqueness techniques out), and the independent checks of
# tests/ladder/step_checks.h find each step proven by its pattern. The test
# builds run a sample (tests/ladder/path_steps_test.cpp); this is the same
# test over whole collections, each cut into shards. Release build, at most
# KELNO_SWEEP_JOBS shards at once (3 unless told), built with 4 jobs.
# Usage: scripts/ladder-sweep.sh [COLLECTIONS]   a regular expression of
# collection names, e.g. '17_clue|magictour_top1465'; all if none
# forum_hardest_1905_11plus (48,766 puzzles the path mostly leaves stuck,
# after trying every search) takes hours; the others together some minutes.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/dependencies.sh"
install_missing $build_packages $test_packages
build="$repo/build-ladder-sweep"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELNO_BENCHMARKS=OFF -DKELNO_WHOLE_COLLECTIONS=ON >/dev/null
ninja -C "$build" -j 4 kelno_tests_ladder
ctest --test-dir "$build" --output-on-failure -j "${KELNO_SWEEP_JOBS:-3}" -R "SePathSteps.*/(${1:-.*})_[0-9]+\$"
