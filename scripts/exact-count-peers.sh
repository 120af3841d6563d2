#!/bin/sh
# The exact solution count of kelno-batch against tdoku and qqwing on the
# same files in one run, one thread each; the counts of each puzzle must
# agree (tdoku and kelno-batch stop at a second solution, qqwing counts them
# all, so qqwing's counts are compared as none, one or more).
# Usage: scripts/exact-count-peers.sh [--sparse] [FILE...]
# (default: the four sets of tests/data named below). --sparse takes
# instead the 17-clue collection cut to 7 to 16 clues
# (scripts/sparse-puzzles.sh N 1) beside it as it is, and leaves qqwing out:
# counting every solution of such puzzles takes it hours.
# tdoku is built with the script named by KELNO_TDOKU_BUILD (a peer's build
# script that makes a counting driver, tdcount FILE -> 0, 1 or 2 a line);
# without it tdoku's column is left out.
# Times are the best of three runs, kelno-batch and tdoku by turns. With
# KELNO_COUNT_INSTRUCTIONS=N the table gives instead the instructions each
# takes on the first N puzzles of each file, by valgrind's callgrind, which
# a loaded machine does not change: valgrind runs no AVX-512, so that
# counts kelno-batch's scalar search (which it then picks by itself), and
# tdoku built again with -mno-avx512f (its build script's compiler, through
# a wrapper on PATH).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/dependencies.sh"
install_missing $build_packages libgtest-dev libbenchmark-dev qqwing
cmake -S "$repo" -B "$repo/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$repo/build-release" kelno-batch >/dev/null
batch="$repo/build-release/kelno-batch"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
instructions=${KELNO_COUNT_INSTRUCTIONS:-}
[ -z "$instructions" ] || install_missing valgrind

# Compilers of the names tdoku's build script looks for, that build for no
# AVX-512, so that valgrind can run what they make.
no_avx512_compilers() {
    mkdir "$work/compilers"
    for name in clang++-14 clang++ g++; do
        real=$(command -v "$name") || continue
        printf '#!/bin/sh\nexec %s "$@" -mno-avx512f\n' "$real" >"$work/compilers/$name"
        chmod +x "$work/compilers/$name"
    done
}

tdcount=
if [ -n "${KELNO_TDOKU_BUILD:-}" ]; then
    if [ -n "$instructions" ]; then
        no_avx512_compilers
        PATH="$work/compilers:$PATH" "$KELNO_TDOKU_BUILD" "$work/tdcount" >/dev/null
    else
        "$KELNO_TDOKU_BUILD" "$work/tdcount" >/dev/null
    fi
    tdcount="$work/tdcount"
fi

sparse=
if [ "${1:-}" = --sparse ]; then
    sparse=yes
    shift
    for clues in 7 8 9 10 11 12 14 16; do
        "$repo/scripts/sparse-puzzles.sh" "$clues" 1 >"$work/17_clue_cut_to_$clues.txt"
        set -- "$@" "$work/17_clue_cut_to_$clues.txt"
    done
    set -- "$@" "$repo/tests/data/17_clue.txt"
fi
[ $# -gt 0 ] || set -- "$repo"/tests/data/17_clue.txt "$repo"/tests/data/forum_hardest_1905_11plus.txt \
    "$repo"/tests/data/magictour_top1465.txt "$repo"/tests/data/serg_benchmark.txt

now() { date +%s.%N; }

# The seconds the command takes, its output to $work/out.
seconds() {
    start=$(now)
    "$@" >"$work/out" 2>/dev/null
    awk -v start="$start" -v end="$(now)" 'BEGIN { printf "%.4f", end - start }'
}

# The instructions the command takes, its output to $work/out.
instructions_of() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>"$work/valgrind" >"$work/out"
    awk '/Collected :/ { print $NF }' "$work/valgrind"
}

