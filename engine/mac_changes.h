#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace stillwick {

// What Stillwick touches on a Mac besides the files of system_paths.h: the
// one table that the root file's facts are written from and that the
// readers read back with.

// The system's update preferences, as `defaults` names the domain.
inline const QString UPDATE_PREFS = QStringLiteral("/Library/Preferences/com.apple.SoftwareUpdate");

// The address Block points the update catalog at: https and the loopback
// address, nothing after it.
inline const QString LOOPBACK_CATALOG_URL = QStringLiteral("https://127.0.0.1");

// One update setting that Block writes, and what becomes of it.
struct UpdateSetting {
    QString key;
    // Block's value, as `defaults write` takes it.
    QString type;
    QString value;
    // What `defaults read` prints for Block's value; the keep-blocked guard
    // holds the setting at it. Empty for a setting the guard leaves alone.
    QString guarded_as;
    // Where Unblock has no record of the user's own value: true when it
    // switches the setting on, false when it deletes it.
    bool reenabled;
};

// In the order Block writes them. The first block records each as it found
// it, and Unblock gives exactly these back.
inline const QList<UpdateSetting> UPDATE_SETTINGS = {
    {QStringLiteral("AutomaticCheckEnabled"), QStringLiteral("-bool"), QStringLiteral("false"),
     QStringLiteral("0"), true},
    {QStringLiteral("AutomaticDownload"), QStringLiteral("-bool"), QStringLiteral("false"),
     QStringLiteral("0"), true},
    {QStringLiteral("AutomaticallyInstallMacOSUpdates"), QStringLiteral("-bool"),
     QStringLiteral("false"), QStringLiteral("0"), true},
    {QStringLiteral("CriticalUpdateInstall"), QStringLiteral("-bool"), QStringLiteral("false"),
     QStringLiteral("0"), true},
    {QStringLiteral("ConfigDataInstall"), QStringLiteral("-bool"), QStringLiteral("false"),
     QStringLiteral("0"), true},
    {QStringLiteral("ScheduleFrequency"), QStringLiteral("-int"), QStringLiteral("0"),
     QStringLiteral("0"), false},
    // The guard leaves the catalog alone: a Mac pointed at a server of its
    // own keeps it.
    {QStringLiteral("CatalogURL"), QStringLiteral("-string"), LOOPBACK_CATALOG_URL, QString(),
     false},
};

// The setting the status and the diagnosis read back.
inline const QString AUTO_CHECK_SETTING = QStringLiteral("AutomaticCheckEnabled");

// The update daemons, in launchd's system domain.
inline const QStringList UPDATE_DAEMONS = {QStringLiteral("com.apple.softwareupdated"),
                                           QStringLiteral("com.apple.mobileassetd")};

// The update agents, in the GUI domain of the user Stillwick acts for.
inline const QStringList UPDATE_AGENTS = {
    QStringLiteral("com.apple.SoftwareUpdate"),
    QStringLiteral("com.apple.SoftwareUpdateNotificationManager")};

// The user's own domains Block changes as the user: the Settings badge's
// AttentionPrefBundleIDs, and the update pane's domain, deleted whole.
inline const QString ATTENTION_PREFS = QStringLiteral("com.apple.systempreferences");
inline const QString USER_UPDATE_PREFS = QStringLiteral("com.apple.preferences.softwareupdate");

// The release Block puts on softwareupdate's ignored list.
inline const QString IGNORED_RELEASE = QStringLiteral("macOS Sequoia");

// The change log's words: who the guard logs as, and how its lines begin
// that say what it put back.
inline const QString LOG_GUARD_ACTOR = QStringLiteral("keep-blocked");
inline const QString LOG_DRIFT_PREFIX = QStringLiteral("drift: ");

} // namespace stillwick
