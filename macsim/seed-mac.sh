#!/bin/sh
# seed-mac.sh ROOT
#
# Lays out a fresh Mac under ROOT: the stock hosts file, the update
# preferences as a new Mac has them, both update daemons and both agents
# loaded, the update processes running, and downloaded updates and update
# caches in every folder the block script clears, next to neighbours that it
# must leave alone. Whatever a test left behind is wiped first. ROOT must be
# the sandbox's own tmpfs: this script deletes, and refuses to run anywhere
# else.
set -eu

root=${1%/}
mountpoint=${root:-/}
if ! awk -v m="$mountpoint" '$1 == "stillwick-mac" && $2 == m { found = 1 } END { exit !found }' \
        /proc/self/mounts 2>/dev/null; then
    echo "seed-mac.sh: $mountpoint is not a sandbox root; refusing to touch it" >&2
    exit 1
fi

rm -rf "$root/Library" "$root/System" "$root/Users" "$root/private" \
    "$root/var/db" "$root/var/folders" "$root/var/run" "$root/var/root" "$root/var/tmp"
rm -f "$root"/etc/hosts*

user_home=$root/Users/tester
tmp_folder=$root/var/folders/zz/zyxvpxvq6csfxvn_n0000000000000
mkdir -p "$root/Library/Preferences" "$root/Library/Updates" "$root/Library/Caches" \
    "$root/Library/LaunchDaemons" "$root/Library/Logs" "$root/Library/Application Support" \
    "$root/System/Library/LaunchDaemons" "$root/System/Library/LaunchAgents" \
    "$root/var/db/com.apple.xpc.launchd" "$root/var/db/softwareupdate" "$root/var/run" \
    "$root/var/root" "$root/var/tmp" "$tmp_folder/C" "$tmp_folder/T" "$tmp_folder/0" \
    "$user_home/Library/Caches" "$user_home/Library/Preferences"
chmod 1777 "$root/var/tmp"

# The hosts file as macOS ships it, tabs and all.
printf '%s\n' \
    '##' \
    '# Host Database' \
    '#' \
    '# localhost is used to configure the loopback interface' \
    '# when the system is booting.  Do not change this entry.' \
    '##' \
    '127.0.0.1	localhost' \
    '255.255.255.255	broadcasthost' \
    '::1             localhost' >"$root/etc/hosts"
chmod 0644 "$root/etc/hosts"

plist_head='<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">'

cat >"$root/Library/Preferences/com.apple.SoftwareUpdate.plist" <<PLIST
$plist_head
<dict>
	<key>AutomaticCheckEnabled</key>
	<true/>
	<key>AutomaticDownload</key>
	<true/>
	<key>AutomaticallyInstallMacOSUpdates</key>
	<false/>
	<key>ConfigDataInstall</key>
	<true/>
	<key>CriticalUpdateInstall</key>
	<true/>
	<key>LastAttemptSystemVersion</key>
	<string>14.5 (23F79)</string>
	<key>LastRecommendedUpdatesAvailable</key>
	<integer>1</integer>
	<key>RecommendedUpdates</key>
	<array>
		<string>macOS Sequoia 15.1-24B83</string>
	</array>
</dict>
</plist>
PLIST

cat >"$user_home/Library/Preferences/com.apple.preferences.softwareupdate.plist" <<PLIST
$plist_head
<dict>
	<key>LatestMajorOSSeenByUserBundleIdentifier</key>
	<string>com.apple.InstallAssistant.macOSSequoia</string>
	<key>ProductKeysLastSeenByUser</key>
	<array>
		<string>062-01234</string>
	</array>
</dict>
</plist>
PLIST

cat >"$user_home/Library/Preferences/com.apple.systempreferences.plist" <<PLIST
$plist_head
<dict>
	<key>AttentionPrefBundleIDs</key>
	<dict>
		<key>com.apple.preferences.softwareupdate</key>
		<integer>1</integer>
	</dict>
</dict>
</plist>
PLIST

for label in com.apple.softwareupdated com.apple.mobileassetd; do
    cat >"$root/System/Library/LaunchDaemons/$label.plist" <<PLIST
$plist_head
<dict>
	<key>Label</key>
	<string>$label</string>
	<key>ProgramArguments</key>
	<array>
		<string>/System/Library/PrivateFrameworks/${label#com.apple.}</string>
	</array>
</dict>
</plist>
PLIST
done

# launchd's state as the launchctl stand-in keeps it: one service target per
# line, loaded services in one file and disabled marks in the other.
printf '%s\n' system/com.apple.softwareupdated system/com.apple.mobileassetd \
    gui/501/com.apple.SoftwareUpdate gui/501/com.apple.SoftwareUpdateNotificationManager \
    >"$root/var/db/com.apple.xpc.launchd/loaded"
: >"$root/var/db/com.apple.xpc.launchd/disabled"
: >"$root/var/db/com.apple.xpc.launchd/paths"
printf '%s\n' launchd mDNSResponder softwareupdated mobileassetd 'System Settings' Finder \
    >"$root/var/run/processes"

# Downloads and caches the block must delete ...
mkdir -p "$root/Library/Updates/062-01234" "$root/Library/Caches/com.apple.SoftwareUpdate" \
    "$user_home/Library/Caches/com.apple.SoftwareUpdate/fsCachedData" \
    "$tmp_folder/C/com.apple.SoftwareUpdate" "$tmp_folder/T/com.apple.softwareupdated.7Qa2"
head -c 65536 /dev/zero >"$root/Library/Updates/062-01234/InstallAssistant.pkg"
echo '<plist version="1.0"><dict/></plist>' >"$root/Library/Updates/index.plist"
echo catalog >"$root/Library/Caches/com.apple.SoftwareUpdate/catalog.sucatalog"
echo cache >"$root/Library/Caches/com.apple.SoftwareUpdateNotificationManager.db"
echo fs >"$user_home/Library/Caches/com.apple.SoftwareUpdate/fsCachedData/0A1B"
echo db >"$user_home/Library/Caches/com.apple.SoftwareUpdate/Cache.db"
echo scan >"$tmp_folder/C/com.apple.SoftwareUpdate/scan.plist"
echo temp >"$tmp_folder/T/com.apple.softwareupdated.7Qa2/download.partial"
echo attempt >"$root/var/db/softwareupdate/SoftwareUpdateAttempt.plist"
echo journal >"$root/var/db/softwareupdate/journal.plist"

# ... and neighbours it must leave alone.
mkdir -p "$root/Library/Caches/com.apple.iconservices.store" "$user_home/Library/Caches/com.apple.Safari" \
    "$tmp_folder/C/com.apple.Safari"
echo icons >"$root/Library/Caches/com.apple.iconservices.store/store.index"
echo safari >"$user_home/Library/Caches/com.apple.Safari/Cache.db"
echo safari >"$tmp_folder/C/com.apple.Safari/cache"
echo notes >"$root/var/db/softwareupdate/notes.txt"

# The home is its user's on a Mac. Only a sandbox made by the real root can
# give files to user 501; in user mode everything stays the caller's.
if [ "${STILLWICK_MAC_MODE:-}" = root ]; then
    chown -R 501:20 "$user_home"
fi
