#!/bin/sh
# Makes the icons of packaging/icons/ from a headless run of a built kelno:
# the rating screen's small board with a puzzle loaded, cut out with a
# border of its black background and scaled to each size with ImageMagick
# (Debian's imagemagick package).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
kelno=$(realpath "${1:-$repo/build/kelno}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '530070000600195000098000060800060003400803001700020006060000280000419005000080079\r\n' >one.txt
printf 'lone\rr' | KELNO_HEADLESS=1 KELNO_SCREENSHOT=rating.png "$kelno"
# The board's lines run from (175, 31) to (247, 103).
for size in 32 48 64 128 256; do
    /usr/bin/convert rating.png -crop 73x73+175+31 +repage -bordercolor black -border 2 \
        -filter Catrom -resize "${size}x$size" -strip "png:$repo/packaging/icons/$size.png"
done
