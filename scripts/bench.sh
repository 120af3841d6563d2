#!/bin/sh
# Builds a Release build, runs every benchmark program (bench/*.cpp) and
# keeps their results as data: bench/results/MACHINE.json holds each
# program's Google Benchmark JSON with the machine's lscpu and the build,
# and the table in bench/README.md is written again from every such file.
# Usage: scripts/bench.sh [BENCHMARK ARGUMENTS...]
# MACHINE is KELNO_BENCH_MACHINE, or else made from the processor's name and
# the number of cores. KELNO_BENCH_NO_SAVE=1 runs without keeping results.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/dependencies.sh"
install_missing $build_packages libgtest-dev libbenchmark-dev python3
build="$repo/build-release"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$build"

runs="$build/bench-runs"
rm -rf "$runs"
mkdir -p "$runs"
for source in "$repo"/bench/*.cpp; do
    name=$(basename "$source" .cpp)
    "$build/kelno_$name" --benchmark_out="$runs/$name.json" --benchmark_out_format=json "$@"
done

[ "${KELNO_BENCH_NO_SAVE:-}" = 1 ] && exit 0
machine=${KELNO_BENCH_MACHINE:-$(lscpu | sed -n 's/^Model name: *//p' | head -n 1 |
    tr 'A-Z' 'a-z' | sed 's/([^)]*)//g; s/[^a-z0-9]\{1,\}/-/g; s/^-//; s/-$//')-$(nproc)-cores}
python3 "$repo/scripts/bench_results.py" keep "$runs" "$repo/bench/results/$machine.json" \
    --lscpu="$(lscpu)" \
    --compiler="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt") $(c++ --version | head -n 1)" \
    --flags="$(sed -n 's/^CMAKE_CXX_FLAGS_RELEASE:[A-Z]*=//p' "$build/CMakeCache.txt")" \
    --commit="$(git -C "$repo" rev-parse --short HEAD)$(git -C "$repo" diff --quiet HEAD || echo '+changes')"
python3 "$repo/scripts/bench_results.py" table "$repo/bench/results" "$repo/bench/README.md"
echo "kept bench/results/$machine.json; bench/README.md's table written again"
