#!/bin/sh
# Builds a Release build and runs every benchmark program (bench/*.cpp).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/dependencies.sh"
install_missing $build_packages libgtest-dev libbenchmark-dev
cmake -S "$repo" -B "$repo/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release
ninja -C "$repo/build-release"
for source in "$repo"/bench/*.cpp; do
    name=$(basename "$source" .cpp)
    "$repo/build-release/kelno_$name" "$@"
done
