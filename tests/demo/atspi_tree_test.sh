#!/bin/sh
# atspi_tree_test.sh DEMO OUTPUT_DIR ENTER_MAC SOURCE_DIR BUILD_DIR
#
# `make demo` read and driven by a Linux screen reader's interface: on a
# virtual X server with a session bus and an accessibility bus of its own,
# the window inside the simulated Mac must show up on the desktop's
# accessibility bus with its names, roles and press actions, and a press of
# Read System Info through that interface must read the Mac again. The
# tree read is kept in OUTPUT_DIR/atspi-tree.txt.
set -u
demo=$1
out=$2
ENTER_MAC=$3 SOURCE_DIR=$4 BUILD_DIR=$5
. "$(dirname "$0")/sandbox_or_skip.sh"

skip() {
    echo "skipped: $*"
    exit 77
}
# Without root the simulated Mac is a user namespace of the caller's, where
# the window is root; the bus it is handed belongs to the caller, and the
# window never showed on it there. Only root's run can show the tree.
[ "$(id -u)" = 0 ] ||
    skip "the demo's window reaches the accessibility bus only when run as root (here it would run in a user namespace, as root inside it)"
for tool in xvfb-run dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || skip "AT-SPI's bus launcher is not installed (package at-spi2-core)"
# The system's own Python, which the Debian packages extend.
python=/usr/bin/python3
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
    >/dev/null 2>&1 ||
    skip "AT-SPI's Python interface is missing (packages python3-gi and gir1.2-atspi-2.0)"
mkdir -p "$out"

# In the sanitizer build: see xkbcommon-x11.supp.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/xkbcommon-x11.supp"
export ASAN_OPTIONS
# English, whatever the machine's language; the window's own texts are read.
exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u AT_SPI_BUS_ADDRESS -u DBUS_SESSION_BUS_ADDRESS \
    LANGUAGE=en LANG=C.UTF-8 \
    xvfb-run -a dbus-run-session -- "$python" "$(dirname "$0")/read_atspi_tree.py" \
    "$launcher" "$demo" "$out/atspi-tree.txt"
