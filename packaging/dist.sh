#!/bin/sh
# Makes the drag-and-drop disk image Stillwick-<version>-<arch>.dmg from a
# finished build: stages the app with stage.sh (Qt bundled, signed when
# SIGN_IDENTITY names a signing identity), packs it with CPack, signs the
# image and, when NOTARY_PROFILE names a notarytool keychain profile,
# notarises and staples it. Called by `make dist BUILD_DIR=…`.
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
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=/dev/null
. "$here/dist-env.sh"
load_dist_env "$build"

sign_identity=${SIGN_IDENTITY:-}
notary_profile=${NOTARY_PROFILE:-}

rm -f "$STILLWICK_DMG"
"$here/stage.sh" "$build"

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
