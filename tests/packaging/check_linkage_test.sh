#!/bin/sh
# packaging/check-linkage.sh decides from `file` and `otool` output; here
# stand-ins print what macOS's tools print for a few small bundles, so that
# the verdicts can be seen to fail where they must: a library or a search
# path of the build machine's Qt, and a folder with no Mach-O file at all.
# Arguments: source folder.
set -eu
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Stand-in files say what they are on their first line, "MACHO" or not, and
# then list "load PATH" and "rpath PATH" lines.
mkdir "$work/tools"
cat >"$work/tools/file" <<'TOOL'
#!/bin/sh
[ "$1" = -b ] && shift
if [ "$(head -n 1 "$1")" = MACHO ]; then
    echo "Mach-O 64-bit executable arm64"
else
    echo "POSIX shell script text executable, ASCII text"
fi
TOOL
cat >"$work/tools/otool" <<'TOOL'
#!/bin/sh
case $1 in
    -L)
        echo "$2:"
        sed -n 's/^load \(.*\)/\t\1 (compatibility version 1.0.0, current version 1.0.0)/p' "$2"
        ;;
    -l)
        i=0
        sed -n 's/^rpath //p' "$2" | while read -r path; do
            i=$((i + 1))
            printf 'Load command %s\n          cmd LC_RPATH\n      cmdsize 48\n         path %s (offset 12)\n' "$i" "$path"
        done
        ;;
esac
TOOL
chmod +x "$work/tools/file" "$work/tools/otool"

# bundle NAME: a small app with a main executable, a framework and a plugin.
bundle() {
    app="$work/$1/Stillwick.app/Contents"
    mkdir -p "$app/MacOS" "$app/Frameworks/QtCore.framework/Versions/A" "$app/PlugIns/platforms"
    printf 'MACHO\nload @rpath/QtCore.framework/Versions/A/QtCore\nload /usr/lib/libc++.1.dylib\nload /System/Library/Frameworks/AppKit.framework/Versions/C/AppKit\nrpath @executable_path/../Frameworks\n' \
        >"$app/MacOS/Stillwick"
    printf 'MACHO\nload @rpath/QtCore.framework/Versions/A/QtCore\nload /usr/lib/libSystem.B.dylib\n' \
        >"$app/Frameworks/QtCore.framework/Versions/A/QtCore"
    printf 'MACHO\nload @rpath/QtCore.framework/Versions/A/QtCore\nrpath @loader_path/../../Frameworks\n' \
        >"$app/PlugIns/platforms/libqcocoa.dylib"
    printf '#!/bin/sh\nload /opt/homebrew/lib/not-a-library\n' >"$app/MacOS/helper-script"
    chmod 755 "$app/MacOS/Stillwick" "$app/Frameworks/QtCore.framework/Versions/A/QtCore" \
        "$app/MacOS/helper-script"
    echo "$work/$1"
}

check() {
    PATH="$work/tools:$PATH" sh "$src/packaging/check-linkage.sh" "$1" >"$work/out" 2>&1
}

clean=$(bundle clean)
check "$clean" || fail "a self-contained bundle was refused: $(cat "$work/out")"
grep -q '^3 Mach-O files' "$work/out" || fail "not every Mach-O file was looked at: $(cat "$work/out")"

leaky=$(bundle leaky)
echo 'load /opt/homebrew/opt/qt/lib/QtGui.framework/Versions/A/QtGui' \
    >>"$leaky/Stillwick.app/Contents/PlugIns/platforms/libqcocoa.dylib"
if check "$leaky"; then fail "a plugin loading Homebrew's Qt passed"; fi
grep -q 'libqcocoa.dylib: loads /opt/homebrew/opt/qt/lib/QtGui' "$work/out" ||
    fail "the leaking library is not named: $(cat "$work/out")"

searching=$(bundle searching)
echo 'rpath /opt/homebrew/lib' >>"$searching/Stillwick.app/Contents/MacOS/Stillwick"
if check "$searching"; then fail "an executable searching /opt/homebrew/lib passed"; fi
grep -q 'Stillwick: searches /opt/homebrew/lib' "$work/out" ||
    fail "the search path is not named: $(cat "$work/out")"

mkdir "$work/empty"
printf '#!/bin/sh\n' >"$work/empty/script"
chmod 755 "$work/empty/script"
if check "$work/empty"; then fail "a folder without Mach-O files passed"; fi

echo "check-linkage.sh passes a self-contained bundle and names every way out of it"
