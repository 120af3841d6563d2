#!/bin/sh
# Builds the libFuzzer targets of fuzz/ with clang (a build of their own, in
# build-fuzz/) and runs them all at once, each for SECONDS (60 by default)
# from its committed seed corpus. A failing input is kept in
# build-fuzz/run-TARGET/ and the script fails; such an input becomes a case of
# the normal test suite.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
. "$repo/scripts/dependencies.sh"
install_missing $build_packages $fuzz_packages

build="$repo/build-fuzz"
cmake -S "$repo/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14
ninja -C "$build"

targets="records answers session formats"
# The targets work in a directory of their own, so every path is absolute.
for target in $targets; do
    run="$build/run-$target"
    rm -rf "$run"
    mkdir -p "$run/corpus"
    "$build/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -artifact_prefix="$run/" "$run/corpus" "$repo/fuzz/corpus/$target" >"$run/log" 2>&1 &
    echo $! >"$run/pid"
done

failed=""
for target in $targets; do
    run="$build/run-$target"
    if wait "$(cat "$run/pid")"; then
        echo "fuzz_$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$run/log" | tail -n 1)"
    else
        failed="$failed $target"
        echo "fuzz_$target FAILED:"
        tail -n 40 "$run/log"
    fi
done
[ -z "$failed" ] || { echo "fuzz targets failed:$failed"; exit 1; }
echo "all fuzz targets passed"
