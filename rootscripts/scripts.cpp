#include "scripts.h"

#include "change_log.h"
#include "hold_majors.h"
#include "hosts_block.h"
#include "hosts_shell.h"
#include "keep_blocked.h"
#include "run_lock.h"
#include "settings_record.h"
#include "shell_words.h"
#include "trusted_folder.h"
#include "user_steps.h"

#include <QStringList>

namespace stillwick {
namespace {

QString gui_target(UserId uid, const char *label) {
    return QStringLiteral("gui/%1/%2").arg(uid).arg(QLatin1String(label));
}

const QString QUIET = QStringLiteral(" 2>/dev/null || true");
const QString SU_PREFS = QStringLiteral("/Library/Preferences/com.apple.SoftwareUpdate");

// The sentences stand inside single quotes in the scripts, so they hold no
// quote of either kind. osascript hands the script's stderr on as the reason
// the window shows after "Failed:".
QString block_failure_sentence() {
    return QStringLiteral("The hosts file ") + HOSTS_FILE +
           QStringLiteral(" does not hold one current block section (it could not be changed, or "
                          "a start line has no end line after it), so updates are not blocked by "
                          "it; the other update settings were changed.");
}

QString unblock_failure_sentence() {
    return QStringLiteral("The block section was left in ") + HOSTS_FILE +
           QStringLiteral(" because a start line has no end line after it or the file could not "
                          "be changed; the other update settings were restored, and the section "
                          "must be removed from the file by hand.");
}

} // namespace

QString build_block_script(const QString &timestamp, UserId uid, bool keep_blocked) {
    const QString hosts = quoted(HOSTS_FILE);
    const QString backup = quoted(HOSTS_BACKUP);
    QStringList lines = build_take_run_lock_lines();
    lines << build_hosts_rule_lines();
    lines << QStringLiteral("if [ ! -f %1 ]; then cp -p %2 %1; fi").arg(backup, hosts);
    lines << build_trust_function_lines();
    // A file that cannot be read prints no state: it may hold a section, so
    // the settings may be the block's already, and nothing is recorded.
    lines << build_settings_record_lines(
        QStringLiteral("[ \"$(%1)\" = none ]").arg(hosts_state_command()));
    lines << build_hosts_update_lines(quoted_time_word(timestamp))
          << QStringLiteral("dscacheutil -flushcache")
          << QStringLiteral("killall -HUP mDNSResponder") + QUIET;
    for (const char *daemon : {"com.apple.softwareupdated", "com.apple.mobileassetd"}) {
        for (const char *verb : {"disable", "bootout"})
            lines << QStringLiteral("launchctl %1 system/%2")
                             .arg(QLatin1String(verb), QLatin1String(daemon)) +
                         QUIET;
    }
    for (const char *agent :
         {"com.apple.SoftwareUpdate", "com.apple.SoftwareUpdateNotificationManager"}) {
        for (const char *verb : {"disable", "bootout"})
            lines << QStringLiteral("launchctl %1 ").arg(QLatin1String(verb)) +
                         gui_target(uid, agent) + QUIET;
    }
    for (const char *key :
         {"AutomaticCheckEnabled", "AutomaticDownload", "AutomaticallyInstallMacOSUpdates",
          "CriticalUpdateInstall", "ConfigDataInstall"})
        lines
            << QStringLiteral("defaults write %1 %2 -bool false").arg(SU_PREFS, QLatin1String(key));
    lines << QStringLiteral("defaults write %1 ScheduleFrequency -int 0").arg(SU_PREFS)
          << QStringLiteral("defaults write %1 CatalogURL -string ").arg(SU_PREFS) +
                 quoted(LOOPBACK_CATALOG_URL)
          << QStringLiteral("rm -rf /Library/Updates/*") + QUIET
          // Each user owns a folder on the way down: found without
          // following links and removed from the folder it was found in,
          // nothing outside /var/folders can be reached through one.
          << QStringLiteral("/usr/bin/find /var/folders -mindepth 4 -maxdepth 4 -name "
                            "'com.apple.SoftwareUpdate*' -execdir /bin/rm -rf {} +") +
                 QUIET
          << QStringLiteral("/usr/bin/find /var/folders -mindepth 4 -maxdepth 4 -name "
                            "'com.apple.softwareupdated*' -execdir /bin/rm -rf {} +") +
                 QUIET
          << QStringLiteral("rm -f /var/db/softwareupdate/SoftwareUpdateAttempt.plist") + QUIET
          << QStringLiteral("rm -rf /Library/Caches/com.apple.SoftwareUpdate*") + QUIET
          << build_user_cache_lines(uid)
          << QStringLiteral("rm -rf /var/db/softwareupdate/*.plist") + QUIET
          << build_user_preference_lines(uid)
          << QStringLiteral("softwareupdate --reset-ignored") + QUIET
          << QStringLiteral("softwareupdate --ignore 'macOS Sequoia'") + QUIET
          << QStringLiteral("killall softwareupdated") + QUIET
          << QStringLiteral("killall mobileassetd") + QUIET
          << QStringLiteral("killall -9 'System Preferences'") + QUIET
          << QStringLiteral("killall -9 'System Settings'") + QUIET;
    lines << build_window_actor_line(uid) << build_log_function_lines()
          << (keep_blocked ? build_keep_blocked_install_lines()
                           : build_keep_blocked_removal_lines())
          // Success only when the file now holds exactly one current section:
          // a write that failed (a locked file, a read-only volume) or a
          // dangling start that kept the file as it was must not read as done.
          << QStringLiteral("if [ \"$(%1)\" = current ]; then failure=''; else failure=")
                     .arg(hosts_state_command()) +
                 quoted(block_failure_sentence()) + QStringLiteral("; fi")
          << build_closing_lines(QStringLiteral("block"));
    return lines.join(u'\n');
}

QString build_unblock_script(UserId uid) {
    QStringList lines = build_take_run_lock_lines();
    // The guard goes first, so that it cannot block again what follows.
    lines << build_window_actor_line(uid) << build_trust_function_lines()
          << build_log_function_lines() << build_keep_blocked_removal_lines();
    // Unblock means updates flow again, major upgrades included.
    lines << build_unblock_hold_majors_lines();
    lines << build_hosts_rule_lines();
    lines << build_hosts_removal_lines() << QStringLiteral("dscacheutil -flushcache")
          << QStringLiteral("killall -HUP mDNSResponder") + QUIET;
    for (const char *daemon : {"com.apple.softwareupdated", "com.apple.mobileassetd"}) {
        lines << QStringLiteral("launchctl enable system/%1").arg(QLatin1String(daemon)) + QUIET
              << QStringLiteral("launchctl bootstrap system /System/Library/LaunchDaemons/%1.plist")
                         .arg(QLatin1String(daemon)) +
                     QUIET;
    }
    for (const char *agent :
         {"com.apple.SoftwareUpdate", "com.apple.SoftwareUpdateNotificationManager"})
        lines << QStringLiteral("launchctl enable ") + gui_target(uid, agent) + QUIET;
    lines << build_settings_restore_lines();
    lines << QStringLiteral("softwareupdate --reset-ignored") + QUIET
          << QStringLiteral("killall softwareupdated") + QUIET
          // Success only when no start line is left, complete or dangling: a
          // dangling start or a file that could not be changed keeps it.
          << QStringLiteral("if [ \"$(%1)\" = none ]; then failure=''; else failure=")
                     .arg(hosts_state_command()) +
                 quoted(unblock_failure_sentence()) + QStringLiteral("; fi")
          << build_closing_lines(QStringLiteral("unblock"));
    return lines.join(u'\n');
}

CommandResult do_block(CommandRunner &runner, const Clock &clock, UserId uid, bool keep_blocked) {
    const QString timestamp = format_block_timestamp(clock());
    return runner.run_as_root(build_block_script(timestamp, uid, keep_blocked).trimmed());
}

CommandResult do_unblock(CommandRunner &runner, UserId uid) {
    return runner.run_as_root(build_unblock_script(uid).trimmed());
}

} // namespace stillwick
