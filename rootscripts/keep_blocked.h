#pragma once

#include <QString>
#include <QStringList>

namespace stillwick {

// The keep-blocked guard: a root-owned script that launchd runs at start-up
// and at 0:00, 6:00, 12:00 and 18:00 (a missed time runs after wake), and
// that puts back what macOS switched on again since the block. Its files
// and label are in system_paths.h.

// One update setting as Block leaves it: the `defaults write` type flag and
// value, and what `defaults read` prints for it.
struct BlockedSetting {
    QString key;
    QString type;
    QString value;
    QString reads_as;
};

// The six settings of /Library/Preferences/com.apple.SoftwareUpdate that
// the guard holds at Block's values. CatalogURL is not among them: the
// guard leaves it alone.
QList<BlockedSetting> guarded_settings();

// The guard's script, whole. It is self-contained: the hosts section, the
// section rule and the settings are written into it, it calls every tool by
// its absolute path with PATH=/usr/bin:/bin:/usr/sbin:/sbin, and reads
// nothing outside itself but the system files it names, so that moving or
// deleting the app leaves it working. Each run, in this order: on a Mac
// that device management owns it logs so and changes nothing; it makes the
// hosts section current unless a start line has no end line (flushing the
// DNS caches only when the file changed); it writes again each of the six
// settings that no longer holds Block's value; and it logs what it found.
QString build_keep_blocked_script();

// launchd's job for the guard: Label, Program, RunAtLoad, the four calendar
// times and the app's bundle id, which Login Items shows the job under.
QString build_keep_blocked_plist();

// Lines for a privileged script that install the guard, or write it again
// and reload it when it is there already: its folder, script and job
// root:wheel 0755, 0755 and 0644; then enable, bootout (errors ignored) and
// bootstrap. A failure takes away whatever of the guard is left, so that
// nothing half-installed stays behind. They expect `actor` and `log_change`
// (change_log.h), log the outcome, and set `guard_failure` to the sentence
// for the user, or to the empty text.
QStringList build_keep_blocked_install_lines();

// Lines that remove an installed guard: bootout, both files, and the folder
// only when nothing else is left in it. Where no part of the guard is found
// they change and log nothing. Same variables as the install lines.
QStringList build_keep_blocked_removal_lines();

// What the user reads when the guard could not be installed or removed.
QString keep_blocked_install_failure_sentence();
QString keep_blocked_removal_failure_sentence();

} // namespace stillwick
