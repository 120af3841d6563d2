#!/bin/sh
# Makes docs/menu.png (the main menu) and docs/board.png (the editor on an
# empty grid, every candidate drawn) from headless runs of a built kelno.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
kelno=${1:-$repo/build/kelno}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'e' | KELNO_HEADLESS=1 KELNO_SCREENSHOT="$repo/docs/menu.png" "$kelno"
printf 'd' | KELNO_HEADLESS=1 KELNO_SCREENSHOT="$repo/docs/board.png" "$kelno"
