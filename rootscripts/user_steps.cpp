#include "user_steps.h"

namespace stillwick {
namespace {

const QString QUIET = QStringLiteral(" 2>/dev/null || true");

// The front of a command that runs as user `uid` in that user's session.
QString as_user(UserId uid) {
    return QStringLiteral("launchctl asuser %1 /usr/bin/sudo -u '#%1' ").arg(uid);
}

} // namespace

QStringList build_user_cache_lines(UserId uid) {
    if (uid == 0)
        return {};
    // The wildcard is the user's shell's to expand: root lists nothing in
    // the user's home.
    return {
        QStringLiteral("user_home=$(/usr/bin/dscacheutil -q user -a uid %1 2>/dev/null | "
                       "/usr/bin/awk 'sub(/^dir: /, \"\") { print; exit }')")
            .arg(uid),
        // The single quotes are meant: $1 is for the user's shell.
        QStringLiteral("# shellcheck disable=SC2016"),
        QStringLiteral("if [ -n \"$user_home\" ]; then ") + as_user(uid) +
            QStringLiteral("/bin/sh -c 'rm -rf \"$1\"/Library/Caches/com.apple.SoftwareUpdate*' "
                           "sh \"$user_home\"") +
            QUIET + QStringLiteral("; fi"),
    };
}

QStringList build_user_preference_lines(UserId uid) {
    if (uid == 0)
        return {};
    return {
        as_user(uid) +
            QStringLiteral(
                "/usr/bin/defaults write com.apple.systempreferences AttentionPrefBundleIDs 0") +
            QUIET,
        as_user(uid) +
            QStringLiteral("/usr/bin/defaults delete com.apple.preferences.softwareupdate") + QUIET,
    };
}

} // namespace stillwick
