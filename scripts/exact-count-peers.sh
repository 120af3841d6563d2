#!/bin/sh
# The exact solution count of kelno-batch against tdoku and qqwing on the
# same files in one run, one thread each, best of three; the counts of each
# puzzle must agree (tdoku and kelno-batch stop at a second solution, qqwing
# counts them all, so qqwing's counts are compared as none, one or more).
# Usage: scripts/exact-count-peers.sh [FILE...]
# (default: the four sets of tests/data named below). tdoku is built with
# the script named by KELNO_TDOKU_BUILD (a peer's build script that makes a
# counting driver, tdcount FILE -> 0, 1 or 2 a line); without it tdoku's
# column is left out.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/dependencies.sh"
install_missing $build_packages libgtest-dev libbenchmark-dev qqwing
cmake -S "$repo" -B "$repo/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$repo/build-release" kelno-batch >/dev/null
batch="$repo/build-release/kelno-batch"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tdcount=
if [ -n "${KELNO_TDOKU_BUILD:-}" ]; then
    "$KELNO_TDOKU_BUILD" "$work/tdcount" >/dev/null
    tdcount="$work/tdcount"
fi
[ $# -gt 0 ] || set -- "$repo"/tests/data/17_clue.txt "$repo"/tests/data/forum_hardest_1905_11plus.txt \
    "$repo"/tests/data/magictour_top1465.txt "$repo"/tests/data/serg_benchmark.txt

now() { date +%s.%N; }

# The best of three runs of the command, in seconds; its output of the last
# run is left in $work/out.
best_of_three() {
    best=
    for run in 1 2 3; do
        start=$(now)
        "$@" >"$work/out" 2>/dev/null
        took=$(awk -v start="$start" -v end="$(now)" 'BEGIN { printf "%.4f", end - start }')
        best=$(awk -v a="$best" -v b="$took" 'BEGIN { print (a == "" || b < a) ? b : a }')
    done
    echo "$best"
}

# Counts as 0, 1 or 2 a line, from each tool's own words.
kelno_counts() { awk '{ print ($2 == "none") ? 0 : ($2 == "unique") ? 1 : 2 }' "$work/out"; }
qqwing_counts() {
    awk '/is unique/ { print 1 } /^There (is|are)/ { print ($3 >= 2) ? 2 : $3 }' "$work/out"
}

rate() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%.0f", n / s }'; }

printf "%-28s %8s %10s %10s %10s %12s\n" file puzzles kelno/s tdoku/s qqwing/s tdoku/kelno
for file in "$@"; do
    grep -v -e '^#' -e '^[[:space:]]*$' "$file" | cut -c1-81 >"$work/puzzles.txt"
    puzzles=$(wc -l <"$work/puzzles.txt")
    ours=$(best_of_three "$batch" solve --count --threads 1 --quiet "$work/puzzles.txt")
    kelno_counts >"$work/kelno.counts"
    theirs=-
    ratio=-
    if [ -n "$tdcount" ]; then
        theirs=$(best_of_three "$tdcount" "$work/puzzles.txt")
        cmp -s "$work/out" "$work/kelno.counts" || { echo "tdoku's counts differ on $file" >&2; exit 1; }
        ratio=$(awk -v a="$theirs" -v b="$ours" 'BEGIN { printf "%.2f", a / b }')
        theirs=$(rate "$puzzles" "$theirs")
    fi
    start=$(now)
    qqwing --solve --count-solutions --one-line <"$work/puzzles.txt" >"$work/out"
    peer=$(awk -v start="$start" -v end="$(now)" 'BEGIN { printf "%.4f", end - start }')
    qqwing_counts | cmp -s - "$work/kelno.counts" || { echo "qqwing's counts differ on $file" >&2; exit 1; }
    printf "%-28s %8d %10s %10s %10s %12s\n" "$(basename "$file" .txt)" "$puzzles" \
        "$(rate "$puzzles" "$ours")" "$theirs" "$(rate "$puzzles" "$peer")" "$ratio"
done
echo "tdoku/kelno: tdoku's time over kelno-batch's; above 1, kelno-batch took less time."
echo "qqwing runs once a file (it counts every solution, so it is slow on the serg set)."
