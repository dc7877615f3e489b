#!/bin/sh
# `make install` into throw-away prefixes: the command-line tool lands in
# PREFIX/bin and its manual in PREFIX/share/man/man1 (under DESTDIR when
# given), the tool runs from there and man finds the manual, nothing else
# is installed off a Mac, and `make uninstall` takes both away again.
# Arguments: source folder, build folder, 1 when stillwick-cli is built.
set -eu
src=$1
build=$2
has_cli=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The test may run under `make test`; the nested make must not join its jobserver.
unset MAKEFLAGS MFLAGS MAKELEVEL

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

installed_files() {
    (cd "$1" && find . \( -type f -o -type l \) | sort)
}

do_make() {
    make --no-print-directory -C "$src" BUILD_DIR="$build" APPDIR="$work/Applications" "$@" \
        >"$work/make.log" 2>&1 || { cat "$work/make.log" >&2; fail "make $*"; }
}

# An unbuilt tree is refused with a hint instead of a half install.
if make --no-print-directory -C "$src" install BUILD_DIR="$work/nothing-here" \
    PREFIX="$work/unbuilt" >"$work/unbuilt.log" 2>&1; then
    fail "make install succeeded without a build"
fi
grep -q 'run make first' "$work/unbuilt.log" || fail "no hint to build first: $(cat "$work/unbuilt.log")"
[ ! -e "$work/unbuilt" ] || fail "make install wrote into the prefix without a build"

prefix="$work/prefix"
do_make install PREFIX="$prefix"

if [ "$has_cli" = 1 ]; then
    cli="$prefix/bin/stillwick-cli"
    [ -x "$cli" ] || fail "stillwick-cli is not an executable in PREFIX/bin"
    "$cli" --help >"$work/help.out" 2>"$work/help.err" || fail "installed stillwick-cli --help exits $?"
    grep -qi -e usage -e stillwick-cli "$work/help.out" || fail "installed stillwick-cli --help prints no usage"
    "$cli" --version >"$work/version.out" || fail "installed stillwick-cli --version exits $?"
    grep -q '^stillwick-cli [0-9]' "$work/version.out" || fail "no version: $(cat "$work/version.out")"
    manual="$prefix/share/man/man1/stillwick-cli.1"
    cmp -s "$manual" "$src/man/stillwick-cli.1" || fail "the manual is not in PREFIX/share/man/man1"
    if command -v man >/dev/null 2>&1; then
        [ "$(man -M "$prefix/share/man" -w stillwick-cli 2>/dev/null)" = "$manual" ] ||
            fail "man does not find the installed manual"
    fi
    expected="./bin/stillwick-cli
./share/man/man1/stillwick-cli.1"
else
    expected=""
fi

if [ "$(uname -s)" != Darwin ]; then
    # Off a Mac only the command-line tool ships; the window refuses to run.
    [ "$(installed_files "$prefix")" = "$expected" ] ||
        fail "unexpected files installed: $(installed_files "$prefix")"
else
    app="$work/Applications/Stillwick.app"
    [ -x "$app/Contents/MacOS/Stillwick" ] || fail "Stillwick.app not installed into APPDIR"
    [ -f "$app/Contents/Resources/Stillwick.icns" ] || fail "the bundle has no icon"
fi

# DESTDIR goes in front of the prefix, as packagers expect.
do_make install PREFIX=/opt/stillwick DESTDIR="$work/dest"
if [ "$has_cli" = 1 ]; then
    [ -x "$work/dest/opt/stillwick/bin/stillwick-cli" ] || fail "DESTDIR was not respected"
    [ -f "$work/dest/opt/stillwick/share/man/man1/stillwick-cli.1" ] ||
        fail "DESTDIR was not respected for the manual"
fi
[ ! -e /opt/stillwick ] || fail "DESTDIR install wrote to the real /opt/stillwick"

do_make uninstall PREFIX="$prefix"
[ ! -e "$prefix/bin/stillwick-cli" ] || fail "make uninstall left stillwick-cli behind"
[ ! -e "$prefix/share/man/man1/stillwick-cli.1" ] || fail "make uninstall left the manual behind"
[ ! -e "$work/Applications/Stillwick.app" ] || fail "make uninstall left the app behind"
echo "install, DESTDIR and uninstall behave (stillwick-cli built: $has_cli)"
