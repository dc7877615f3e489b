#!/bin/sh
# defaults_standin_test.sh DEFAULTS
#
# The compiled defaults stand-in on files of a scratch folder, outside the
# simulated Mac: what it prints, its exit statuses and the files it writes,
# as the sandbox suites and the scripts rely on them.
set -u

tool=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
d=$scratch/prefs
failed=0

# check NAME EXPECTED-STATUS EXPECTED-OUTPUT COMMAND...
check() {
    name=$1 status=$2 expected=$3
    shift 3
    out=$("$@" 2>"$scratch/err")
    got=$?
    if [ "$got" != "$status" ] || [ "$out" != "$expected" ]; then
        echo "FAIL $name: status $got (wanted $status), output:"
        printf '%s\n' "$out"
        echo "wanted:"
        printf '%s\n' "$expected"
        echo "errors: $(cat "$scratch/err")"
        failed=1
    else
        echo "ok   $name"
    fi
}

check "missing domain" 1 "" "$tool" read "$d" Key
check "write a boolean" 0 "" "$tool" write "$d" Flag -bool NO
check "read it" 0 0 "$tool" read "$d" Flag
check "its type" 0 "Type is boolean" "$tool" read-type "$d" Flag
check "an integer" 0 "" "$tool" write "$d" Count -int -7
check "read as written" 0 -7 "$tool" read "$d" Count
check "a float" 0 "" "$tool" write "$d" Ratio -float 0.5
check "float type" 0 "Type is float" "$tool" read-type "$d" Ratio
check "a bare value is a string" 0 "" "$tool" write "$d" Bare 12
check "bare type" 0 "Type is string" "$tool" read-type "$d" Bare
check "text with markup" 0 "" "$tool" write "$d" URL -string 'https://a.example/x?a=1&b=<2>'
check "read back unchanged" 0 'https://a.example/x?a=1&b=<2>' "$tool" read "$d" URL
check "an array" 0 "" "$tool" write "$d" List -array a "b c"
check "appended to" 0 "" "$tool" write "$d" List -array-add 'd"e'
check "the array" 0 '(
    a,
    "b c",
    "d\"e"
)' "$tool" read "$d" List
check "no appending to a boolean" 1 "" "$tool" write "$d" Flag -array-add x
check "not a boolean" 1 "" "$tool" write "$d" Flag -bool maybe
check "not an integer" 1 "" "$tool" write "$d" Count -int 1.5
check "unknown type" 1 "" "$tool" write "$d" Count -date 1
check "missing key" 1 "" "$tool" read "$d" Nothing
check "delete a key" 0 "" "$tool" delete "$d" Count
check "gone" 1 "" "$tool" read-type "$d" Count
check "delete a missing key" 1 "" "$tool" delete "$d" Count
check "the whole domain" 0 '{
    Bare = 12;
    Flag = 0;
    List = (
        a,
        "b c",
        "d\"e"
    );
    Ratio = 0.5;
    URL = "https://a.example/x?a=1&b=<2>";
}' "$tool" read "$d"

# The file as an XML property list writer lays it out: sorted keys, tabs.
expected_file='<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>Bare</key>
	<string>12</string>
	<key>Flag</key>
	<false/>
	<key>List</key>
	<array>
		<string>a</string>
		<string>b c</string>
		<string>d"e</string>
	</array>
	<key>Ratio</key>
	<real>0.5</real>
	<key>URL</key>
	<string>https://a.example/x?a=1&amp;b=&lt;2&gt;</string>
</dict>
</plist>'
check "the file" 0 "$expected_file" cat "$d.plist"
check "a new file is its writer's alone" 0 600 stat -c %a "$d.plist"
chmod 644 "$d.plist"
check "a write keeps the mode" 0 "" "$tool" write "$d" Flag -bool yes
check "kept" 0 644 stat -c %a "$d.plist"

