#pragma once

#include "system_paths.h"

#include <QString>
#include <QStringList>

namespace stillwick {

// The keys of the system's update preferences that a block writes. Unblock
// gives each back as the first block found it, so the record holds exactly
// these and nothing else.
inline const QStringList RECORDED_SETTINGS = {QStringLiteral("AutomaticCheckEnabled"),
                                              QStringLiteral("AutomaticDownload"),
                                              QStringLiteral("AutomaticallyInstallMacOSUpdates"),
                                              QStringLiteral("CriticalUpdateInstall"),
                                              QStringLiteral("ConfigDataInstall"),
                                              QStringLiteral("ScheduleFrequency"),
                                              QStringLiteral("CatalogURL")};

// Where the lines below read and write. Tests point them at a folder of
// their own; the scripts use the Mac's.
struct SettingsRecordPaths {
    // The update preferences as `defaults` names the domain: the file
    // without its ".plist".
    QString prefs = QStringLiteral("/Library/Preferences/com.apple.SoftwareUpdate");
    QString support_dir = SUPPORT_DIR;
    QString record = SETTINGS_RECORD;
};

// Block-script lines that record the seven settings, each with its type and
// value or as not set, before the block changes any of them. They record
// only when no record exists and `no_section_test`, a shell condition, holds:
// a Mac that is blocked already holds the block's values, not the user's.
// The folder is made one that only root can change first, or nothing is
// recorded and the lines say so on both output streams; a file at the
// record's name that root alone did not make is moved aside and counts as
// none. The record is written under a temporary name and renamed into place.
// They need the functions of build_trust_function_lines defined before them.
QStringList build_settings_record_lines(const QString &no_section_test,
                                        const SettingsRecordPaths &paths = {});

// Unblock-script lines that put the recorded settings back and delete the
// record. Without a record they switch the settings on as unblock always
// has; with one that cannot be trusted they do the same, keep it beside as
// "….damaged" and say so on both output streams. A record that root alone
// did not make is such a record; in a folder that cannot be made one that
// only root can change, nothing is read and the lines say so.
QStringList build_settings_restore_lines(const SettingsRecordPaths &paths = {});

// What unblock says when the record cannot be trusted. It stands inside
// single quotes in the script, so it holds no quote of either kind.
QString settings_record_damaged_sentence(const QString &record = SETTINGS_RECORD);

// What block and unblock say when the folder of the record cannot be made
// one that only root can change. Single quotes hold them too.
QString settings_not_recorded_sentence(const QString &folder = SUPPORT_DIR);
QString settings_folder_untrusted_sentence(const QString &folder = SUPPORT_DIR);

} // namespace stillwick
