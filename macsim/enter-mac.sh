#!/bin/sh
# enter-mac.sh SOURCE_DIR BUILD_DIR COMMAND [ARG...]
#
# Runs COMMAND as root inside private mount and PID namespaces whose root is
# a fresh tmpfs laid out like a Mac: the host's /bin, /usr and /lib* bound
# read-only, its own /etc, /Library, /System, /var and /Users, and the
# stand-in macOS tools first on PATH. Nothing the command does to /etc/hosts,
# launchd state or preferences can reach the host, and everything vanishes
# with the namespaces. SOURCE_DIR is bound read-only and BUILD_DIR read-write
# at their own paths, so the test binaries and fixtures keep working inside.
#
# Two modes, chosen by who runs it:
#   root  run by root: the namespaces' root is the real root, so files can
#         belong to any user.
#   user  run by anyone else: the caller becomes root of a user namespace of
#         its own (unshare --user --map-root-user). Only the caller's own id
#         is mapped, so every file belongs to it and none can be given to
#         another user, user 501 of the Mac included; the rest is the same.
# A fresh /proc needs a PID namespace of its own in user mode; both modes
# make one, so that they differ in the user mapping alone.
#
# Whether the namespaces can be made is found by trying, since user
# namespaces can be switched off by a sysctl or a security module. Where they
# cannot, the script prints a line beginning with SKIP_MARK below and exits
# 1; CTest reports the test as skipped on that line.
set -eu

# chroot, and on some systems mount, live in the sbin folders, which an
# ordinary user's PATH often leaves out.
PATH=$PATH:/usr/sbin:/sbin
export PATH

SKIP_MARK="mac sandbox: skipped:"

fail() {
    echo "mac sandbox: $*" >&2
    exit 1
}

skip() {
    echo "$SKIP_MARK $*" >&2
    exit 1
}

