#!/bin/sh
# packaging/pkg.sh refuses settings that cannot give a notarised package
# before it builds or stages anything, on any system: the notary service
# takes signed packages only, holding a signed app. Without those settings
# it goes on to the platform, which off a Mac refuses in turn.
# Arguments: source folder, build folder.
set -eu
src=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A stage left by an earlier `make dist` on a Mac is no sign of this run.
staged_before=no
[ ! -e "$build/dist/stage" ] || staged_before=yes

# expect_refusal WHAT-THE-MESSAGE-SAYS VARIABLE=VALUE...
expect_refusal() {
    said=$1
    shift
    if env -u SIGN_IDENTITY -u INSTALLER_IDENTITY -u NOTARY_PROFILE "$@" \
        sh "$src/packaging/pkg.sh" "$build" >"$work/out" 2>&1; then
        fail "pkg.sh went through with $*"
    fi
    grep -q -- "$said" "$work/out" || fail "with $*, no word of $said: $(cat "$work/out")"
    [ "$staged_before" = yes ] || [ ! -e "$build/dist/stage" ] || fail "pkg.sh staged the app with $*"
}

expect_refusal 'NOTARY_PROFILE is set but INSTALLER_IDENTITY is not' NOTARY_PROFILE=stillwick
expect_refusal 'NOTARY_PROFILE is set but INSTALLER_IDENTITY is not' \
    NOTARY_PROFILE=stillwick SIGN_IDENTITY='Developer ID Application: A (T)'
expect_refusal 'NOTARY_PROFILE is set but SIGN_IDENTITY is not' \
    NOTARY_PROFILE=stillwick INSTALLER_IDENTITY='Developer ID Installer: A (T)'
if [ "$(uname -s)" != Darwin ]; then
    expect_refusal 'needs a Mac' NOTARY_PROFILE=stillwick \
        SIGN_IDENTITY='Developer ID Application: A (T)' INSTALLER_IDENTITY='Developer ID Installer: A (T)'
    expect_refusal 'needs a Mac' INSTALLER_IDENTITY='Developer ID Installer: A (T)'
    expect_refusal 'needs a Mac'
fi
echo "pkg.sh refuses a notary profile without both identities"
