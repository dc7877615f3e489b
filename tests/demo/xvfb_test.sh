#!/bin/sh
# xvfb_test.sh DEMO OUTPUT_DIR ENTER_MAC SOURCE_DIR BUILD_DIR
#
# `make demo SCREENSHOT=…` on a real X server, a virtual one: the window must
# reach the display from inside the sandbox (its X11 socket folder and the
# X authority file that xvfb-run keeps in /tmp), save its picture and exit 0,
# leaving this machine's /etc/hosts as it was.
set -u
demo=$1
out=$2
ENTER_MAC=$3 SOURCE_DIR=$4 BUILD_DIR=$5
. "$(dirname "$0")/sandbox_or_skip.sh"
picture=$out/demo-xvfb.png

if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "skipped: xvfb-run is not installed (package xvfb; make demo installs it)"
    exit 77
fi
mkdir -p "$out"
rm -f "$picture"
hosts_before=$(sha256sum /etc/hosts)

# In the sanitizer build: see xkbcommon-x11.supp.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/xkbcommon-x11.supp"
export ASAN_OPTIONS
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY xvfb-run -a "$demo" --screenshot "$picture"
status=$?

failed=0
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status" >&2; failed=1; }
python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
assert struct.unpack(">II", data[16:24]) == (860, 600), struct.unpack(">II", data[16:24])
' "$picture" || { echo "FAIL: no 860x600 PNG at $picture" >&2; failed=1; }
[ "$(sha256sum /etc/hosts)" = "$hosts_before" ] || { echo "FAIL: /etc/hosts changed" >&2; failed=1; }
exit $failed