[ $# -ge 3 ] || fail "usage: enter-mac.sh SOURCE_DIR BUILD_DIR COMMAND [ARG...]"

# The mounts the sandbox makes, tried on a scratch mount point ($1 of the
# shell that runs this).
# shellcheck disable=SC2016
try_mounts='
set -e
mount -t tmpfs stillwick-try "$1"
mkdir "$1/proc" "$1/dev" "$1/usr"
mount -t proc proc "$1/proc"
mount --rbind /dev "$1/dev"
mount --bind /usr "$1/usr"
mount -o remount,bind,ro "$1/usr"
'

if [ "${STILLWICK_MAC_NAMESPACE:-}" != inner ]; then
    # The namespaces of each mode; the words hold no spaces.
    if [ "$(id -u)" -eq 0 ]; then
        mode=root
        namespaces="--mount --propagation private --pid --fork --kill-child"
    else
        mode=user
        namespaces="--user --map-root-user --mount --propagation private --pid --fork --kill-child"
    fi
    command -v unshare >/dev/null 2>&1 ||
        skip "unshare (util-linux) is missing, so no private namespace can be made"
    top=$(mktemp -d "${TMPDIR:-/tmp}/stillwick-mac.XXXXXX")
    # shellcheck disable=SC2086
    if ! why=$(unshare $namespaces /bin/sh -c "$try_mounts" try "$top" 2>&1); then
        rmdir "$top" 2>/dev/null || true
        skip "cannot make private namespaces with their mounts as $(id -un) in $mode mode" \
            "(user namespaces may be switched off here): $(echo "$why" | head -n 3)"
    fi
    if [ $mode = user ]; then
        echo "mac sandbox: user mode: files belong to $(id -un), seen as root inside;" \
            "no file can be given to another user (user 501 included)" >&2
    fi
    set +e
    # shellcheck disable=SC2086
    STILLWICK_MAC_NAMESPACE=inner STILLWICK_MAC_TOP="$top" STILLWICK_MAC_MODE=$mode \
        unshare $namespaces /bin/sh "$0" "$@"
    status=$?
    set -e
    # The namespace held every mount; what is left on the host is the empty
    # mount point, and rmdir refuses anything else.
    rmdir "$top" 2>/dev/null || true
    exit $status
fi

source_dir=$1
build_dir=$2
shift 2
root=$STILLWICK_MAC_TOP
here=$(cd "$(dirname "$0")" && pwd)

mount -t tmpfs -o mode=0755 stillwick-mac "$root" || fail "cannot mount a tmpfs at $root"

bind_ro() { # host path, path inside
    mkdir -p "$root$2"
    mount --bind "$1" "$root$2"
    mount -o remount,bind,ro "$root$2"
}

for d in /bin /sbin /usr /lib /lib32 /lib64 /libx32; do
    if [ -L "$d" ]; then
        cp -P "$d" "$root$d"
    elif [ -d "$d" ]; then
        bind_ro "$d" "$d"
    fi
done

# Scripts that launchd or the password prompt runs on a Mac call its tools by
# absolute path (/usr/bin/defaults, /bin/launchctl, /usr/sbin/chown), so the
# stand-ins must answer there too. Each real folder of tools becomes a tmpfs
# of links to the host's own tools, kept reachable under /.host (all of
# /usr, so that a tool finds its libraries beside it, python's among them),
# with the stand-ins in place of the Mac's tools. A /bin or /sbin that is a
# link into /usr is covered by /usr's folders.
bind_ro /usr /.host/usr
for d in /usr/bin /usr/sbin /bin /sbin; do
    if [ -L "$d" ] || [ ! -d "$d" ]; then
        continue
    fi
    case $d in
    /usr/*) ;;
    *) bind_ro "$d" "/.host$d" ;;
    esac
    mount -t tmpfs -o mode=0755 mac-tools "$root$d"
    find "$d/" -mindepth 1 -maxdepth 1 -printf "/.host$d/%f\0" | xargs -0 -r ln -s -t "$root$d"
done
# Links, not scripts that start the stand-in: a run calls these hundreds of
# times, and a shell started only to start another costs a process each. A
# stand-in with helpers finds them through the link's target (readlink -f).
while read -r tool mac_path; do
    ln -sfn "$here/bin/$tool" "$root$mac_path"
done <<'TOOLS'
chflags /usr/bin/chflags
chmod /bin/chmod
defaults /usr/bin/defaults
df /bin/df
dscacheutil /usr/bin/dscacheutil
killall /usr/bin/killall
launchctl /bin/launchctl
ls /bin/ls
nslookup /usr/bin/nslookup
open /usr/bin/open
osascript /usr/bin/osascript
ping /sbin/ping
profiles /usr/bin/profiles
softwareupdate /usr/sbin/softwareupdate
stat /usr/bin/stat
sudo /usr/bin/sudo
sw_vers /usr/bin/sw_vers
sysctl /usr/sbin/sysctl
system_profiler /usr/sbin/system_profiler
TOOLS
# macOS keeps chown in /usr/sbin; the host's own does the work.
chown_tool=$(command -v chown)
ln -sfn "/.host$chown_tool" "$root/usr/sbin/chown"

mkdir -p "$root/dev" "$root/proc" "$root/tmp" "$root/etc"
mount --rbind /dev "$root/dev"
mount -t proc proc "$root/proc"
mount -t tmpfs -o mode=1777 tmp "$root/tmp"
chmod 0755 "$root/etc"

# Only what programs need to start and to draw text comes from the host's
# /etc; the hosts file and everything else there is the sandbox's own.
for f in passwd group nsswitch.conf ld.so.cache ld.so.conf localtime; do
    [ -e "/etc/$f" ] && cp -L "/etc/$f" "$root/etc/$f"
done
# The Mac's user 501, whose name the window's scripts write in the log, in
# place of any host user with that id; root's home is the Mac's.
awk -F: -v OFS=: '$3 == 0 { $6 = "/var/root" } $3 != 501' /etc/passwd >"$root/etc/passwd"
echo 'tester:*:501:20:Tester:/Users/tester:/bin/zsh' >>"$root/etc/passwd"
for d in alternatives fonts ld.so.conf.d; do
    [ -d "/etc/$d" ] && bind_ro "/etc/$d" "/etc/$d"
done
[ -d /var/cache/fontconfig ] && bind_ro /var/cache/fontconfig /var/cache/fontconfig
[ -d /usr/share/fonts ] || true

bind_ro "$source_dir" "$source_dir"
mkdir -p "$root$build_dir"
mount --bind "$build_dir" "$root$build_dir"

# The stand-ins the scripts start dozens of times a run are compiled
# (defaults/, standins/); the build's own take the place of their files in
# bin/ and lib/, which outside the simulated Mac only say so.
for tool in bin/defaults bin/osascript bin/sudo lib/asuser; do
    built=$build_dir/macsim/stillwick-mac-${tool#*/}
    [ -x "$built" ] || fail "the ${tool#*/} stand-in is not built: $built is missing"
    [ -f "$root$here/$tool" ] || fail "$here/$tool is not inside $source_dir"
    mount --bind "$built" "$root$here/$tool"
done

