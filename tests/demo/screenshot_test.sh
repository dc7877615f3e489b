#!/bin/sh
# screenshot_test.sh DEMO OUTPUT_DIR ENTER_MAC SOURCE_DIR BUILD_DIR
#
# Runs the demo program as `make demo SCREENSHOT=…` does, on Qt's offscreen
# platform: it must save the filled 860 by 600 window, say that it ran on a
# simulated Mac and that the Mac was left unchanged, exit 0, and leave this
# machine's /etc/hosts byte for byte as it was. Without any display it must
# refuse, name xvfb-run, and exit non-zero.
set -u
demo=$1
out=$2
ENTER_MAC=$3 SOURCE_DIR=$4 BUILD_DIR=$5
. "$(dirname "$0")/sandbox_or_skip.sh"
picture=$out/demo-screenshot.png
mkdir -p "$out"
rm -f "$picture"

failed=0
check() { # description, then a command that must succeed
    what=$1
    shift
    if ! "$@"; then
        echo "FAIL: $what" >&2
        failed=1
    fi
}

hosts_before=$(sha256sum /etc/hosts)
printed=$("$demo" --screenshot "$picture" 2>"$out/demo-screenshot.err")
status=$?
printf '%s\n' "$printed"
cat "$out/demo-screenshot.err" >&2

check "exit status 0 (was $status)" [ "$status" -eq 0 ]
check "banner names the simulated Mac" \
    sh -c 'printf "%s\n" "$1" | grep -q "^This is not a Mac, and nothing on this machine changes"' - "$printed"
check "summary: hosts file unchanged" sh -c 'printf "%s\n" "$1" | grep -qx "/etc/hosts: unchanged"' - "$printed"
check "picture saved" [ -s "$picture" ]
check "picture is an 860x600 PNG" python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
assert struct.unpack(">II", data[16:24]) == (860, 600), struct.unpack(">II", data[16:24])
' "$picture"
check "this machine's /etc/hosts untouched" [ "$(sha256sum /etc/hosts)" = "$hosts_before" ]

refused=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$demo" --screenshot "$picture" 2>&1)
status=$?
printf '%s\n' "$refused"
check "no display: non-zero exit" [ "$status" -ne 0 ]
check "no display: says how to run it" sh -c 'printf "%s\n" "$1" | grep -q "xvfb-run -a make demo"' - "$refused"

exit $failed
