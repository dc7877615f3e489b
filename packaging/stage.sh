#!/bin/sh
# Stages the app for shipping: installs the app component into the stage
# folder, bundles Qt into it with macdeployqt, cuts every path back to the
# build machine's Qt, checks that nothing loads from outside the bundle and
# the system, and signs it (with SIGN_IDENTITY, or ad hoc). The disk image
# of dist.sh and the installer package of pkg.sh are both made from it.
# usage: stage.sh BUILD_DIR
set -eu

if [ "$(uname -s)" != Darwin ]; then
    echo "Staging the app needs a Mac (this is $(uname -s))." >&2
    exit 1
fi
if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=/dev/null
. "$here/dist-env.sh"
load_dist_env "$build"

sign_identity=${SIGN_IDENTITY:-}
notary_profile=${NOTARY_PROFILE:-}
if [ -n "$notary_profile" ] && [ -z "$sign_identity" ]; then
    echo "NOTARY_PROFILE is set but SIGN_IDENTITY is not: Apple notarises signed apps only." >&2
    exit 1
fi
if [ -z "$STILLWICK_MACDEPLOYQT" ] || [ ! -x "$STILLWICK_MACDEPLOYQT" ]; then
    echo "macdeployqt was not found next to Qt; install Qt (brew install qt) and reconfigure." >&2
    exit 1
fi

app="$STILLWICK_STAGE/Stillwick.app"
rm -rf "$STILLWICK_STAGE"
cmake --install "$build" --component app --prefix "$STILLWICK_STAGE"

# The artifacts are named after the architecture the build was configured
# for; the executable must hold exactly that, or the name would lie.
archs=$(lipo -archs "$app/Contents/MacOS/Stillwick")
case "$STILLWICK_ARCH:$archs" in
    universal:*arm64*x86_64* | universal:*x86_64*arm64*) ;;
    "$STILLWICK_ARCH:$STILLWICK_ARCH") ;;
    *)
        echo "The app is built for '$archs', but its artifacts would be named $STILLWICK_ARCH." >&2
        exit 1
        ;;
esac

set -- "$app" -always-overwrite
if [ "$STILLWICK_HAS_CLI" = 1 ]; then
    set -- "$@" "-executable=$app/Contents/MacOS/stillwick-cli"
fi
"$STILLWICK_MACDEPLOYQT" "$@"

# The bundle must load only the Qt inside it: drop search paths that lead
# back to the build machine's Qt from every binary.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
find "$app/Contents" -type f \( -perm -u+x -o -name '*.dylib' \) >"$work/files"
while read -r file; do
    if file -b "$file" | grep -q 'Mach-O'; then
        otool -l "$file" | awk '$1 == "cmd" && $2 == "LC_RPATH" { getline; getline; print $2 }' |
            while read -r rpath; do
                case $rpath in
                    @*) ;;
                    *) install_name_tool -delete_rpath "$rpath" "$file" ;;
                esac
            done
    fi
done <"$work/files"
for exe in "$app"/Contents/MacOS/*; do
    if ! otool -l "$exe" | grep -q '@executable_path/../Frameworks'; then
        install_name_tool -add_rpath '@executable_path/../Frameworks' "$exe"
    fi
done
"$here/check-linkage.sh" "$app"

if [ -n "$sign_identity" ]; then
    # Nested code first, the bundle last; the hardened runtime and a secure
    # timestamp are what notarisation asks for.
    if [ "$STILLWICK_HAS_CLI" = 1 ]; then
        codesign --force --timestamp --options runtime --sign "$sign_identity" \
            "$app/Contents/MacOS/stillwick-cli"
    fi
    codesign --force --deep --timestamp --options runtime --sign "$sign_identity" "$app"
    codesign --verify --deep --strict --verbose=2 "$app"
else
    # Apple silicon runs no unsigned code, and rewriting the load paths
    # above broke the linker's ad-hoc signatures: sign ad hoc again.
    echo "SIGN_IDENTITY is not set: the app is signed ad hoc only, and Gatekeeper will ask before opening it."
    codesign --force --deep --sign - "$app"
fi
echo "Staged: $app"
