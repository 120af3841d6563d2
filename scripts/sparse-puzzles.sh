#!/bin/sh
# Sparse puzzles with many solutions, the same on every machine: each
# STRIDE-th puzzle of tests/data/17_clue.txt (the first, then every
# STRIDE-th) with givens taken away until CLUES are left. Which givens go is
# drawn by an integer generator seeded with the puzzle's line number, so the
# sets depend on nothing but the file and the two numbers.
# Usage: scripts/sparse-puzzles.sh CLUES [STRIDE] > FILE   (CLUES 1..17,
# STRIDE default 10).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 CLUES [STRIDE]" >&2; exit 2; }
clues=$1
stride=${2:-10}
case "$clues$stride" in *[!0-9]*) echo "$0: CLUES and STRIDE are whole numbers" >&2; exit 2 ;; esac
[ "$clues" -ge 1 ] && [ "$clues" -le 17 ] && [ "$stride" -ge 1 ] || {
    echo "$0: CLUES is 1 to 17, STRIDE 1 or more" >&2
    exit 2
}
# The generator is the minimal standard one (Park and Miller, multiplier
# 48271 modulo 2^31 - 1), whose products stay below 2^47, where awk's
# numbers are still exact.
awk -v clues="$clues" -v stride="$stride" '
    /^#/ || /^[[:space:]]*$/ { next }
    { ++line }
    (line - 1) % stride != 0 { next }
    {
        puzzle = substr($0, 1, 81)
        given = 0
        for (i = 1; i <= 81; ++i) if (substr(puzzle, i, 1) ~ /[1-9]/) cells[++given] = i
        state = line
        while (given > clues) {
            state = state * 48271 % 2147483647
            pick = state % given + 1
            i = cells[pick]
            puzzle = substr(puzzle, 1, i - 1) "." substr(puzzle, i + 1)
            cells[pick] = cells[given--]
        }
        print puzzle
    }' "$repo/tests/data/17_clue.txt"
