#!/bin/sh
# kelno-batch with N threads against N independent single-thread processes
# on 1/N of the same input each, side by side in one run: rate,
# solve --count and explain, each run both ways by turns (the order swapped
# every repetition), with the load (/proc/loadavg) before and after. The
# input is FILE N times over for explain and 8 N times for the quicker rate
# and solve --count, so that each process gets whole copies of FILE; every
# run writes its records to a file, and the two ways must write the same
# records.
# Usage: scripts/threads-vs-processes.sh [N [REPETITIONS [FILE]]]
# (default 4 threads, 5 repetitions, tests/data/17_clue.txt). Writes its
# table to bench/results/threads-vs-processes-N.txt and shows it.
# threads/processes is the processes' best wall time over the threads'
# (1.00 when the threads are as fast, 0.98 when they take 2% longer); the
# CPU columns are user and system seconds, all processes' added up.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/dependencies.sh"
install_missing $build_packages libgtest-dev libbenchmark-dev time
cmake -S "$repo" -B "$repo/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$repo/build-release" kelno-batch >/dev/null
batch="$repo/build-release/kelno-batch"
n=${1:-4}
repetitions=${2:-5}
file=${3:-"$repo/tests/data/17_clue.txt"}
results="$repo/bench/results/threads-vs-processes-$n.txt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

grep -v -e '^#' -e '^[[:space:]]*$' "$file" | cut -c1-81 >"$work/once.txt"

# The input of a task, FILE `copies` times over, and its N shares, whole
# lines each, in $work/TASK.txt and $work/TASK.part.K.
make_input() {
    : >"$work/$1.txt"
    for copy in $(seq "$2"); do cat "$work/once.txt" >>"$work/$1.txt"; done
    split -n "l/$n" -d -a 2 "$work/$1.txt" "$work/$1.part."
}

now() { date +%s.%N; }
elapsed() { awk -v start="$1" -v end="$(now)" 'BEGIN { printf "%.3f", end - start }'; }

# One run with N threads: "wall user system".
threaded() {
    task=$1
    shift
    start=$(now)
    /usr/bin/time -f '%U %S' -o "$work/time.threads" \
        "$batch" "$@" --threads "$n" --quiet "$work/$task.txt" >"$work/$task.out.threads"
    echo "$(elapsed "$start") $(cat "$work/time.threads")"
}

# One run of N processes of one thread, each on its share, started
# together: "wall user system", the CPU times added up.
independent() {
    task=$1
    shift
    start=$(now)
    for part in "$work/$task".part.*; do
        k=${part##*.}
        /usr/bin/time -f '%U %S' -o "$work/time.$k" \
            "$batch" "$@" --threads 1 --quiet "$part" >"$work/$task.out.$k" &
    done
    wait
    wall=$(elapsed "$start")
    cat "$work/$task".out.[0-9]* >"$work/$task.out.processes"
    echo "$wall $(cat "$work"/time.[0-9]* | awk '{ u += $1; s += $2 } END { printf "%.2f %.2f", u, s }')"
}

# The best wall time of a list of "wall user system" lines, with its CPU.
best() { sort -n "$1" | head -n 1; }
median_wall() { sort -n "$1" | awk '{ wall[NR] = $1 } END { print wall[int((NR + 1) / 2)] }'; }

run_task() {
    name=$1
    copies=$2
    shift 2
    make_input "$name" "$copies"
    : >"$work/$name.threads"
    : >"$work/$name.processes"
    for repetition in $(seq "$repetitions"); do
        if [ $((repetition % 2)) -eq 1 ]; then
            threaded "$name" "$@" >>"$work/$name.threads"
            independent "$name" "$@" >>"$work/$name.processes"
        else
            independent "$name" "$@" >>"$work/$name.processes"
            threaded "$name" "$@" >>"$work/$name.threads"
        fi
        cmp -s "$work/$name.out.threads" "$work/$name.out.processes" ||
            { echo "$name: the threads and the processes wrote different records" >&2; exit 1; }
    done
    puzzles=$(wc -l <"$work/$name.txt")
    set -- $(best "$work/$name.threads") $(best "$work/$name.processes")
    printf "%-14s %9d %8s %8s %6s %6s %8s %8s %6s %6s %10s %10s\n" "$name" "$puzzles" \
        "$1" "$(median_wall "$work/$name.threads")" "$2" "$3" \
        "$4" "$(median_wall "$work/$name.processes")" "$5" "$6" \
        "$(awk -v t="$1" -v p="$4" 'BEGIN { printf "%.3f", p / t }')" \
        "$(awk -v t="$(median_wall "$work/$name.threads")" -v p="$(median_wall "$work/$name.processes")" \
            'BEGIN { printf "%.3f", p / t }')"
}

{
    echo "kelno-batch, $n threads against $n processes of one thread on 1/$n of the input each"
    echo "commit $(git -C "$repo" rev-parse --short HEAD)$(git -C "$repo" diff --quiet HEAD || echo '+changes'),"\
        "$(date -u +%Y-%m-%dT%H:%M:%SZ), $(nproc) processors ($(lscpu | sed -n 's/^Model name: *//p' | head -n 1)),"\
        "$repetitions repetitions, input $(basename "$file") $((8 * n)) times over (explain $n)"
    echo "load before: $(cat /proc/loadavg)"
    echo
    printf "%-14s %9s %8s %8s %6s %6s %8s %8s %6s %6s %10s %10s\n" task puzzles \
        "threads" "median" user sys "procs" "median" user sys best median
    printf "%-14s %9s %8s %8s %6s %6s %8s %8s %6s %6s %10s %10s\n" "" "" \
        "best s" "s" s s "best s" "s" s s "thr/procs" "thr/procs"
    run_task rate "$((8 * n))" rate
    run_task solve-count "$((8 * n))" solve --count
    run_task explain "$n" explain
    echo
    echo "load after: $(cat /proc/loadavg)"
    echo "thr/procs: the processes' wall time over the threads' (best of each, and"
    echo "median of each); 1.000 is as fast as independent processes, 0.980 is 2% slower."
    echo "user and sys: the CPU seconds of the best run (the processes' added up)."
} | tee "$work/table"
cp "$work/table" "$results"
