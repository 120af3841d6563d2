#!/bin/sh
# The menu's generation features in two kelno builds, side by side: each key
# script below runs headless on both, with the same seeds, in a fresh folder
# each, and the final screen (PNG and text), "recovery.txt", "variants.txt"
# and the program's output must be the same byte for byte. The scripts stop
# at every screen of generate, create from a pattern, the variants and the
# redundant clues, at their questions, and in the features that follow one
# of them.
# Usage: scripts/generation-screens-compare.sh BEFORE AFTER
# BEFORE and AFTER are the two kelno programs. Prints one line per run that
# differs and a count at the end; exits 1 when any run differs.
set -eu
before=$(realpath "$1")
after=$(realpath "$2")
for program in "$before" "$after"; do
    [ -x "$program" ] || { echo "not a program: $program" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
esc=$(printf '\033')

runs=0
differing=0

# Runs the keys on one build in $work/$1, for seed $2.
run_keys() {
    rm -rf "${work:?}/$1"
    mkdir "$work/$1"
    (cd "$work/$1" && printf '%s' "$keys" | KELNO_HEADLESS=1 KELNO_SEED=$2 KELNO_SCREENSHOT=screen.png \
        KELNO_SCREEN_TEXT=screen.txt "$3" >out.txt 2>err.txt || echo "status $?" >>out.txt)
}

compare() {
    keys=$1
    for seed in 1 2 3 17; do
        runs=$((runs + 1))
        run_keys before "$seed" "$before"
        run_keys after "$seed" "$after"
        if ! diff -r "$work/before" "$work/after" >/dev/null; then
            differing=$((differing + 1))
            echo "differs: seed $seed keys $(printf '%s' "$keys" | od -An -c | tr -s ' ')"
        fi
    done
}

for difficulty in 1 2 3 4; do
    compare "g$difficulty"
    compare "g$difficulty${esc}g3"
    compare "g$difficulty${esc}v"
    compare "g$difficulty${esc}v${esc}"
    compare "g$difficulty${esc}cs"
    compare "g$difficulty${esc}csnn"
    compare "g$difficulty${esc}cs${esc}d"
    for symmetry in 0 1 6 9; do
        compare "g$difficulty${esc}x$symmetry"
        compare "g$difficulty${esc}x$symmetry${esc}g2"
    done
done
compare "g"
compare "g5a"
compare "c"
compare "c0"
compare "c01k1m1jj1"
compare "c01k1m1jj1${esc}"
compare "c21k1m1s"
compare "c21k1m1s${esc}"
compare "c11kk1mm1s"
# Patterns drawn in the editor that give puzzles, get stuck, or are refused.
for pattern in "c11k1k1k1m1m1m1j1j1s" "c61k1k1k1k1m1m1m1m1j1j1j1j1m1k1k1k1k1m1j1j1s" "c21k1kk1m1m1s" \
    "c31k1k1k1m1m1m1j1s" "c41k1k1k1m1m1m1m1j1j1j1j1s" "c7m1m1m1m1k1k1k1s"; do
    compare "$pattern"
    compare "${pattern}y"
    compare "${pattern}n"
    compare "${pattern}ny"
    compare "${pattern}nyy"
    compare "${pattern}nn"
    compare "${pattern}nn${esc}d"
    compare "${pattern}yyyy"
done
compare "g3${esc}c5${esc}g1"
compare "x"
compare "x3"
compare "v"
compare "d123${esc}x0"
compare "d123${esc}v"

echo "$runs runs, $differing differing"
[ "$differing" -eq 0 ]