# The Mac's shell and awk, so that every script runs in tools of macOS's
# kind: /bin/sh is bash as macOS starts it for sh (shell/), and awk is the
# one true awk, which macOS ships, in place of the host's.
sh_tool=$build_dir/macsim/stillwick-mac-sh
[ -x "$sh_tool" ] || fail "the /bin/sh stand-in is not built: $sh_tool is missing"
[ -x /usr/bin/bash ] || [ -x /bin/bash ] || fail "bash is missing, and the Mac's /bin/sh is bash"
[ -x /usr/bin/original-awk ] ||
    fail "the one true awk (/usr/bin/original-awk) is missing; scripts/install-deps.sh installs it"
ln -sfn "$sh_tool" "$root/bin/sh"
ln -sfn /.host/usr/bin/original-awk "$root/usr/bin/awk"
# The stand-ins stand for the Mac's programs, not its scripts: they run in
# the host's own shell (#!/.host/sh), which starts in a fraction of bash's
# time, and a run starts them hundreds of times.
ln -s "/.host$(readlink -f /bin/sh)" "$root/.host/sh"

/bin/sh "$here/seed-mac.sh" "$root" || fail "cannot lay out the Mac in $root"

# Display mode (STILLWICK_MAC_DISPLAY=1), for a window on the machine's own
# screen: the private /tmp and the missing /run hide the X11 sockets, the
# X authority file and the Wayland socket, so those alone are bound in,
# read-only, and the variables that name them are passed on.
if [ "${STILLWICK_MAC_DISPLAY:-}" = 1 ]; then
    bind_file_ro() { # host file or socket, bound at the same path inside
        mkdir -p "$root$(dirname "$1")"
        [ -e "$root$1" ] || : >"$root$1"
        mount --bind "$1" "$root$1"
        mount -o remount,bind,ro "$root$1"
    }
    if [ -d /tmp/.X11-unix ]; then
        bind_ro /tmp/.X11-unix /tmp/.X11-unix
    fi
    if [ -n "${XAUTHORITY:-}" ] && [ -f "$XAUTHORITY" ]; then
        bind_file_ro "$XAUTHORITY"
    fi
    if [ -n "${XDG_RUNTIME_DIR:-}" ]; then
        mkdir -p "$root$XDG_RUNTIME_DIR"
        chmod 0700 "$root$XDG_RUNTIME_DIR"
        wayland=${WAYLAND_DISPLAY:-}
        case $wayland in
        "" | /*) ;;
        *) wayland=$XDG_RUNTIME_DIR/$wayland ;;
        esac
        if [ -n "$wayland" ] && [ -S "$wayland" ]; then
            bind_file_ro "$wayland"
        fi
    fi
    # The desktop's session bus and its accessibility bus
    # (STILLWICK_MAC_A11Y_BUS, as the caller found it), so that the
    # desktop's screen reader reaches the window: a socket with a path is
    # bound in (an abstract one needs nothing; a socket, unlike a file,
    # works read-only). The window finds the accessibility bus through the
    # session bus, as every desktop program does: Qt 6.4, given
    # AT_SPI_BUS_ADDRESS alone, connects to the bus but never announces its
    # window there.
    for address in "${DBUS_SESSION_BUS_ADDRESS:-}" "${STILLWICK_MAC_A11Y_BUS:-}"; do
        socket=$(printf '%s\n' "$address" | sed -n 's/^unix:\(.*,\)*path=\([^,;]*\).*/\2/p')
        if [ -n "$socket" ] && [ -S "$socket" ]; then
            bind_file_ro "$socket"
        fi
    done
    if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
        unset AT_SPI_BUS_ADDRESS
    fi
    for name in DISPLAY WAYLAND_DISPLAY XAUTHORITY XDG_RUNTIME_DIR QT_QPA_PLATFORM \
        DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS; do
        eval "value=\${$name:-}"
        if [ -n "$value" ]; then
            set -- "$name=$value" "$@"
        fi
    done
fi

# Not exec: this shell is the PID namespace's init, and the command is
# better off as an ordinary process that signals end as they do elsewhere.
# Whatever it leaves running ends with this shell and the namespace.
set +e
chroot "$root" /usr/bin/env \
    PATH="$here/bin:/usr/bin:/bin:/usr/sbin:/sbin" \
    HOME=/Users/tester USER=root LOGNAME=root TMPDIR=/tmp \
    STILLWICK_MAC_SANDBOX="$here" STILLWICK_MAC_MODE="$STILLWICK_MAC_MODE" \
    "$@"
exit $?
