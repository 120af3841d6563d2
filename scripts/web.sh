#!/bin/sh
# Builds the web version of Kelno Sudoku with Emscripten into build-web/ and
# serves that folder on 127.0.0.1 with Python's http.server (port 8000, or
# KELNO_WEB_PORT). With --build-only it stops after the build.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/dependencies.sh"
install_missing $web_packages
# Debian's emcc runs a node that needs Debian's own node modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S "$repo" -B "$repo/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$repo/build-web"
[ "${1:-}" = "--build-only" ] && exit 0
port=${KELNO_WEB_PORT:-8000}
echo "Kelno Sudoku is at http://127.0.0.1:$port/ (Ctrl-C stops it)"
exec python3 -m http.server --bind 127.0.0.1 --directory "$repo/build-web" "$port"
