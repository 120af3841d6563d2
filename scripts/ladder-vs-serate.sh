#!/bin/sh
# The SE-scale ladder (kelno-batch rate --scale se) against the referee,
# Sukaku Explainer's serate, side by side in one run on the same puzzles:
# both start together, each on a core of its own (taskset), one thread
# each; prints each one's puzzles per second, their ratio, and on how many
# puzzles their ER, EP and ED agree.
# Usage: KELNO_SERATE=PATH/TO/serate scripts/ladder-vs-serate.sh [FILE [STRIDE]]
# (default: every 10th puzzle of tests/data/sudoku_exchange_by_se.txt).
# KELNO_SERATE names the peer's folder (its build.sh and rate.sh); with
# KELNO_SERATE_JAR naming a jar built already, build.sh is not run.
# With KELNO_BATCH_BEFORE naming another build's kelno-batch (an earlier
# version, say), that one rates the same puzzles in the same run on a core
# of its own too. KELNO_CORES="A B C" picks the cores of the ladder, serate
# and the earlier build (default: the last three).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
serate=${KELNO_SERATE:?KELNO_SERATE must name the serate folder (build.sh, rate.sh)}
input=${1:-"$repo/tests/data/sudoku_exchange_by_se.txt"}
stride=${2:-10}
before=${KELNO_BATCH_BEFORE:-}
cores=${KELNO_CORES:-"$(($(nproc) - 3)) $(($(nproc) - 2)) $(($(nproc) - 1))"}
ladder_core=$(echo "$cores" | cut -d' ' -f1)
serate_core=$(echo "$cores" | cut -d' ' -f2)
before_core=$(echo "$cores" | cut -d' ' -f3)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$repo" -B "$repo/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
ninja -C "$repo/build-release" -j4 kelno-batch >/dev/null
jar=${KELNO_SERATE_JAR:-}
if [ -z "$jar" ]; then
    jar="$work/serate.jar"
    sh "$serate/build.sh" "$jar" >/dev/null
fi

awk -v stride="$stride" '!/^#/ && NF && (NR - 1) % stride == 0 { print substr($1, 1, 81) }' "$input" \
    >"$work/puzzles.txt"
puzzles=$(wc -l <"$work/puzzles.txt")

now() { date +%s.%N; }
# Runs the command on one core and writes its seconds to the file named last.
timed() {
    core=$1 seconds=$2
    shift 2
    start=$(now)
    taskset -c "$core" "$@"
    awk -v start="$start" -v end="$(now)" 'BEGIN { printf "%.2f\n", end - start }' >"$seconds"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
timed "$serate_core" "$work/serate.seconds" sh "$serate/rate.sh" "$jar" "$work/puzzles.txt" >"$work/serate.txt" &
if [ -n "$before" ]; then
    timed "$before_core" "$work/before.seconds" "$before" rate --scale se --threads 1 --quiet "$work/puzzles.txt" \
        >"$work/before.txt" &
fi
timed "$ladder_core" "$work/ladder.seconds" "$repo/build-release/kelno-batch" rate --scale se --threads 1 --quiet \
    "$work/puzzles.txt" >"$work/ladder.txt"
wait
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# serate: puzzle ER EP ED seconds, 0.0 where it could not rate; the ladder:
# puzzle, solved or stuck, ER EP ED, the hardest technique.
agreement=$(awk 'NR == FNR { er[$1] = $2; ep[$1] = $3; ed[$1] = $4; next }
    ($1 in er) && er[$1] != "0.0" {
        rated++
        e += ($2 == "solved" && $3 == er[$1]); p += ($2 == "solved" && $4 == ep[$1]); d += ($2 == "solved" && $5 == ed[$1])
    }
    END { printf "on the %d puzzles serate rated: ER equal on %d, EP on %d, ED on %d\n", rated, e, p, d }' \
    "$work/serate.txt" "$work/ladder.txt")

ladder_seconds=$(cat "$work/ladder.seconds")
serate_seconds=$(cat "$work/serate.seconds")
echo "$(basename "$input"), every ${stride}th line: $puzzles puzzles; one core each (ladder core $ladder_core, serate core $serate_core${before:+, the earlier build core $before_core})"
echo "load average $load_before at the start, $load_after at the end; $(nproc) cores"
awk -v n="$puzzles" -v l="$ladder_seconds" -v s="$serate_seconds" 'BEGIN {
    printf "%-28s %9s %12s\n", "", "seconds", "puzzles/s"
    printf "%-28s %9.2f %12.1f\n", "kelno-batch rate --scale se", l, n / l
    printf "%-28s %9.2f %12.1f\n", "serate (one JVM, one thread)", s, n / s
    printf "ladder / serate: %.1f times the puzzles per second\n", s / l
}'
if [ -n "$before" ]; then
    awk -v n="$puzzles" -v b="$(cat "$work/before.seconds")" -v l="$ladder_seconds" -v s="$serate_seconds" 'BEGIN {
        printf "%-28s %9.2f %12.1f  (%.1f times serate; the ladder now %.1f times it)\n", "the earlier build", b, n / b, s / b, b / l
    }'
    cmp -s "$work/before.txt" "$work/ladder.txt" && echo "both builds print the same ratings" ||
        echo "the builds' ratings differ on $(diff "$work/before.txt" "$work/ladder.txt" | grep -c '^>') puzzles"
fi
echo "$agreement"
