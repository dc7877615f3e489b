#!/bin/sh
# Makes the drag-and-drop disk image Stillwick-<version>.dmg from a finished
# build: stages the app, bundles Qt into it with macdeployqt, signs it when
# SIGN_IDENTITY names a signing identity, packs it with CPack and, when
# NOTARY_PROFILE names a notarytool keychain profile, notarises and staples
# the image. Called by `make dist BUILD_DIR=…`.
set -eu

if [ "$(uname -s)" != Darwin ]; then
    echo "make dist makes a macOS disk image and needs a Mac (this is $(uname -s))." >&2
    exit 1
fi
if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$1
env_file="$build/dist/dist.env"
if [ ! -f "$env_file" ]; then
    echo "$env_file is missing: configure and build first (make build)." >&2
    exit 1
fi
# shellcheck source=/dev/null
. "$env_file"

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
rm -rf "$STILLWICK_STAGE" "$STILLWICK_DMG"
cmake --install "$build" --component app --prefix "$STILLWICK_STAGE"

set -- "$app" -always-overwrite
if [ "$STILLWICK_HAS_CLI" = 1 ]; then
    set -- "$@" "-executable=$app/Contents/MacOS/stillwick-cli"
fi
"$STILLWICK_MACDEPLOYQT" "$@"

# The bundle must load only the Qt inside it: drop search paths that lead
# back to the build machine's Qt from every binary, and refuse to pack a
# bundle that still names a library outside the system and the bundle.
find "$app/Contents" -type f \( -perm -u+x -o -name '*.dylib' \) >"$STILLWICK_STAGE/files"
: >"$STILLWICK_STAGE/machos"
while read -r file; do
    if file -b "$file" | grep -q 'Mach-O'; then
        echo "$file" >>"$STILLWICK_STAGE/machos"
    fi
done <"$STILLWICK_STAGE/files"
while read -r file; do
    otool -l "$file" | awk '$1 == "cmd" && $2 == "LC_RPATH" { getline; getline; print $2 }' |
        while read -r rpath; do
            case $rpath in
                @*) ;;
                *) install_name_tool -delete_rpath "$rpath" "$file" ;;
            esac
        done
done <"$STILLWICK_STAGE/machos"
for exe in "$app"/Contents/MacOS/*; do
    if ! otool -l "$exe" | grep -q '@executable_path/../Frameworks'; then
        install_name_tool -add_rpath '@executable_path/../Frameworks' "$exe"
    fi
done
leaks=$(while read -r file; do otool -L "$file"; done <"$STILLWICK_STAGE/machos" |
    awk '/^\t/ && $1 !~ /^(@|\/usr\/lib\/|\/System\/)/ { print $1 }' | sort -u)
rm -f "$STILLWICK_STAGE/files" "$STILLWICK_STAGE/machos"
if [ -n "$leaks" ]; then
    echo "The bundle still loads libraries from outside itself:" >&2
    echo "$leaks" >&2
    exit 1
fi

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

cpack --config "$build/CPackConfig.cmake"
if [ ! -f "$STILLWICK_DMG" ]; then
    echo "CPack did not write $STILLWICK_DMG." >&2
    exit 1
fi

if [ -n "$sign_identity" ]; then
    codesign --force --timestamp --sign "$sign_identity" "$STILLWICK_DMG"
fi
if [ -n "$notary_profile" ]; then
    xcrun notarytool submit "$STILLWICK_DMG" --keychain-profile "$notary_profile" --wait
    xcrun stapler staple "$STILLWICK_DMG"
else
    echo "NOTARY_PROFILE is not set: the disk image is not notarised."
fi
echo "Disk image: $STILLWICK_DMG"
