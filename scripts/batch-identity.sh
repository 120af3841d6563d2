#!/bin/sh
# Whether two builds of kelno-batch write the same bytes: the solving side's
# subcommands (rate in every format and with its figures and summary, solve,
# solve --count, explain, and the book's PDF as text) over every collection
# in tests/data and a file of bad and invalid lines, at several thread
# counts. Run it with the tool of the commit before a change and the one
# after it:
#   scripts/batch-identity.sh OLD/kelno-batch NEW/kelno-batch [THREADS...]
# Prints one line per run that differs, then the count of runs and of
# differences; exits 1 when any differ. The book needs pdftotext
# (poppler-utils) and is left out without it.
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 OLD_KELNO_BATCH NEW_KELNO_BATCH [THREADS...]" >&2
    exit 2
fi
old=$1
new=$2
shift 2
[ $# -gt 0 ] || set -- 1 3 7
repo=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Lines each subcommand must refuse or rate invalid, beside good ones.
mixed="$work/mixed.txt"
{
    head -n 3 "$repo/tests/data/norvig_top95.txt"
    echo "not a puzzle"
    echo "11..............................................................................."
    echo "123456789123456789........................................................."
    printf '%s\r\n' "$(sed -n 4p "$repo/tests/data/norvig_top95.txt")"
    echo ""
    echo "................................................................................."
} >"$mixed"

runs=0
differ=0

# One run of both tools with the same arguments: standard output, the exit
# status and standard error with the run's time taken out.
compare() {
    label=$1
    shift
    for tool in old new; do
        eval "binary=\$$tool"
        status=0
        "$binary" "$@" >"$work/$tool.out" 2>"$work/$tool.err" || status=$?
        echo "$status" >>"$work/$tool.out"
        sed -e 's/ in [0-9.]* *[mµ]*s.*$//' -e 's/[0-9.]* seconds.*$//' "$work/$tool.err" >"$work/$tool.err.kept"
    done
    runs=$((runs + 1))
    if ! cmp -s "$work/old.out" "$work/new.out" || ! cmp -s "$work/old.err.kept" "$work/new.err.kept"; then
        differ=$((differ + 1))
        echo "differs: $label"
    fi
}

# The book's pages as text, and its status.
compare_book() {
    label=$1
    shift
    for tool in old new; do
        eval "binary=\$$tool"
        status=0
        # One name for both, since the messages name the PDF.
        "$binary" book --quiet -o "$work/book.pdf" "$@" 2>"$work/$tool.err" || status=$?
        { echo "$status"; cat "$work/$tool.err"; } >"$work/$tool.out"
        if [ -f "$work/book.pdf" ]; then
            pdftotext -layout "$work/book.pdf" - >>"$work/$tool.out"
            rm -f "$work/book.pdf"
        fi
    done
    runs=$((runs + 1))
    if ! cmp -s "$work/old.out" "$work/new.out"; then
        differ=$((differ + 1))
        echo "differs: $label"
    fi
}

for file in "$repo"/tests/data/*.txt "$mixed"; do
    name=$(basename "$file")
    head -n 300 "$file" >"$work/book-$name"
    for threads in "$@"; do
        at="--threads $threads --quiet"
        for format in "" --csv --json "--csv --no-header" --crlf; do
            # shellcheck disable=SC2086 # the options are words
            compare "rate $format $name $threads" rate $at $format "$file"
            # shellcheck disable=SC2086
            compare "solve $format $name $threads" solve $at $format "$file"
            # shellcheck disable=SC2086
            compare "solve --count $format $name $threads" solve --count $at $format "$file"
            # shellcheck disable=SC2086
            compare "explain $format $name $threads" explain $at $format "$file"
        done
        # shellcheck disable=SC2086
        compare "rate --stats --summary $name $threads" rate --stats --summary $at "$file"
        # shellcheck disable=SC2086
        compare "explain --techniques bgpw $name $threads" explain --techniques bgpw $at "$file"
        # shellcheck disable=SC2086
        compare "explain --json --techniques xs $name $threads" explain --json --techniques xs $at "$file"
        if command -v pdftotext >/dev/null; then
            compare_book "book --rating --solutions $name $threads" --rating --solutions --threads "$threads" \
                "$work/book-$name"
            compare_book "book --per-page 6 $name $threads" --per-page 6 --threads "$threads" "$work/book-$name"
        fi
    done
done
echo "$runs runs, $differ differ"
[ "$differ" -eq 0 ]
