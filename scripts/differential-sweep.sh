#!/bin/sh
# The fast core's differential tests over every puzzle and every seed under
# the address and undefined-behaviour sanitizers, with the fast core's mask
# checks on (the sanitizer build of scripts/test.sh runs only a sample); and
# so the exact searches' against the cell-wise search and each other.
# Takes some minutes on all cores.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/dependencies.sh"
install_missing $build_packages $test_packages
build="$repo/build-sweep"
cmake -S "$repo" -B "$build" -G Ninja -DKELNO_SANITIZE=ON -DKELNO_BENCHMARKS=OFF -DKELNO_SAMPLED_DIFFERENTIAL=OFF
ninja -C "$build" kelno_tests_solver kelno_tests_generation kelno_tests_editor
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -R 'FastCore|ExactSearchDifferential|WideExactSearch'
