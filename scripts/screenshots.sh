#!/bin/sh
# Makes docs/menu.png (the main menu) and docs/board.png (the editor on an
# empty grid, every candidate drawn) from headless runs of a built kelno, and
# docs/book-page.png (a page of kelno-batch's puzzle book) with pdftoppm.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
kelno=${1:-$repo/build/kelno}
batch=$(dirname "$kelno")/kelno-batch
data=$repo/tests/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'e' | KELNO_HEADLESS=1 KELNO_SCREENSHOT="$repo/docs/menu.png" "$kelno"
printf 'd' | KELNO_HEADLESS=1 KELNO_SCREENSHOT="$repo/docs/board.png" "$kelno"
# Six puzzles from easy to diabolical, for a page that shows the stars.
{
    sed -n 1,2p "$data/sudoku_exchange_easy.txt"
    sed -n 1,2p "$data/sudoku_exchange_medium.txt"
    sed -n 1p "$data/sudoku_exchange_hard.txt"
    sed -n 1p "$data/sudoku_exchange_diabolical.txt"
} > club.txt
"$batch" book --per-page 6 --rating --title "Club night" -o club.pdf club.txt
pdftoppm -r 80 -png -singlefile club.pdf "$repo/docs/book-page"
