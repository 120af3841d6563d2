#!/bin/sh
# The browser test of the web build: builds build-web/ (scripts/web.sh
# --build-only) and runs tests/web/web_test.js, which drives Debian's
# chromium headless through puppeteer-core (from npm) and holds the page to
# the native build/kelno, run headless on the same keys. Installs chromium,
# node, npm and the npm packages when missing. Arguments go to the test
# (--figures also measures the build's size and speed).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/dependencies.sh"
install_missing $web_test_packages
command -v node >/dev/null || install_missing nodejs
command -v npm >/dev/null || install_missing npm
[ -x "$repo/build/kelno" ] || { echo "web_test.sh: build build/kelno first" >&2; exit 1; }
"$repo/scripts/web.sh" --build-only
cd "$repo/tests/web"
[ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --ignore-scripts
exec node web_test.js "$@"