# Files that are no property list, or a broken one: every verb fails.
for damage in "" "garbage" '<plist version="1.0"><dict><key>A</key><true/>' \
    '<plist><dict><key>A</key><integer>x</integer></dict></plist>' \
    '<plist><dict><key>A</key><string>a &unknown; b</string></dict></plist>' \
    '<plist><dict><key>A</key><integer>12x</integer></dict></plist>' \
    '<plist><dict><key>A</key><integer/></dict></plist>' \
    '<plist><dict><key>A</key><real>1.5.2</real></dict></plist>' \
    '<plist><dict><key>A</key><date>2025-02-30T00:00:00Z</date></dict></plist>' \
    '<plist><dict><key>A</key><data>AAE</data></dict></plist>' \
    '<plist><dict><key>A</key><true/><key>B</key></dict></plist>' \
    '<plist><dict><key>A</key><true/></dict></plist>junk' \
    "$(printf '<plist><dict><key>A</key><string>\377</string></dict></plist>')"; do
    printf '%s' "$damage" >"$scratch/bad.plist"
    check "damaged ($damage): read" 1 "" "$tool" read "$scratch/bad" A
    check "damaged ($damage): write" 1 "" "$tool" write "$scratch/bad" A -bool true
    check "damaged ($damage): left alone" 0 "$damage" cat "$scratch/bad.plist"
done
# Values of every kind a property list holds, read back as defaults prints them.
cat >"$scratch/kinds.plist" <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>When</key><date>2025-03-03T09:07:05Z</date>
	<key>Bytes</key><data>AAEC</data>
	<key>Nested</key><dict><key>x y</key><integer>0x1F</integer></dict>
	<key>Big</key><real>1e20</real>
</dict>
</plist>
PLIST
check "a date" 0 "2025-03-03 09:07:05" "$tool" read "$scratch/kinds" When
check "its type" 0 "Type is date" "$tool" read-type "$scratch/kinds" When
check "data" 0 "{length = 3, bytes = 0x000102}" "$tool" read "$scratch/kinds" Bytes
check "a dictionary" 0 '{
    "x y" = 31;
}' "$tool" read "$scratch/kinds" Nested
check "a large float" 0 "1e+20" "$tool" read "$scratch/kinds" Big
check "the others kept on a write" 0 "" "$tool" write "$scratch/kinds" New -bool true
check "kept" 0 "Type is data" "$tool" read-type "$scratch/kinds" Bytes
check "domain missing for delete" 1 "" "$tool" delete "$scratch/none"

# A binary property list, as macOS's own tools write them, made here by
# another writer: read as the XML one is, and a write keeps its values.
python3 -c '
import datetime, plistlib, sys
values = {"Flag": True, "Count": -3, "Name": "caf\u00e9", "Bytes": b"\x00\x01",
          "When": datetime.datetime(2025, 3, 3, 9, 7, 5), "List": [1.5, "x"]}
with open(sys.argv[1], "wb") as f:
    plistlib.dump(values, f, fmt=plistlib.FMT_BINARY)
' "$scratch/binary.plist"
check "binary: its start" 0 "bplist00" head -c 8 "$scratch/binary.plist"
check "binary: the whole domain" 0 '{
    Bytes = {length = 2, bytes = 0x0001};
    Count = -3;
    Flag = 1;
    List = (
        1.5,
        x
    );
    Name = café;
    When = 2025-03-03 09:07:05;
}' "$tool" read "$scratch/binary"
check "binary: a type" 0 "Type is date" "$tool" read-type "$scratch/binary" When
check "binary: written to" 0 "" "$tool" write "$scratch/binary" Count -int 4
check "binary: the new value" 0 4 "$tool" read "$scratch/binary" Count
check "binary: the others kept" 0 "café
1" sh -c \
    '"$1" read "$2" Name && "$1" read "$2" Flag' sh "$tool" "$scratch/binary"
# A binary file cut short is refused, and left as it was.
head -c 60 "$scratch/binary.plist" >"$scratch/cut.plist"
cp "$scratch/cut.plist" "$scratch/cut.before"
check "binary cut short: read" 1 "" "$tool" read "$scratch/cut" Flag
check "binary cut short: write" 1 "" "$tool" write "$scratch/cut" Flag -bool false
check "binary cut short: left alone" 0 "" cmp "$scratch/cut.plist" "$scratch/cut.before"
exit $failed
