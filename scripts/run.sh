#!/bin/sh
# Builds Kelno Sudoku and starts it in the current directory (where it reads
# and writes its puzzle files and recovery.txt).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/dependencies.sh"
# The build scripts find GoogleTest and Google Benchmark, so both are needed.
install_missing $build_packages libgtest-dev libbenchmark-dev
cmake -S "$repo" -B "$repo/build" -G Ninja -DKELNO_BENCHMARKS=OFF
# kelno-batch too: the README's next commands and scripts/screenshots.sh use it.
ninja -C "$repo/build" kelno kelno-batch
exec "$repo/build/kelno"
