#!/bin/sh
# The second ladder's agreement and invariance figures: its ER, EP and ED on
# tests/data/sudoku_exchange_by_se.txt against the published ER, per 0.5
# band and overall; on tests/data/forum_hardest_1106_rated.txt against the
# published ER, EP and ED, with the puzzles it leaves stuck; and on the bank
# the share of puzzles whose rating stays the same when the digits are
# relabelled, the grid transposed, or its bands and rows permuted (the
# transforms drawn at random, seeded by each puzzle's text). Release build,
# the rating tool (tools/ladder_ratings.cpp) run by GNU parallel on at most
# KELNO_LADDER_JOBS cores (3 unless told); writes
# bench/results/ladder-figures.txt, and the puzzles a transform rates
# otherwise to bench/results/ladder-invariance-misses.txt. Takes about half
# an hour. With KELNO_REFEREE_RATINGS naming the referee's ratings of the
# bank (serate's, as the serate peer's rate.sh writes them, kept out of the
# repository), the bank's table also gives per band how often the referee's
# ER equals the published one, lies within 0.2 of it, and equals the ladder's.
# Usage: scripts/ladder-figures.sh [STRIDE]   (every STRIDE-th puzzle only)
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/dependencies.sh"
install_missing $build_packages parallel python3
stride=${1:-1}
jobs=${KELNO_LADDER_JOBS:-3}
build="$repo/build-ladder-figures"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELNO_BENCHMARKS=OFF >/dev/null
ninja -C "$build" -j 4 kelno_ladder_ratings
tool="$build/kelno_ladder_ratings"
runs="$build/ladder-runs"
mkdir -p "$runs"

sample() { awk -v s="$stride" '(NR - 1) % s == 0' "$1"; }
rate() {
    sample "$repo/tests/data/$1" | parallel --pipe -N 50 -k -j "$jobs" "$tool" $2 >"$runs/$1.ratings"
}
start=$(date +%s)
rate sudoku_exchange_by_se.txt --transforms
rate forum_hardest_1106_rated.txt ""
seconds=$(( $(date +%s) - start ))

python3 "$repo/scripts/ladder_figures.py" \
    --bank "$runs/sudoku_exchange_by_se.txt.ratings" --bank-published "$repo/tests/data/sudoku_exchange_by_se.txt" \
    ${KELNO_REFEREE_RATINGS:+--bank-referee "$KELNO_REFEREE_RATINGS"} \
    --forum "$runs/forum_hardest_1106_rated.txt.ratings" --forum-published "$repo/tests/data/forum_hardest_1106_rated.txt" \
    --stride "$stride" --misses "$repo/bench/results/ladder-invariance-misses.txt" --note "$(git -C "$repo" rev-parse --short HEAD)$(git -C "$repo" diff --quiet || echo +changes), $jobs jobs, ${seconds} s, load $(cut -d' ' -f1-3 /proc/loadavg)" \
    >"$repo/bench/results/ladder-figures.txt"
cat "$repo/bench/results/ladder-figures.txt"
