#!/bin/sh
# Renders icon.svg into Stillwick.icns, which is committed so that a build
# needs neither tool. Run it again after changing icon.svg:
#   packaging/make-icns.sh
# Needs rsvg-convert (Debian: librsvg2-bin; Homebrew: librsvg) and either
# iconutil (macOS) or png2icns (Debian: icnsutils).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

render() { rsvg-convert -w "$1" -h "$1" "$here/icon.svg" -o "$2"; }

if command -v iconutil >/dev/null 2>&1; then
    set_dir="$work/Stillwick.iconset"
    mkdir "$set_dir"
    for size in 16 32 128 256 512; do
        render "$size" "$set_dir/icon_${size}x${size}.png"
        render $((size * 2)) "$set_dir/icon_${size}x${size}@2x.png"
    done
    iconutil -c icns -o "$here/Stillwick.icns" "$set_dir"
else
    pngs=""
    for size in 16 32 48 128 256 512 1024; do
        render "$size" "$work/icon_$size.png"
        pngs="$pngs $work/icon_$size.png"
    done
    # shellcheck disable=SC2086 # one argument per rendered size
    png2icns "$here/Stillwick.icns" $pngs >/dev/null
fi
echo "wrote $here/Stillwick.icns"
