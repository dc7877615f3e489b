#!/bin/sh
# Fails, naming each file and path, when a Mach-O file under FOLDER loads a
# library from outside its bundle and the system, or searches for libraries
# on an absolute path: such a file starts on the machine that built it and
# nowhere else. Used on the staged app and on the contents of the package.
# usage: check-linkage.sh FOLDER
set -eu

if [ $# -ne 1 ] || [ ! -d "$1" ]; then
    echo "usage: $0 FOLDER" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

find "$1" -type f \( -perm -u+x -o -name '*.dylib' \) >"$work/files"
: >"$work/machos"
while read -r file; do
    if file -b "$file" | grep -q 'Mach-O'; then
        echo "$file" >>"$work/machos"
    fi
done <"$work/files"
if [ ! -s "$work/machos" ]; then
    echo "No Mach-O file under $1: nothing was checked." >&2
    exit 1
fi

: >"$work/outside"
while read -r file; do
    otool -L "$file" |
        awk -v file="$file" '/^\t/ && $1 !~ /^(@|\/usr\/lib\/|\/System\/)/ { print file ": loads " $1 }'
    otool -l "$file" |
        awk -v file="$file" '$1 == "cmd" && $2 == "LC_RPATH" { getline; getline
            if ($2 !~ /^@/) print file ": searches " $2 }'
done <"$work/machos" >"$work/outside"

if [ -s "$work/outside" ]; then
    echo "These load from outside the bundle and the system:" >&2
    sort -u "$work/outside" >&2
    exit 1
fi
echo "$(wc -l <"$work/machos" | tr -d ' ') Mach-O files load only from their bundle and the system."
