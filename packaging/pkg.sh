#!/bin/sh
# Makes the flat installer package Stillwick-<version>-<arch>.pkg that device
# management deploys: the app as stage.sh leaves it, into /Applications,
# and a link /usr/local/bin/stillwick-cli to the bundle's own stillwick-cli
# (a copy of the build's would look for the build machine's Qt) with its
# manual in /usr/local/share/man/man1. Signed when INSTALLER_IDENTITY names
# a Developer ID Installer identity; notarised and stapled when
# NOTARY_PROFILE names a notarytool keychain profile as well.
# Called by `make pkg BUILD_DIR=…`.
set -eu

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$1
sign_identity=${SIGN_IDENTITY:-}
installer_identity=${INSTALLER_IDENTITY:-}
notary_profile=${NOTARY_PROFILE:-}

# Settings that cannot work are refused before anything is built or staged.
if [ -n "$notary_profile" ] && [ -z "$installer_identity" ]; then
    echo "NOTARY_PROFILE is set but INSTALLER_IDENTITY is not: Apple notarises signed packages only." >&2
    exit 1
fi
if [ -n "$notary_profile" ] && [ -z "$sign_identity" ]; then
    echo "NOTARY_PROFILE is set but SIGN_IDENTITY is not: Apple notarises packages only when the app inside is signed." >&2
    exit 1
fi
if [ "$(uname -s)" != Darwin ]; then
    echo "make pkg makes a macOS installer package and needs a Mac (this is $(uname -s))." >&2
    exit 1
fi

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=/dev/null
. "$here/dist-env.sh"
load_dist_env "$build"
if [ "$STILLWICK_HAS_CLI" != 1 ]; then
    echo "stillwick-cli is not built, and the package would link to nothing." >&2
    exit 1
fi

rm -f "$STILLWICK_PKG"
"$here/stage.sh" "$build"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/cli/bin" "$work/packages"
# Each root stands for a folder that exists on every Mac (/Applications,
# /usr/local); it must carry those folders' usual modes, not mktemp's 700.
chmod 755 "$work/app" "$work/cli"

# ditto keeps the bundle's framework links, modes and signatures.
ditto "$STILLWICK_STAGE/Stillwick.app" "$work/app/Stillwick.app"
pkgbuild --root "$work/app" --component-plist "$STILLWICK_APP_COMPONENT_PLIST" \
    --identifier "$STILLWICK_PKG_ID_APP" --version "$STILLWICK_VERSION" \
    --install-location /Applications "$work/packages/app.pkg"

cmake --install "$build" --component man --prefix "$work/cli"
ln -s /Applications/Stillwick.app/Contents/MacOS/stillwick-cli "$work/cli/bin/stillwick-cli"
chmod -R u=rwX,go=rX "$work/cli"
pkgbuild --root "$work/cli" --identifier "$STILLWICK_PKG_ID_CLI" --version "$STILLWICK_VERSION" \
    --install-location /usr/local "$work/packages/cli.pkg"

set -- --distribution "$STILLWICK_DISTRIBUTION" --package-path "$work/packages"
if [ -n "$installer_identity" ]; then
    set -- "$@" --sign "$installer_identity" --timestamp
fi
productbuild "$@" "$STILLWICK_PKG"
if [ ! -f "$STILLWICK_PKG" ]; then
    echo "productbuild did not write $STILLWICK_PKG." >&2
    exit 1
fi

if [ -n "$installer_identity" ]; then
    pkgutil --check-signature "$STILLWICK_PKG"
else
    echo "INSTALLER_IDENTITY is not set: the package is not signed; Gatekeeper refuses to open it from a download, and device management services that require signed packages refuse it."
fi
if [ -n "$notary_profile" ]; then
    xcrun notarytool submit "$STILLWICK_PKG" --keychain-profile "$notary_profile" --wait
    xcrun stapler staple "$STILLWICK_PKG"
else
    echo "NOTARY_PROFILE is not set: the package is not notarised."
fi
echo "Installer package: $STILLWICK_PKG"
