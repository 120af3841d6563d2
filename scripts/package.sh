#!/bin/sh
# Builds the Debian package kelno_<version>_<arch>.deb in build-package/:
# a Release build of the two programs with Debian's hardening flags, then
# CPack's DEB generator over an install to /usr. Prints the package's path.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/dependencies.sh"
# The build scripts find GoogleTest, so it is needed though no test is built
# here (the install builds the programs alone).
install_missing $build_packages $package_packages libgtest-dev
build="$repo/build-package"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELNO_BENCHMARKS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
ninja -C "$build" kelno kelno-batch kelno_compressed_docs >/dev/null
rm -f "$build"/kelno_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
ls "$build"/kelno_*.deb
