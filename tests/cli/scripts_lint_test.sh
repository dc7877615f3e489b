#!/bin/sh
# scripts_lint_test.sh STILLWICK_CLI
#
# The scripts that the app hands to the password prompt, and the guard's own
# script that launchd runs, as stillwick-cli prints them: each must parse in
# every shell here that a Mac's /bin/sh can be (bash in POSIX mode, dash, zsh
# as sh), and pass shellcheck where it is installed. A mistake there would
# only show on a Mac, as a block that fails half-way.
set -eu

cli=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# For a user other than root whoever runs the test: run by root the scripts
# would be root's, and leave out the steps that run as the user.
"$cli" script block --user 501 >"$scratch/block.sh"
"$cli" script block --keep --user 501 >"$scratch/block-keep.sh"
"$cli" script unblock --user 501 >"$scratch/unblock.sh"
"$cli" script keep-blocked >"$scratch/keep-blocked.sh"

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
    # The shared hosts lines set variables that not every script reads
    # (SC2034); that is their interface, not a mistake.
    if command -v shellcheck >/dev/null 2>&1 && ! shellcheck -s sh -e SC2034 "$script"; then
        echo "FAIL: shellcheck finds fault with $name"
        failed=1
    fi
done
if [ $parsed -eq 0 ]; then
    echo "skipped: neither bash, dash nor zsh is here to parse the scripts"
    exit 77
fi
exit $failed
