#pragma once

#include "system_paths.h"

#include <QList>
#include <QString>

namespace stillwick {

// What the root file says to the user, on its error stream when a run did
// not end as asked (the window shows it after "Failed:"), or on both
// streams for a note on a run that succeeded. They reach the file as facts
// inside single quotes, so they hold no quote of either kind.

// Block: the hosts file does not hold one current section afterwards.
QString block_failure_sentence();

// Unblock: a start line is left in the hosts file.
QString unblock_failure_sentence();

// The hosts file was left as it is: it lies in, or is a link that leads
// into or through, a folder that others than root can change; a flag locks
// it.
QString hosts_untrusted_sentence();
QString hosts_locked_sentence();

// Another run held the lock for the whole wait; the lock could not be made.
QString run_lock_busy_sentence();
QString run_lock_failure_sentence();

// The log's folder is not one that only root can change.
QString log_folder_untrusted_sentence();

// Unblock found the record of the user's settings damaged, and kept it
// beside. The window looks for this one in the output.
QString settings_record_damaged_sentence(const QString &record = SETTINGS_RECORD);

// The record's folder is not one that only root can change: at Block, at
// Unblock.
QString settings_not_recorded_sentence(const QString &folder = SUPPORT_DIR);
QString settings_folder_untrusted_sentence(const QString &folder = SUPPORT_DIR);

// Unblock could not copy the record to read it (a full volume): it kept
// the record and changed no setting, and the run fails.
QString settings_record_not_copied_sentence(const QString &record = SETTINGS_RECORD);

// Block found something at the record's name that root alone did not
// make, and moved it aside, unread, into a folder beside it.
QString settings_record_set_aside_sentence(const QString &record = SETTINGS_RECORD,
                                           const QString &folder = SUPPORT_DIR);

// The name of the folder such a thing is moved into, but for its last six
// characters.
QString set_aside_prefix(const QString &record = SETTINGS_RECORD);

// The keep-blocked guard could not be installed, or removed.
QString keep_blocked_install_failure_sentence();
QString keep_blocked_removal_failure_sentence();

// The profile that holds back major upgrades could not be removed; each
// names where System Settings lists it: General, Device Management from
// macOS 15, Privacy & Security, Profiles on macOS 13 and 14.
QString hold_majors_removal_failure_sentence();
QString hold_majors_removal_failure_sentence_before_15();

// Each sentence above as the root file carries it, with the name of its
// fact there (say_block_failed): the stable id by which the window finds
// the sentence in a script's output and shows it in its own language.
struct RootSentence {
    QString id;
    QString text;
};
QList<RootSentence> root_sentences();

} // namespace stillwick
