#!/bin/sh
# Builds the Debian package and checks it as a user gets it: lintian finds
# no error; `apt-get install ./kelno_*.deb` installs it with its files in
# their places; the installed kelno-batch rates a collection as the build
# does, the installed kelno runs headless, refuses to start without a
# display and opens its window when started as its desktop entry says;
# `apt-get remove` takes it away again, and whatever the install brought
# in, so the machine's packages and files are as before.
# Usage: scripts/package_test.sh [BUILT_KELNO_BATCH] (default build/kelno-batch)
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
built_batch=$(realpath "${1:-$repo/build/kelno-batch}")
. "$repo/scripts/dependencies.sh"
install_missing $package_packages xvfb xdotool
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "package test: $1" >&2
    exit 1
}

installed() { dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed; }

deb=$("$repo/scripts/package.sh")
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
lintian --fail-on error --display-info "$deb" >"$work/lintian.txt" 2>&1 || {
    cat "$work/lintian.txt"
    fail "lintian reports errors"
}
echo "lintian:"
sed 's/^/  /' "$work/lintian.txt"

installed kelno && fail "kelno is installed already; the test would remove it"
installed_packages() { dpkg-query -W -f='${db:Status-Status} ${binary:Package}\n' | awk '$1 == "installed" { print $2 }' | sort; }
installed_packages >"$work/before.txt"
# kelno goes with apt-get remove as a user removes it; libraries that the
# install brought in (none where the build's -dev packages are there) go
# whole, so that not even their configuration is left.
removed=no
remove_package() {
    [ "$removed" = yes ] && return 0
    removed=yes
    installed_packages | comm -13 "$work/before.txt" - | grep -vx kelno >"$work/brought.txt" || true
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q kelno >/dev/null
    # shellcheck disable=SC2046
    [ ! -s "$work/brought.txt" ] || $sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q $(cat "$work/brought.txt") >/dev/null
}
trap 'remove_package; rm -rf "$work"' EXIT
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$work/apt.txt" 2>&1 || {
    cat "$work/apt.txt"
    fail "apt-get install failed"
}
installed kelno || fail "kelno is not installed after apt-get install"

dpkg-query -L kelno | sort >"$work/files.txt"
for file in /usr/bin/kelno /usr/bin/kelno-batch \
    /usr/share/man/man6/kelno.6.gz /usr/share/man/man1/kelno-batch.1.gz \
    /usr/share/applications/kelno.desktop /usr/share/metainfo/org.kelno_sudoku.kelno.metainfo.xml \
    /usr/share/icons/hicolor/32x32/apps/kelno.png /usr/share/icons/hicolor/48x48/apps/kelno.png \
    /usr/share/icons/hicolor/64x64/apps/kelno.png /usr/share/icons/hicolor/128x128/apps/kelno.png \
    /usr/share/icons/hicolor/256x256/apps/kelno.png \
    /usr/share/bash-completion/completions/kelno-batch \
    /usr/share/doc/kelno/copyright /usr/share/doc/kelno/changelog.gz; do
    grep -qx "$file" "$work/files.txt" || fail "the package does not hold $file"
    [ -f "$file" ] || fail "$file is not installed"
done
echo "installed files:"
while read -r file; do [ -d "$file" ] || echo "  $file"; done <"$work/files.txt"

cd "$work"
collection="$repo/tests/data/sudoku_exchange_hard.txt"
kelno-batch rate --quiet "$collection" >installed.txt
"$built_batch" rate --quiet "$collection" >built.txt
cmp -s installed.txt built.txt || fail "the installed kelno-batch rates otherwise than the build's"
[ "$(command -v kelno-batch)" = /usr/bin/kelno-batch ] || fail "kelno-batch is not found on the PATH"

printf 'e' | KELNO_HEADLESS=1 KELNO_SCREEN_TEXT=menu.txt /usr/bin/kelno
grep -q "KELNO SUDOKU" menu.txt || fail "the installed kelno shows no menu"
[ -f recovery.txt ] || fail "the installed kelno wrote no recovery.txt"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u KELNO_HEADLESS timeout 1 /usr/bin/kelno </dev/null 2>no-display.txt || status=$?
[ "$status" -eq 1 ] || fail "without a display kelno ended with status $status, not 1"
grep -qx "kelno: no display to open a window on; set DISPLAY or use KELNO_HEADLESS=1" no-display.txt ||
    fail "without a display kelno did not say why it stopped"

man -w kelno | grep -qx /usr/share/man/man6/kelno.6.gz || fail "man does not find kelno(6)"
MANWIDTH=200 man kelno-batch 2>/dev/null | grep -q -- "--threads" || fail "man kelno-batch shows no page"

completed=$(bash -c '. /usr/share/bash-completion/completions/kelno-batch
    COMP_WORDS=(kelno-batch generate --difficulty ""); COMP_CWORD=3; _kelno_batch; echo "${COMPREPLY[*]}"')
[ "$completed" = "easy moderate hard lucky" ] || fail "the completion of --difficulty gives \"$completed\""

# The window, started as the menu starts it: the desktop entry's command,
# with no file for its %f.
entry_command=$(sed -n 's/^Exec=//p' /usr/share/applications/kelno.desktop | sed 's/ %f$//')
xvfb-run -a -s "-screen 0 1280x800x24" "$repo/scripts/window_smoke.sh" "$(command -v "$entry_command")"

cd "$repo"
remove_package
installed kelno && fail "kelno is still installed after apt-get remove"
installed_packages | cmp -s - "$work/before.txt" || fail "the installed packages are not those of before the test"
while read -r file; do
    [ -d "$file" ] || [ ! -e "$file" ] || fail "$file is left after apt-get remove"
done <"$work/files.txt"
[ ! -e /usr/share/doc/kelno ] || fail "/usr/share/doc/kelno is left after apt-get remove"
echo "package test passed"
