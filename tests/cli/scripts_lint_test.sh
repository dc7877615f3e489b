#!/bin/sh
# scripts_lint_test.sh STILLWICK_CLI ROOT_FILE
#
# The root file, and every script stillwick-cli prints from it (what the app
# hands to the password prompt, and the guard that launchd runs): each must
# parse in every shell here that a Mac's /bin/sh can be (bash in POSIX mode,
# dash, zsh as sh). The root file, and the guard (the file with its facts),
# must pass shellcheck where it is installed, with nothing switched off. A
# mistake there would only show on a Mac, as a block that fails half-way.
set -eu

cli=$1
root_file=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# For a user other than root whoever runs the test: run by root the scripts
# would be root's, and leave out the steps that run as the user.
"$cli" script block --user 501 >"$scratch/block.sh"
"$cli" script block --keep --user 501 >"$scratch/block-keep.sh"
"$cli" script unblock --user 501 >"$scratch/unblock.sh"
"$cli" script release-majors --user 501 >"$scratch/release-majors.sh"
"$cli" script keep-blocked >"$scratch/keep-blocked.sh"
cp "$root_file" "$scratch/stillwick-root.sh"

failed=0
parsed=0
for script in "$scratch"/*.sh; do
    name=${script##*/}
    for shell in "bash --posix" dash "zsh --emulate sh"; do
        # shellcheck disable=SC2086
        set -- $shell
        command -v "$1" >/dev/null 2>&1 || continue
        if "$@" -n "$script"; then
            parsed=$((parsed + 1))
        else
            echo "FAIL: $shell cannot parse $name"
            failed=1
        fi
    done
done
# The verbs' scripts only name the facts of their run and eval the guard's
# text, which is checked whole here.
if command -v shellcheck >/dev/null 2>&1; then
    for name in stillwick-root.sh keep-blocked.sh; do
        if ! shellcheck -s sh "$scratch/$name"; then
            echo "FAIL: shellcheck finds fault with $name"
            failed=1
        fi
    done
else
    echo "shellcheck is not installed: the scripts were only parsed"
fi
if [ $parsed -eq 0 ]; then
    echo "skipped: neither bash, dash nor zsh is here to parse the scripts"
    exit 77
fi
exit $failed
