#!/bin/sh
# Off a Mac, `make dist` must stop at once, say why and exit non-zero,
# rather than build and then fail somewhere inside macdeployqt or CPack.
# Arguments: source folder, build folder.
set -eu
src=$1
build=$2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
unset MAKEFLAGS MFLAGS MAKELEVEL

if make --no-print-directory -C "$src" dist BUILD_DIR="$build" >"$out" 2>&1; then
    echo "FAIL: make dist succeeded off macOS" >&2
    exit 1
fi
grep -q 'needs a Mac' "$out" || { echo "FAIL: no reason given:" >&2; cat "$out" >&2; exit 1; }
if grep -q -e 'cmake' -e 'install-deps' "$out"; then
    echo "FAIL: make dist started building before refusing:" >&2
    cat "$out" >&2
    exit 1
fi
[ ! -e "$build/dist/stage" ] || { echo "FAIL: make dist staged files off macOS" >&2; exit 1; }
echo "make dist refuses off macOS"
