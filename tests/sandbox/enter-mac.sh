#!/bin/sh
# enter-mac.sh SOURCE_DIR BUILD_DIR COMMAND [ARG...]
#
# Runs COMMAND as root inside a private mount namespace whose root is a fresh
# tmpfs laid out like a Mac: the host's /bin, /usr and /lib* bound read-only,
# its own /etc, /Library, /System, /var and /Users, and the stand-in macOS
# tools first on PATH. Nothing the command does to /etc/hosts, launchd state
# or preferences can reach the host, and everything vanishes with the
# namespace. SOURCE_DIR is bound read-only and BUILD_DIR read-write at their
# own paths, so the test binaries and fixtures keep working inside.
set -eu

fail() {
    echo "mac sandbox: $*" >&2
    exit 1
}

[ $# -ge 3 ] || fail "usage: enter-mac.sh SOURCE_DIR BUILD_DIR COMMAND [ARG...]"

if [ "${STILLWICK_MAC_NAMESPACE:-}" != inner ]; then
    [ "$(id -u)" -eq 0 ] || fail "the sandbox needs root to make a private mount namespace (run the tests as root, as CI does)"
    command -v unshare >/dev/null 2>&1 || fail "unshare (util-linux) is missing, so no private mount namespace can be made"
    unshare --mount --propagation private true 2>/dev/null ||
        fail "cannot make a private mount namespace here (unshare --mount failed); the sandbox tests cannot run"
    top=$(mktemp -d "${TMPDIR:-/tmp}/stillwick-mac.XXXXXX")
    set +e
    STILLWICK_MAC_NAMESPACE=inner STILLWICK_MAC_TOP="$top" \
        unshare --mount --propagation private /bin/sh "$0" "$@"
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
for d in alternatives fonts ld.so.conf.d; do
    [ -d "/etc/$d" ] && bind_ro "/etc/$d" "/etc/$d"
done
[ -d /var/cache/fontconfig ] && bind_ro /var/cache/fontconfig /var/cache/fontconfig
[ -d /usr/share/fonts ] || true

bind_ro "$source_dir" "$source_dir"
mkdir -p "$root$build_dir"
mount --bind "$build_dir" "$root$build_dir"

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
    for name in DISPLAY WAYLAND_DISPLAY XAUTHORITY XDG_RUNTIME_DIR QT_QPA_PLATFORM; do
        eval "value=\${$name:-}"
        if [ -n "$value" ]; then
            set -- "$name=$value" "$@"
        fi
    done
fi

exec chroot "$root" /usr/bin/env \
    PATH="$here/bin:/usr/bin:/bin:/usr/sbin:/sbin" \
    HOME=/Users/tester USER=root LOGNAME=root TMPDIR=/tmp \
    STILLWICK_MAC_SANDBOX="$here" \
    "$@"
