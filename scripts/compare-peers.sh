#!/bin/sh
# Times kelno-batch against qqwing, a peer packaged by Debian, on the same
# puzzles in one run: rating, solving, counting solutions, each with one
# thread and with every core; then generation at each difficulty with one
# thread.
# Usage: scripts/compare-peers.sh [PUZZLE_FILE [GENERATED_COUNT]]
# (default tests/data/17_clue.txt and 200 puzzles to generate).
# With KELNO_BATCH_BEFORE naming another build's kelno-batch (an earlier
# version, say), each row also times that one, in the same run.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/dependencies.sh"
install_missing $build_packages libgtest-dev libbenchmark-dev qqwing parallel
cmake -S "$repo" -B "$repo/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$repo/build-release" kelno-batch >/dev/null
batch="$repo/build-release/kelno-batch"
before=${KELNO_BATCH_BEFORE:-}

input=${1:-"$repo/tests/data/17_clue.txt"}
generated=${2:-200}
cores=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# qqwing takes one puzzle per line and nothing after it, so both tools read
# the puzzle columns alone.
grep -v -e '^#' -e '^[[:space:]]*$' "$input" | cut -c1-81 >"$work/puzzles.txt"
puzzles=$(wc -l <"$work/puzzles.txt")
# Four blocks per core keep every qqwing process busy to the end.
block=$(($(wc -c <"$work/puzzles.txt") / (4 * cores) + 1))

now() { date +%s.%N; }

# Runs the command with the puzzles on standard input (the generators ignore
# it) and its output to a file; prints the seconds it took.
seconds() {
    start=$(now)
    "$@" <"$work/puzzles.txt" >"$work/out"
    awk -v start="$start" -v end="$(now)" 'BEGIN { printf "%.3f", end - start }'
}

qqwing_on() {
    processes=$1
    shift
    if [ "$processes" -eq 1 ]; then
        seconds qqwing "$@"
    else
        seconds parallel --pipe --keep-order --block "$block" -j "$processes" qqwing "$@"
    fi
}

# A line of the table: task, threads, the times of kelno-batch, of the
# build before (or -) and of qqwing, the ratio and which qqwing run it was.
row() {
    awk -v task="$1" -v threads="$2" -v kelno="$3" -v earlier="$4" -v peer="$5" -v run="$6" \
        'BEGIN { ratio = kelno > 0 ? sprintf("%.1f", peer / kelno) : "-"
                 if (earlier != "-") earlier = sprintf("%.2f", earlier)
                 printf "%-18s %7s %13.2f %8s %10.2f %12s  %s\n", task, threads, kelno, earlier, peer, ratio, run }'
}

# The seconds of the build before for the same arguments, or -.
before_seconds() {
    if [ -n "$before" ]; then seconds "$before" "$@"; else printf -; fi
}

echo "kelno-batch against qqwing $(qqwing --version | awk '{ print $2 }'): $puzzles puzzles of $(basename "$input"), $cores cores"
echo "qqwing is single-threaded: on all cores it runs as $cores processes under"
echo "GNU parallel --pipe --keep-order, each on a share of the same file."
[ -z "$before" ] || echo "before: $before"
echo
printf "%-18s %7s %13s %8s %10s %12s  %s\n" task threads kelno-batch/s before/s qqwing/s qqwing/kelno "qqwing run"
for threads in 1 "$cores"; do
    qqwing_rate=$(qqwing_on "$threads" --solve --stats --one-line)
    qqwing_count=$(qqwing_on "$threads" --solve --count-solutions --one-line)
    rate=$(seconds "$batch" rate --threads "$threads" --quiet -)
    rate_before=$(before_seconds rate --threads "$threads" --quiet -)
    count=$(seconds "$batch" solve --count --threads "$threads" --quiet -)
    count_before=$(before_seconds solve --count --threads "$threads" --quiet -)
    row rate "$threads" "$rate" "$rate_before" "$qqwing_rate" stats
    row "solve --count" "$threads" "$count" "$count_before" "$qqwing_rate" stats
    row "solve --count" "$threads" "$count" "$count_before" "$qqwing_count" count
done

# Each difficulty against qqwing's nearest: easy, intermediate, expert, and
# any for the lucky dip.
for pair in easy:easy moderate:intermediate hard:expert lucky:any; do
    ours=${pair%%:*}
    theirs=${pair##*:}
    kelno_generate=$(seconds "$batch" generate --difficulty "$ours" --count "$generated" --seed 1 --threads 1 --quiet)
    before_generate=$(before_seconds generate --difficulty "$ours" --count "$generated" --seed 1 --threads 1 --quiet)
    qqwing_generate=$(seconds qqwing --generate "$generated" --difficulty "$theirs" --one-line)
    row "generate $ours" 1 "$kelno_generate" "$before_generate" "$qqwing_generate" "$theirs"
done
echo
echo "qqwing runs: stats = qqwing --solve --stats --one-line (solves and rates),"
echo "count = qqwing --solve --count-solutions --one-line; the generation rows"
echo "are qqwing --generate N --difficulty D --one-line for the D named, against"
echo "kelno-batch generate --difficulty ... --count N --seed 1 --threads 1."
echo "qqwing/kelno above 1: kelno-batch took less time."