# Counts as 0, 1 or 2 a line, from each tool's own words.
kelno_counts() { awk '{ print ($2 == "none") ? 0 : ($2 == "unique") ? 1 : 2 }' "$work/out"; }
qqwing_counts() {
    awk '/is unique/ { print 1 } /^There (is|are)/ { print ($3 >= 2) ? 2 : $3 }' "$work/out"
}

least() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'; }
rate() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%.0f", n / s }'; }

same_counts() {
    [ -z "$tdcount" ] || cmp -s "$work/out" "$work/kelno.counts" || { echo "tdoku's counts differ on $file" >&2; exit 1; }
}

# The figures of kelno-batch and of tdoku (or -) on $work/puzzles.txt, in
# $ours and $theirs; kelno-batch's counts in $work/kelno.counts.
measure() {
    if [ -n "$instructions" ]; then
        ours=$(instructions_of "$batch" solve --count --threads 1 --quiet "$work/puzzles.txt")
        kelno_counts >"$work/kelno.counts"
        theirs=-
        [ -z "$tdcount" ] || theirs=$(instructions_of "$tdcount" "$work/puzzles.txt")
        same_counts
        return
    fi
    ours=
    theirs=
    for run in 1 2 3; do
        ours=$(least "$ours" "$(seconds "$batch" solve --count --threads 1 --quiet "$work/puzzles.txt")")
        kelno_counts >"$work/kelno.counts"
        if [ -n "$tdcount" ]; then
            theirs=$(least "$theirs" "$(seconds "$tdcount" "$work/puzzles.txt")")
            same_counts
        fi
    done
    [ -n "$theirs" ] || theirs=-
}

if [ -n "$instructions" ]; then
    echo "Instructions on the first $instructions puzzles of each file (callgrind; kelno-batch's scalar search)"
    printf "%-28s %8s %14s %14s %12s\n" file puzzles kelno tdoku tdoku/kelno
else
    printf "%-28s %8s %10s %10s %10s %12s\n" file puzzles kelno/s tdoku/s qqwing/s tdoku/kelno
fi
for file in "$@"; do
    grep -v -e '^#' -e '^[[:space:]]*$' "$file" | cut -c1-81 >"$work/puzzles.txt"
    if [ -n "$instructions" ]; then
        head -n "$instructions" "$work/puzzles.txt" >"$work/first.txt"
        mv "$work/first.txt" "$work/puzzles.txt"
    fi
    puzzles=$(wc -l <"$work/puzzles.txt")
    measure
    ratio=-
    [ "$theirs" = - ] || ratio=$(awk -v a="$theirs" -v b="$ours" 'BEGIN { printf "%.2f", a / b }')
    name=$(basename "$file" .txt)
    if [ -n "$instructions" ]; then
        printf "%-28s %8d %14s %14s %12s\n" "$name" "$puzzles" "$ours" "$theirs" "$ratio"
        continue
    fi
    peer=-
    if [ -z "$sparse" ]; then
        start=$(now)
        qqwing --solve --count-solutions --one-line <"$work/puzzles.txt" >"$work/out"
        peer=$(awk -v start="$start" -v end="$(now)" 'BEGIN { printf "%.4f", end - start }')
        qqwing_counts | cmp -s - "$work/kelno.counts" || { echo "qqwing's counts differ on $file" >&2; exit 1; }
        peer=$(rate "$puzzles" "$peer")
    fi
    [ "$theirs" = - ] || theirs=$(rate "$puzzles" "$theirs")
    printf "%-28s %8d %10s %10s %10s %12s\n" "$name" "$puzzles" "$(rate "$puzzles" "$ours")" "$theirs" "$peer" "$ratio"
done
if [ -n "$instructions" ]; then
    echo "tdoku/kelno: tdoku's instructions over kelno-batch's, each with its start-up"
    echo "(the same for every file); above 1, kelno-batch took fewer."
else
    echo "tdoku/kelno: tdoku's time over kelno-batch's; above 1, kelno-batch took less time."
    [ -n "$sparse" ] || echo "qqwing runs once a file (it counts every solution, so it is slow on the serg set)."
fi
