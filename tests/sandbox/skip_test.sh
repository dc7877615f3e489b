#!/bin/sh
# skip_test.sh SKIP_REGEX SANDBOX_TEST
#
# Where the sandbox's namespaces cannot be made, a sandbox test must come out
# of CTest as skipped: its output matches SKIP_REGEX (the tests' skip
# pattern) and it exits non-zero, so that without the match it would count
# as failed, never as passed. Each case below takes away one thing the
# sandbox needs, the way a machine might lack it.
set -eu

regex=$1
sandbox_test=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A tool that refuses the way the real one does where it is not allowed.
refusing() { # folder, tool, message
    mkdir -p "$1"
    printf '#!/bin/sh\necho "%s" >&2\nexit 1\n' "$3" >"$1/$2"
    chmod +x "$1/$2"
}

# User namespaces switched off: unshare itself is refused.
refusing "$scratch/no-userns" unshare "unshare: unshare failed: Operation not permitted"
# Namespaces allowed, but mounting in them is not.
refusing "$scratch/no-mounts" mount "mount: /tmp/x: permission denied."
# No util-linux: a PATH with only what the script needs before unshare.
mkdir "$scratch/no-unshare"
for tool in id mktemp rmdir head; do
    ln -s "$(command -v "$tool")" "$scratch/no-unshare/$tool"
done

failed=0
check() { # case, PATH for the test, the reason it must give
    set +e
    out=$(PATH=$2 "$sandbox_test" 2>&1)
    status=$?
    set -e
    if [ $status -eq 0 ]; then
        echo "$1: exited 0, which CTest would count as passed: $out"
        failed=1
    elif ! printf '%s\n' "$out" | grep -E -q "$regex"; then
        echo "$1: exited $status without the skip line, which CTest would count as failed: $out"
        failed=1
    elif ! printf '%s\n' "$out" | grep -F -q "$3"; then
        echo "$1: skipped without saying why ($3): $out"
        failed=1
    else
        echo "$1: reported as skipped, saying: $3"
    fi
}

check "user namespaces off" "$scratch/no-userns:$PATH" "Operation not permitted"
check "mounts refused" "$scratch/no-mounts:$PATH" "permission denied"
check "no unshare" "$scratch/no-unshare" "unshare (util-linux) is missing"
exit $failed
