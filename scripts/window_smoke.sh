#!/bin/sh
# Opens the real window (run under an X server such as xvfb-run), types an
# upper-case E, which the menu must ignore; opens the editor, moves its
# cursor with the arrow keys and types a 5 there; Escape goes back to the
# menu, and "e" must end the program normally with recovery.txt holding
# that 5 in the cell the arrows reached. Nothing may appear on standard
# error, not even on a machine without sound.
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

# Down twice, right three times, left and up: column 3, row 2.
xdotool type --delay 50 "d"
xdotool key --delay 50 Down Down Right Right Right Left Up
xdotool type --delay 50 "5"
xdotool key --delay 50 Escape
xdotool type --delay 50 "e"
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "\"e\" did not end the program"
wait "$pid" || fail "the program did not end normally"

expected=$(printf '%011d5%069d\r' 0 0)
[ "$(cat recovery.txt)" = "$expected" ] || fail "recovery.txt does not hold the 5 where the arrow keys led"
[ -s stderr.txt ] && fail "the window wrote on standard error"
echo "window smoke test passed"
