#!/bin/sh
# Opens the real window (run under an X server such as xvfb-run), types an
# upper-case E, which the menu must ignore, then "e", which must end the
# program normally with recovery.txt holding the empty puzzle. Nothing may
# appear on standard error, not even on a machine without sound.
set -eu
# The program's path is taken before the scratch directory is entered, so a
# relative one works too.
kelno=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$kelno" 2>stderr.txt &
pid=$!

fail() {
    echo "window smoke test: $1" >&2
    cat stderr.txt >&2
    kill "$pid" 2>/dev/null || true
    exit 1
}

window=""
for _ in $(seq 100); do
    window=$(xdotool search --name "Kelno Sudoku" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled Kelno Sudoku"

xdotool windowfocus --sync "$window"
xdotool type --delay 50 "E"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "an upper-case E ended the program"

xdotool type --delay 50 "e"
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "\"e\" did not end the program"
wait "$pid" || fail "the program did not end normally"

expected=$(printf '%081d\r' 0)
[ "$(cat recovery.txt)" = "$expected" ] || fail "recovery.txt does not hold the empty puzzle"
[ -s stderr.txt ] && fail "the window wrote on standard error"
echo "window smoke test passed"
