#!/bin/sh
# Whether two builds of kelno draw the same screens: headless runs of key
# scripts through the menu's features (the rating, the step-through, the
# editor, its switches and Enter emptying it, the redundant clues, generate
# and create), each ending on a feature's screen, compared by their
# screenshot, their text grid and the "recovery.txt" they leave. KELNO_SEED
# fixes the random draws of generate and create, so that both builds draw
# the same puzzles.
#   scripts/screen-identity.sh OLD/kelno NEW/kelno
# Prints one line per script that differs, then the counts; exits 1 when
# any differ.
set -eu
if [ $# -ne 2 ]; then
    echo "usage: $0 OLD_KELNO NEW_KELNO" >&2
    exit 2
fi
old=$1
new=$2
repo=$(cd "$(dirname "$0")/.." && pwd)
data=$repo/tests/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The editor's keys that type an 81-digit line into an empty board, row by
# row, the cursor back at the left of each next row.
typed() {
    echo "$1" | awk '{
        for (y = 0; y < 9; ++y) {
            for (x = 0; x < 9; ++x) {
                d = substr($0, 9 * y + x + 1, 1)
                if (d != "0" && d != ".") printf "%s", d
                if (x < 8) printf "k"
            }
            if (y < 8) printf "mjjjjjjjj"
        }
    }'
}

escape=$(printf '\033')
enter=$(printf '\r')
singles=$(sed -n 7p "$data/sudoku_exchange_easy.txt")
locked=$(sed -n 1002p "$data/sudoku_exchange_by_se.txt")
hard=$(sed -n 1p "$data/sudoku_exchange_diabolical.txt")
jelly=$(sed -n 16095p "$data/sudoku_exchange_by_se.txt")
clash="110000000000000000000000000000000000000000000000000000000000000000000000000000000"
pattern=$(sed -n 1p "$data/sudoku_exchange_easy.txt")
sparse=$(sed -n 1p "$data/17_clue.txt")

runs=0
differ=0

# One key script on both builds, in fresh folders.
compare() {
    label=$1
    keys=$2
    for tool in old new; do
        eval "binary=\$$tool"
        mkdir "$work/$tool"
        (
            cd "$work/$tool"
            printf '%s' "$keys" | KELNO_SEED=7 KELNO_HEADLESS=1 KELNO_SCREENSHOT=screen.png \
                KELNO_SCREEN_TEXT=screen.txt "$binary" >stdout.txt 2>stderr.txt || echo "status $?" >>stdout.txt
        )
    done
    runs=$((runs + 1))
    if ! diff -r "$work/old" "$work/new" >/dev/null; then
        differ=$((differ + 1))
        echo "differs: $label"
    fi
    rm -rf "$work/old" "$work/new"
}

for name in singles locked hard jelly clash; do
    eval "cells=\$$name"
    puzzle="d$(typed "$cells")$escape"
    compare "editor $name" "d$(typed "$cells")"
    compare "editor $name, switches" "d$(typed "$cells")bgpa"
    compare "editor $name, all off" "d$(typed "$cells")a"
    compare "editor $name, emptied and typed again" "d$(typed "$cells")$enter$(typed "$cells")"
    compare "step-through $name after emptying" "d$(typed "$cells")$enter$(typed "$cells")${escape}s "
    compare "rate $name" "${puzzle}r"
    compare "rate $name and leave" "${puzzle}r${escape}"
    compare "step-through $name, preview" "${puzzle}s"
    compare "step-through $name, one step" "${puzzle}s "
    compare "step-through $name, eliminations" "${puzzle}sbg#"
    compare "step-through $name, pattern marks" "${puzzle}sbgpwx x"
    compare "step-through $name, steps" "${puzzle}s    bg # # pw  "
    compare "step-through $name, to the end" "${puzzle}s$(printf 'a %.0s' $(seq 1 40))"
    compare "step-through $name, stuck" "${puzzle}s$(printf ' %.0s' $(seq 1 40))"
    compare "redundant clues $name" "${puzzle}x1"
    compare "redundant clues $name, other symmetry" "${puzzle}x4"
done
compare "menu" ""
compare "rate the empty board" "r"
compare "step-through the empty board" "s  "
for level in 1 2 3 4; do
    compare "generate $level" "g$level"
    compare "generate $level and step through" "g$level${escape}s    "
done
compare "create from the givens as pattern" "d$(typed "$pattern")${escape}cs"
compare "create from the givens as pattern, left" "d$(typed "$pattern")${escape}cs${escape}"
compare "create from 17 givens, stuck" "d$(typed "$sparse")${escape}csyyyyyyyyyy"
compare "create from 17 givens, started again" "d$(typed "$sparse")${escape}csnynyny"
compare "create from a drawn pattern" "c11kk1mm1jj1"
compare "create from a pattern too small" "c11kk1mm1s"
echo "$runs runs, $differ differ"
[ "$differ" -eq 0 ]
