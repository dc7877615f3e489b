#!/bin/sh
# Installs what building and testing need, and nothing when it is all there.
set -eu

if [ "$(uname -s)" = Darwin ]; then
    if ! command -v brew >/dev/null 2>&1; then
        echo "Homebrew is needed to install Qt and CMake: https://brew.sh" >&2
        exit 1
    fi
    for formula in qt cmake; do
        brew list --versions "$formula" >/dev/null 2>&1 || brew install "$formula"
    done
    exit 0
fi

packages="cmake g++ make qt6-base-dev libgl-dev fonts-noto-color-emoji fonts-dejavu-core"
# LLVM's linker, which links the many test programs far faster.
packages="$packages lld"
# The sanitizer build and the fuzz targets use clang with its sanitizer and
# libFuzzer runtimes; the simulated Mac of macsim/ needs unshare
# (util-linux) and python3, which its stand-in chmod and ls use to read and
# clear access control lists, as does the check of the layers' includes.
packages="$packages clang libclang-rt-dev util-linux python3"
# Its awk is the one true awk that macOS ships (original-awk), and its
# /bin/sh is bash, as macOS's is.
packages="$packages original-awk bash"
# The window's translations: Qt's CMake functions for them (qt6-tools-dev),
# lupdate and lrelease (qt6-l10n-tools), and Qt's own catalogues that the
# program carries for Yes and No (qt6-translations-l10n).
packages="$packages qt6-tools-dev qt6-l10n-tools qt6-translations-l10n"
# The window's Japanese and Chinese characters, without which the test that
# each text fits its box would measure empty boxes.
packages="$packages fonts-noto-cjk"
# yamllint checks the macOS workflow file, which no machine here can run.
packages="$packages yamllint"
# The simulated Mac's defaults stand-in reads and writes property lists,
# XML and binary as macOS's own tools make them, with libplist.
packages="$packages libplist-dev"
# mandoc lints the manual as macOS's own man does; groff is the fallback.
# shellcheck lints the shell scripts that only a Mac runs.
packages="$packages mandoc shellcheck"
# `make demo` opens a window on the machine's display: Qt's X11 platform
# plugin, and a virtual X server for machines without a screen. The tests
# use them too, to show the demo on a real X server.
packages="$packages qt6-qpa-plugins xvfb xauth"
# A test reads the demo window as a Linux screen reader does: AT-SPI's bus
# (at-spi2-core), a session bus to find it on (dbus-daemon, dbus-bin) and
# AT-SPI's Python interface.
packages="$packages at-spi2-core dbus-daemon dbus-bin python3-gi gir1.2-atspi-2.0"
# Wayland desktops need Qt's Wayland plugin, for the demo alone.
if [ "${1:-}" = demo ]; then
    packages="$packages qt6-wayland"
fi
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=
elif command -v sudo >/dev/null 2>&1; then
    sudo=sudo
else
    echo "Missing packages:$missing" >&2
    echo "Installing them needs root, and there is no sudo here. As root, run:" >&2
    echo "  apt-get install$missing" >&2
    exit 1
fi
echo "Installing:$missing"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
