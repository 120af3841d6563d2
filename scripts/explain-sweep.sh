#!/bin/sh
# The checks of the technique pass's findings and of the explained solve
# (each pass replayed, each pattern read again, no elimination of the
# solution's digit, the hardest technique the rating's) over every puzzle
# of every collection; the test builds check a sample only. Release build,
# one test per collection, all cores; takes some minutes.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/dependencies.sh"
install_missing $build_packages $test_packages
build="$repo/build-explain-sweep"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELNO_BENCHMARKS=OFF -DKELNO_WHOLE_COLLECTIONS=ON
ninja -C "$build" kelno_tests_solver kelno_tests_rating
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -R 'FindingsOver|SolutionPathOver'
