# Sourced by the other scripts: installs the Debian packages that are missing.

build_packages="cmake ninja-build g++ pkg-config libsdl2-dev libasound2-dev libpng-dev libcli11-dev libcairo2-dev fonts-dejavu-core"
test_packages="libgtest-dev libbenchmark-dev xvfb xdotool parallel poppler-utils groff-base man-db desktop-file-utils appstream"
package_packages="dpkg-dev file lintian"
fuzz_packages="clang-14 libclang-rt-14-dev"
web_packages="emscripten cmake ninja-build python3"
web_test_packages="chromium"

install_missing() {
    missing=""
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    echo "installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    $sudo apt-get update
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}
