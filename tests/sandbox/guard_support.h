#pragma once

// What the keep-blocked guard's sandbox suites share: block and unblock as
// the window runs them, and the guard's traces on the simulated Mac.

#include "keep_blocked.h"
#include "mac_changes.h"
#include "mac_sandbox.h"
#include "scripts.h"
#include "system_paths.h"

#include <QRegularExpression>
#include <QStringList>

namespace stillwick::testing {

inline const QString PREFS = QStringLiteral("/Library/Preferences/com.apple.SoftwareUpdate");
inline const QString PREFS_FILE = PREFS + QStringLiteral(".plist");
inline const QString GUARD_TARGET = QStringLiteral("system/") + KEEP_BLOCKED_LABEL;

// Saves a script where the sandbox's root shell can run it.
inline QString saved(const QString &name, const QString &text) {
    const QString path = QStringLiteral("/tmp/") + name;
    MacSandbox::write(path, text.toUtf8());
    return path;
}

inline CommandResult block(bool keep, UserId uid = 501) {
    ProcessRunner runner(MacSandbox::osascript());
    const QDateTime when(QDate(2025, 3, 3), QTime(9, 7, 5));
    return do_block(
        runner, [when] { return when; }, uid, keep);
}

inline CommandResult unblock() {
    ProcessRunner runner(MacSandbox::osascript());
    return do_unblock(runner, 501);
}

// "uid:gid mode" as stat prints them, "missing" where nothing is.
inline QString owner_and_mode(const QString &path) {
    const CommandResult r = MacSandbox::sh(QStringLiteral("stat -c '%u:%g %a' '") + path +
                                           QStringLiteral("' 2>/dev/null || echo missing"));
    return r.out.trimmed();
}

// The log as "ACTOR EVENT" lines; a line whose time is not in the log's
// form comes out whole, so that a comparison shows it.
inline QStringList log_events() {
    static const QRegularExpression line(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d (.*)$"));
    QStringList out;
    const QString text = QString::fromUtf8(MacSandbox::read(LOG_FILE));
    for (const QString &entry : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = line.match(entry);
        out << (m.hasMatch() ? m.captured(1) : QStringLiteral("(bad line) ") + entry);
    }
    return out;
}

// The six settings the guard holds, as `defaults read` prints them.
inline QStringList guarded_values() {
    QStringList out;
    for (const UpdateSetting &setting : UPDATE_SETTINGS) {
        if (!setting.guarded_as.isEmpty())
            out << MacSandbox::update_pref(setting.key);
    }
    return out;
}

inline const QStringList ALL_HELD = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                     QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};

} // namespace stillwick::testing
