#!/bin/sh
# The generation subcommands of two kelno-batch builds, side by side: every
# run of generate, create, variants and redundant below goes through both,
# and their standard output, standard error and exit status must be the
# same byte for byte. Plain, CSV and JSON records, several seeds and thread
# counts, and samples of every collection in tests/data (every Kth line, so
# that each collection adds a few dozen puzzles).
# Usage: scripts/generation-outputs-compare.sh BEFORE AFTER [SAMPLE]
# BEFORE and AFTER are the two kelno-batch programs; SAMPLE (default 40) is
# about how many lines of each collection go in. Prints one line per run
# that differs and a count at the end; exits 1 when any run differs.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
before=$1
after=$2
sample=${3:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

runs=0
differing=0

# Runs kelno-batch with the arguments given on both builds.
compare() {
    runs=$((runs + 1))
    status_before=0
    status_after=0
    "$before" "$@" >"$work/before.out" 2>"$work/before.err" || status_before=$?
    "$after" "$@" >"$work/after.out" 2>"$work/after.err" || status_after=$?
    if [ "$status_before" != "$status_after" ] || ! cmp -s "$work/before.out" "$work/after.out" ||
        ! cmp -s "$work/before.err" "$work/after.err"; then
        differing=$((differing + 1))
        echo "differs: $*"
    fi
}

# Each collection's sample, every Kth line so that about SAMPLE lines go in.
for collection in "$repo"/tests/data/*.txt; do
    name=$(basename "$collection" .txt)
    lines=$(wc -l <"$collection")
    step=$((lines / sample + 1))
    awk -v step="$step" 'NR % step == 1' "$collection" >"$work/$name.sample"
done
samples=$(ls "$work"/*.sample)

for format in "" --csv --json; do
    for threads in 1 3; do
        for seed in 1 29; do
            for difficulty in easy moderate hard lucky; do
                compare generate --quiet $format --threads $threads --seed $seed --count 12 --difficulty $difficulty
            done
            for symmetry in 0 1 2 4 7 9; do
                compare generate --quiet $format --threads $threads --seed $seed --count 6 --difficulty hard \
                    --symmetry $symmetry
            done
            for stars in 1 2 3 4; do
                compare generate --quiet $format --threads $threads --seed $seed --count 3 --stars $stars
            done
            compare generate --quiet $format --threads $threads --seed $seed --count 3 --stars 3 --needs x
            compare generate --quiet $format --threads $threads --seed $seed --count 3 --difficulty moderate --needs b
            for file in $samples; do
                compare create --quiet $format --threads $threads --seed $seed --restarts 2 "$file"
            done
        done
        compare create --quiet $format --threads $threads --seed 3 --restarts 0 "$work/17_clue.sample"
        compare create --quiet $format --threads $threads --seed 3 --stars 2 --restarts 20 \
            "$work/sudoku_exchange_easy.sample"
        compare create --quiet $format --threads $threads --seed 3 --stars 3 --restarts 20 \
            "$work/sudoku_exchange_medium.sample"
        for file in $samples; do
            compare variants --quiet $format --threads $threads "$file"
        done
        for symmetry in 0 1 2 3 4 5 6 7 8 9; do
            compare redundant --quiet $format --threads $threads --symmetry $symmetry "$work/sudoku_exchange_easy.sample"
        done
        for file in $samples; do
            compare redundant --quiet $format --threads $threads --symmetry 6 "$file"
        done
    done
done

echo "$runs runs, $differing differing"
[ "$differing" -eq 0 ]
