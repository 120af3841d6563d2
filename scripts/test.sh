#!/bin/sh
# Builds and runs every test: the normal build, the build under address and
# undefined-behaviour sanitizers, the real window under Xvfb, the Debian
# package installed and removed again, the web build in headless Chromium,
# then each fuzz target for 20 seconds.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/dependencies.sh"
install_missing $build_packages $test_packages $package_packages $fuzz_packages
jobs=$(nproc)

cmake -S "$repo" -B "$repo/build" -G Ninja
ninja -C "$repo/build"
ctest --test-dir "$repo/build" --output-on-failure -j "$jobs"

cmake -S "$repo" -B "$repo/build-sanitize" -G Ninja -DKELNO_SANITIZE=ON -DKELNO_BENCHMARKS=OFF
ninja -C "$repo/build-sanitize"
ctest --test-dir "$repo/build-sanitize" --output-on-failure -j "$jobs"

xvfb-run -a -s "-screen 0 1280x800x24" "$repo/scripts/window_smoke.sh" "$repo/build/kelno"
"$repo/scripts/package_test.sh" "$repo/build/kelno-batch"
"$repo/scripts/web_test.sh"
"$repo/scripts/fuzz.sh" 20
echo "all tests passed"
