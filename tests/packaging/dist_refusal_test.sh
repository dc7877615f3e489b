#!/bin/sh
# Off a Mac, `make dist` and `make pkg` must stop at once, say why and exit
# non-zero, rather than build and then fail somewhere inside macdeployqt,
# CPack or pkgbuild.
# Arguments: source folder, build folder, the target (dist when not given).
set -eu
src=$1
build=$2
target=${3:-dist}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
unset MAKEFLAGS MFLAGS MAKELEVEL

if make --no-print-directory -C "$src" "$target" BUILD_DIR="$build" >"$out" 2>&1; then
    echo "FAIL: make $target succeeded off macOS" >&2
    exit 1
fi
grep -q 'needs a Mac' "$out" || { echo "FAIL: no reason given:" >&2; cat "$out" >&2; exit 1; }
if grep -q -e 'cmake' -e 'install-deps' "$out"; then
    echo "FAIL: make $target started building before refusing:" >&2
    cat "$out" >&2
    exit 1
fi
[ ! -e "$build/dist/stage" ] || { echo "FAIL: make $target staged files off macOS" >&2; exit 1; }
echo "make $target refuses off macOS"
