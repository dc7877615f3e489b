#!/bin/sh
# The disk image is packed from the folder that `make dist` staged and
# deployed. Packs a stand-in stage with the project's CPack settings (as a
# tarball, which any system can make) and checks that the package holds
# that tree exactly: nothing installed from the build on top, the
# framework's symbolic links kept as links, executables still executable.
# Arguments: build folder, the artifacts' name (Stillwick-<version>-<arch>).
set -eu
build=$1
name=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

stage="$work/stage"
framework="$stage/Stillwick.app/Contents/Frameworks/QtCore.framework"
mkdir -p "$stage/Stillwick.app/Contents/MacOS" "$framework/Versions/A"
printf 'main\n' >"$stage/Stillwick.app/Contents/MacOS/Stillwick"
chmod 755 "$stage/Stillwick.app/Contents/MacOS/Stillwick"
printf 'qt\n' >"$framework/Versions/A/QtCore"
ln -s A "$framework/Versions/Current"
ln -s Versions/Current/QtCore "$framework/QtCore"

cpack -G TGZ --config "$build/CPackConfig.cmake" \
    -D "CPACK_INSTALLED_DIRECTORIES=$stage;." \
    -D "CPACK_PACKAGE_DIRECTORY=$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }

package="$work/out/$name.tar.gz"
[ -f "$package" ] || fail "no package named $name: $(ls "$work/out")"
mkdir "$work/unpacked"
tar -xzf "$package" -C "$work/unpacked"
root="$work/unpacked/$name"

listing() { (cd "$1" && find . | sort); }
[ "$(listing "$root")" = "$(listing "$stage")" ] ||
    fail "package differs from the stage: $(listing "$root")"
unpacked_framework="$root/Stillwick.app/Contents/Frameworks/QtCore.framework"
[ -L "$unpacked_framework/QtCore" ] || fail "framework link became a copy"
[ "$(readlink "$unpacked_framework/Versions/Current")" = A ] || fail "Versions/Current is broken"
[ -x "$root/Stillwick.app/Contents/MacOS/Stillwick" ] || fail "executable lost its mode"
echo "the package holds the staged tree exactly"
