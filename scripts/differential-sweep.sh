#!/bin/sh
# The fast core's differential tests over every puzzle and every seed under
# the address and undefined-behaviour sanitizers, with the fast core's mask
# checks on (the sanitizer build of scripts/test.sh runs only a sample); and
# so the exact searches' against the cell-wise search and each other. Then
# how often each fall-back of the fast core to the engine ran, over those
# tests and over kelno-batch's rating and variants of every collection, its
# create from the first thousand patterns of each, and 2000 puzzles
# generated at each difficulty.
# Takes some minutes on all cores.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/dependencies.sh"
install_missing $build_packages $test_packages
build="$repo/build-sweep"
cmake -S "$repo" -B "$build" -G Ninja -DKELNO_SANITIZE=ON -DKELNO_BENCHMARKS=OFF -DKELNO_SAMPLED_DIFFERENTIAL=OFF \
    -DKELNO_COUNT_FALLBACKS=ON
ninja -C "$build" kelno-batch kelno_tests_solver kelno_tests_generation kelno_tests_editor

# Every program appends a line of counts as it ends; these are added up.
report_fallbacks() {
    echo "fall-backs to the engine, $2:"
    awk '{ for (i = 1; i <= NF; ++i) {
               split($i, entry, "=")
               if (!(entry[1] in sum)) order[++n] = entry[1]
               sum[entry[1]] += entry[2]
           } }
         END { if (n == 0) print "  no program counted"
               for (i = 1; i <= n; ++i) printf "  %-28s %d\n", order[i], sum[order[i]] }' "$1"
}

tests_log="$build/fallbacks-tests.log"
collections_log="$build/fallbacks-collections.log"
: >"$tests_log"
: >"$collections_log"
KELNO_FALLBACK_LOG="$tests_log" ctest --test-dir "$build" --output-on-failure -j "$(nproc)" \
    -R 'FastCore|ExactSearchDifferential|WideExactSearch'
# The puzzle collections, not the technique case libraries (files of another form).
set --
for file in "$repo"/tests/data/*.txt; do
    case "$file" in */technique_cases.txt | */hodoku_reglib_1.3.txt) ;; *) set -- "$@" "$file" ;; esac
done
for command in rate variants; do
    KELNO_FALLBACK_LOG="$collections_log" "$build/kelno-batch" "$command" --quiet "$@" >/dev/null
done
# A sparse pattern takes long to create from: the first thousand of each.
patterns="$build/patterns.txt"
for file in "$@"; do head -n 1000 "$file"; done >"$patterns"
KELNO_FALLBACK_LOG="$collections_log" "$build/kelno-batch" create --seed 1 --quiet "$patterns" >/dev/null
for difficulty in easy moderate hard lucky; do
    KELNO_FALLBACK_LOG="$collections_log" "$build/kelno-batch" generate --difficulty "$difficulty" --count 2000 \
        --seed 1 --quiet >/dev/null
done
report_fallbacks "$tests_log" "the differential tests"
report_fallbacks "$collections_log" "kelno-batch over tests/data and generating"
