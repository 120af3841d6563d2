#!/bin/sh
# The ladder's whole SE-scale path for a fixed sample, to check that a
# change of the ladder leaves every step of every path as it was.
# Usage: scripts/ladder-paths.sh BUILD_DIR OUT        every step of the paths
#        scripts/ladder-paths.sh BUILD_DIR --digests  rewrites
#            tests/data/ladder_path_digests.txt from that build
# The sample: every 10th puzzle of the bank and the whole forum file (the
# chains' searches run long on those, solved or not). The digests: every
# 100th puzzle of the bank and of every 25th of the forum's hardest those
# the path solves (few enough that the test stays quick, with the nested
# chains among them), one line each with ER EP ED and the digest of its
# path, which tests/ladder/path_digest_test.cpp compares with the build
# under test.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$1
paths="$build/kelno_ladder_paths"
ninja -C "$build" kelno_ladder_paths >/dev/null
data="$repo/tests/data"
if [ "$2" != --digests ]; then
    { awk 'NR % 10 == 1' "$data/sudoku_exchange_by_se.txt"; cat "$data/forum_hardest_1106_rated.txt"; } |
        "$paths" >"$2"
    exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk 'NR % 25 == 1' "$data/forum_hardest_1106_rated.txt" | "$paths" >"$work/forum"
awk 'length($0) == 81 { puzzle = $0; next } $4 == "solved" && puzzle != "" { print puzzle } { puzzle = "" }' \
    "$work/forum" >"$work/solved"
out="$data/ladder_path_digests.txt"
{
    echo "# Written by scripts/ladder-paths.sh --digests: puzzle, ER EP ED in tenths, the digest of"
    echo "# its whole path (tests/ladder/path_dump.h)."
    { awk 'NR % 100 == 1' "$data/sudoku_exchange_by_se.txt"; cat "$work/solved"; } | "$paths" --digest
} >"$out"
