#!/bin/sh
# Runs every kelno-batch subcommand over the collections in tests/data with
# two builds of the tool and reports any difference in standard output,
# standard error or exit status: a change to the reading or the writing of
# records must leave what existing inputs give as it was.
#
#   scripts/compare-batch-outputs.sh OLD-kelno-batch NEW-kelno-batch [LINES]
#
# The slow subcommands (explain, variants, redundant, create, book) read
# the first LINES lines of each collection (default 1000), the second
# ladder's (rate --scale se, explain --ladder se, hint) a tenth of that;
# the others read all of it. At most 3 threads, as the machine is shared.
set -u
old=$(realpath "$1")
new=$(realpath "$2")
lines=${3:-1000}
data=$(cd "$(dirname "$0")/../tests/data" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
threads="--threads 3 --quiet"
differences=0

# run NAME INPUT ARGUMENTS...: both tools, compared.
run() {
    name=$1 input=$2
    shift 2
    for tool in old new; do
        eval binary=\$$tool
        # The run's time (--summary) is the one figure that changes.
        (cd "$work" && "$binary" "$@" $threads < "$input" > "$tool.out" 2> "$tool.raw"; echo $? > "$tool.status"
         sed 's/[0-9.]* s$/T s/' "$tool.raw" > "$tool.err")
    done
    for part in out err status; do
        if ! cmp -s "$work/old.$part" "$work/new.$part"; then
            echo "differs: $name: $* ($part)"
            differences=$((differences + 1))
        fi
    done
}

for file in "$data"/*.txt; do
    base=$(basename "$file")
    head -n "$lines" "$file" > "$work/head.txt"
    head -n "$((lines / 10))" "$file" > "$work/tenth.txt"
    for format in "" --csv; do
        run "$base" "$work/tenth.txt" rate --scale se $format
        run "$base" "$work/tenth.txt" explain --ladder se $format
        run "$base" "$work/tenth.txt" hint --level 3 $format
    done
    for format in "" --csv --json "--csv --crlf"; do
        run "$base" "$file" rate $format
        run "$base" "$file" rate --stats $format
        run "$base" "$file" solve $format
        run "$base" "$file" solve --count $format
        run "$base" "$work/head.txt" explain $format
        run "$base" "$work/head.txt" variants $format
        run "$base" "$work/head.txt" redundant --symmetry 1 $format
        run "$base" "$work/head.txt" create --seed 7 --restarts 0 $format
    done
    run "$base" "$file" rate --summary
    # A PDF holds the time it was made: its messages and status are compared.
    run "$base" "$work/head.txt" book -o book.pdf --solutions
    echo "compared: $base"
done
run generate /dev/null generate --difficulty lucky --count 20 --seed 5
echo "$differences differences"
[ "$differences" -eq 0 ]
