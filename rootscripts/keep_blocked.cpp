#include "keep_blocked.h"

#include "change_log.h"
#include "hosts_shell.h"
#include "run_lock.h"
#include "shell_words.h"
#include "system_paths.h"
#include "trusted_folder.h"

namespace stillwick {
namespace {

// Here-document words: no line of the texts they carry is either word, so
// each text reaches its file byte for byte.
const QString SCRIPT_END = QStringLiteral("STILLWICK_KEEP_BLOCKED_SCRIPT");
const QString PLIST_END = QStringLiteral("STILLWICK_KEEP_BLOCKED_PLIST");

QString service_target() {
    return QStringLiteral("system/") + KEEP_BLOCKED_LABEL;
}

// launchd's hours for the checks: with StartCalendarInterval, a time missed
// while the Mac slept runs at wake, which StartInterval does not do.
const int CHECK_HOURS[] = {0, 6, 12, 18};

// A managed Mac: "Yes" on either enrollment line, or a server named. A
// profiles tool that fails cannot tell, so the guard treats that as managed.
const QString MANAGED_TEST = QStringLiteral(
    "/usr/bin/awk '/^[ \\t]*Enrolled via DEP:[ \\t]*Yes/ || /^[ \\t]*MDM enrollment:[ \\t]*Yes/ "
    "|| /MDM server/ { managed = 1 } END { exit !managed }'");

QStringList guard_head() {
    const QString target = service_target();
    return {
        QStringLiteral("#!/bin/sh"),
        QStringLiteral("# Stillwick's keep-blocked guard (%1).").arg(KEEP_BLOCKED_LABEL),
        QStringLiteral("#"),
        QStringLiteral("# launchd runs it as root at start-up and at 0:00, 6:00, 12:00 and 18:00."),
        QStringLiteral("# It puts back what macOS switched on again since the block: the hosts"),
        QStringLiteral(
            "# section and six settings of /Library/Preferences/com.apple.SoftwareUpdate."),
        QStringLiteral("# It changes nothing on a Mac that device management owns, and nothing"),
        QStringLiteral("# else anywhere. What it finds goes to %1.").arg(LOG_FILE),
        QStringLiteral("#"),
        QStringLiteral("# To remove it by hand:"),
        QStringLiteral("#   sudo launchctl bootout %1").arg(target),
        QStringLiteral("#   sudo rm %1").arg(KEEP_BLOCKED_PLIST),
        QStringLiteral("#   sudo rm %1").arg(quoted(KEEP_BLOCKED_SCRIPT)),
        QString(),
        // Nothing from whoever started it: only the system's own folders,
        // and no relative path that the working folder could answer.
        QStringLiteral("PATH=/usr/bin:/bin:/usr/sbin:/sbin"),
        QStringLiteral("export PATH"),
        QStringLiteral("umask 022"),
        QStringLiteral("cd / || exit 1"),
        QString(),
    };
}

QStringList guard_managed_check() {
    return {
        QStringLiteral("logged=0"),
        QStringLiteral("note() {"),
        QStringLiteral("    log_change %1 \"$1\"").arg(LOG_ACTOR_GUARD),
        QStringLiteral("    logged=1"),
        QStringLiteral("}"),
        QString(),
        QStringLiteral("# Device management owns updates on a managed Mac."),
        QStringLiteral(
            "if ! enrollment=$(/usr/bin/profiles status -type enrollment 2>/dev/null) ||"),
        QStringLiteral("    printf '%s\\n' \"$enrollment\" | ") + MANAGED_TEST +
            QStringLiteral("; then"),
        QStringLiteral("    note 'managed Mac (device management owns updates), nothing changed'"),
        QStringLiteral("    exit 0"),
        QStringLiteral("fi"),
        QString(),
    };
}

// One run at a time (run_lock.h): a run that finds another under way for
// the whole wait logs it and changes nothing; the next run tries again.
QStringList guard_lock() {
    QStringList lines = {QStringLiteral("# One run at a time, with Block and Unblock.")};
    lines << build_run_lock_lines() << QStringLiteral("run_lock") << QStringLiteral("case $? in")
          << QStringLiteral("0) ;;")
          << QStringLiteral("1) note 'another run was under way for the whole %1 seconds, nothing "
                            "changed'; exit 0 ;;")
                 .arg(RUN_LOCK_WAIT_SECONDS)
          << QStringLiteral(
                 "*) note 'the lock could not be made in %1, nothing changed'; exit 0 ;;")
                 .arg(RUN_LOCK_DIR)
          << QStringLiteral("esac") << QString();
    return lines;
}

// The hosts file brought to one current section exactly as Block does it,
// with the run's own time on the "# Added on" line; a dangling start is the
// user's to mend and stays as it is. The caches are flushed only when the
// file changed, so that a run that finds nothing touches nothing.
QStringList guard_hosts_step() {
    QStringList lines = {QStringLiteral("# The hosts section, current as Block writes it.")};
    lines << build_hosts_rule_lines();
    lines << build_hosts_update_lines(QStringLiteral("\"$(/bin/date '+%Y-%m-%d %H:%M:%S')\""))
          << QStringLiteral("case $hosts_was/$hosts_changed in") << QStringLiteral("current/*) ;;")
          << QStringLiteral("none/1) note 'drift: hosts section missing, restored' ;;")
          << QStringLiteral("outdated/1) note 'drift: hosts section out of date, restored' ;;")
          << QStringLiteral("dangling/*) note 'hosts section damaged (a start line has no end "
                            "line), left as it is' ;;")
          << QStringLiteral("*) note 'hosts file could not be read or changed, left as it is' ;;")
          << QStringLiteral("esac") << QStringLiteral("if [ \"$hosts_changed\" = 1 ]; then")
          << QStringLiteral("    /usr/bin/dscacheutil -flushcache")
          << QStringLiteral("    /usr/bin/killall -HUP mDNSResponder 2>/dev/null")
          << QStringLiteral("fi") << QString();
    return lines;
}

QStringList guard_settings_check() {
    QStringList lines = {
        QStringLiteral("# The six settings, as Block writes them."),
        QStringLiteral("prefs=/Library/Preferences/com.apple.SoftwareUpdate"),
        QStringLiteral("hold() { # key, type, value, what defaults read prints for it"),
        QStringLiteral(
            "    was=$(/usr/bin/defaults read \"$prefs\" \"$1\" 2>/dev/null) || was='not set'"),
        QStringLiteral("    [ \"$was\" = \"$4\" ] && return 0"),
        QStringLiteral("    if /usr/bin/defaults write \"$prefs\" \"$1\" \"$2\" \"$3\"; then"),
        QStringLiteral("        note \"drift: $1 was $was, set to $4\""),
        QStringLiteral("    else"),
        QStringLiteral("        note \"could not set $1 (was $was)\""),
        QStringLiteral("    fi"),
        QStringLiteral("}"),
    };
    for (const BlockedSetting &setting : guarded_settings())
        lines << QStringLiteral("hold %1 %2 %3 %4")
                     .arg(setting.key, setting.type, setting.value, setting.reads_as);
    lines << QString()
          << QStringLiteral("[ \"$logged\" = 1 ] || log_change %1 'checked: nothing drifted'")
                 .arg(LOG_ACTOR_GUARD)
          << QStringLiteral("exit 0");
    return lines;
}

// Whether anything of the guard is on the Mac, and its removal, which
// succeeds only when nothing is left. Leftovers of an install that was cut
// short go too: they are ours.
QStringList removal_functions() {
    const QString plist = quoted(KEEP_BLOCKED_PLIST);
    const QString script = quoted(KEEP_BLOCKED_SCRIPT);
    return {
        QStringLiteral("keep_blocked_present() {"),
        QStringLiteral("    [ -e %1 ] || [ -L %1 ] || [ -e %2 ] || [ -L %2 ] ||")
            .arg(plist, script),
        QStringLiteral("        /bin/launchctl print %1 >/dev/null 2>&1").arg(service_target()),
        QStringLiteral("}"),
        QStringLiteral("keep_blocked_remove() {"),
        QStringLiteral("    /bin/launchctl bootout %1 2>/dev/null").arg(service_target()),
        QStringLiteral(
            "    /bin/rm -f %1 %2 %3/.keep-blocked.sh.* /Library/LaunchDaemons/.%4.plist.*")
            .arg(plist, script, quoted(SUPPORT_DIR), KEEP_BLOCKED_LABEL),
        // The folder is shared with other files of ours; it goes only empty.
        QStringLiteral("    /bin/rmdir %1 2>/dev/null").arg(quoted(SUPPORT_DIR)),
        QStringLiteral("    ! keep_blocked_present"),
        QStringLiteral("}"),
    };
}

// Writes `text` to a new file beside `path`, gives it its owner and mode and
// moves it into place, so that a guard running meanwhile never reads a
// half-written file.
QStringList write_file_lines(const QString &path, const QString &mode, const QString &text,
                             const QString &end_word) {
    const QString folder = path.section(u'/', 0, -2);
    const QString name = path.section(u'/', -1);
    QString body = text;
    if (body.endsWith(u'\n'))
        body.chop(1);
    return {
        QStringLiteral("    new_file=$(/usr/bin/mktemp %1/.%2.XXXXXX) || return 1")
            .arg(quoted(folder), name),
        QStringLiteral(
            "    /bin/cat >\"$new_file\" <<'%1' || { /bin/rm -f \"$new_file\"; return 1; }")
            .arg(end_word),
        body,
        end_word,
        QStringLiteral(
            "    if ! { /usr/sbin/chown 0:0 \"$new_file\" && /bin/chmod %1 \"$new_file\" && "
            "/bin/mv -f \"$new_file\" %2; }; then")
            .arg(mode, quoted(path)),
        QStringLiteral("        /bin/rm -f \"$new_file\""),
        QStringLiteral("        return 1"),
        QStringLiteral("    fi"),
    };
}

} // namespace

QList<BlockedSetting> guarded_settings() {
    const QString off = QStringLiteral("false");
    const QString bool_type = QStringLiteral("-bool");
    const QString zero = QStringLiteral("0");
    return {
        {QStringLiteral("AutomaticCheckEnabled"), bool_type, off, zero},
        {QStringLiteral("AutomaticDownload"), bool_type, off, zero},
        {QStringLiteral("AutomaticallyInstallMacOSUpdates"), bool_type, off, zero},
        {QStringLiteral("CriticalUpdateInstall"), bool_type, off, zero},
        {QStringLiteral("ConfigDataInstall"), bool_type, off, zero},
        {QStringLiteral("ScheduleFrequency"), QStringLiteral("-int"), zero, zero},
    };
}

QString build_keep_blocked_script() {
    QStringList lines = guard_head();
    lines << build_trust_function_lines() << build_log_function_lines() << QString()
          << guard_managed_check() << guard_lock() << guard_hosts_step() << guard_settings_check();
    return lines.join(u'\n') + u'\n';
}

QString build_keep_blocked_plist() {
    QStringList lines = {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"),
        QStringLiteral("<plist version=\"1.0\">"),
        QStringLiteral("<dict>"),
        QStringLiteral("\t<key>Label</key>"),
        QStringLiteral("\t<string>%1</string>").arg(KEEP_BLOCKED_LABEL.toHtmlEscaped()),
        // Program alone, so that Login Items names the job after the script.
        QStringLiteral("\t<key>Program</key>"),
        QStringLiteral("\t<string>%1</string>").arg(KEEP_BLOCKED_SCRIPT.toHtmlEscaped()),
        QStringLiteral("\t<key>RunAtLoad</key>"),
        QStringLiteral("\t<true/>"),
        QStringLiteral("\t<key>StartCalendarInterval</key>"),
        QStringLiteral("\t<array>"),
    };
    for (int hour : CHECK_HOURS)
        lines << QStringLiteral("\t\t<dict>") << QStringLiteral("\t\t\t<key>Hour</key>")
              << QStringLiteral("\t\t\t<integer>%1</integer>").arg(hour)
              << QStringLiteral("\t\t\t<key>Minute</key>")
              << QStringLiteral("\t\t\t<integer>0</integer>") << QStringLiteral("\t\t</dict>");
    lines << QStringLiteral("\t</array>")
          << QStringLiteral("\t<key>AssociatedBundleIdentifiers</key>")
          << QStringLiteral("\t<array>")
          << QStringLiteral("\t\t<string>%1</string>").arg(APP_BUNDLE_ID.toHtmlEscaped())
          << QStringLiteral("\t</array>") << QStringLiteral("</dict>")
          << QStringLiteral("</plist>");
    return lines.join(u'\n') + u'\n';
}

QString keep_blocked_install_failure_sentence() {
    return QStringLiteral("The keep-blocked guard could not be installed and is not on this Mac, "
                          "so nothing will put the block back if macOS changes it: click Block "
                          "again with the box ticked to try once more.");
}

QString keep_blocked_removal_failure_sentence() {
    return QStringLiteral("The keep-blocked guard could not be removed and will go on blocking "
                          "updates at every start-up and every six hours: remove it by hand with "
                          "sudo launchctl bootout ") +
           service_target() + QStringLiteral(", then delete ") + KEEP_BLOCKED_PLIST +
           QStringLiteral(" and ") + KEEP_BLOCKED_SCRIPT + u'.';
}

QStringList build_keep_blocked_install_lines() {
    const QString target = service_target();
    QStringList lines = removal_functions();
    lines
        << QStringLiteral("keep_blocked_install() {")
        // launchd runs what lies in it as root.
        << QStringLiteral("    trusted_folder %1 || return 1").arg(quoted(SUPPORT_DIR))
        << write_file_lines(KEEP_BLOCKED_SCRIPT, QStringLiteral("0755"),
                            build_keep_blocked_script(), SCRIPT_END)
        << write_file_lines(KEEP_BLOCKED_PLIST, QStringLiteral("0644"), build_keep_blocked_plist(),
                            PLIST_END)
        << QStringLiteral("    /bin/launchctl enable %1 || return 1").arg(target)
        << QStringLiteral("    /bin/launchctl bootout %1 2>/dev/null").arg(target)
        << QStringLiteral("    /bin/launchctl bootstrap system %1 2>/dev/null && return 0")
               .arg(quoted(KEEP_BLOCKED_PLIST))
        // launchd may still be taking the old job down.
        << QStringLiteral("    /bin/sleep 1")
        << QStringLiteral("    /bin/launchctl bootstrap system %1").arg(quoted(KEEP_BLOCKED_PLIST))
        << QStringLiteral("}") << QStringLiteral("guard_failure=''")
        << QStringLiteral("if keep_blocked_install; then")
        << QStringLiteral("    log_change \"$actor\" 'keep-blocked: installed'")
        << QStringLiteral("else") << QStringLiteral("    keep_blocked_remove")
        << QStringLiteral("    guard_failure=") + quoted(keep_blocked_install_failure_sentence())
        << QStringLiteral("    log_change \"$actor\" 'keep-blocked: could not be installed'")
        << QStringLiteral("fi");
    return lines;
}

QStringList build_keep_blocked_removal_lines() {
    QStringList lines = removal_functions();
    lines << QStringLiteral("guard_failure=''") << QStringLiteral("if keep_blocked_present; then")
          << QStringLiteral("    if keep_blocked_remove; then")
          << QStringLiteral("        log_change \"$actor\" 'keep-blocked: removed'")
          << QStringLiteral("    else")
          << QStringLiteral("        guard_failure=") +
                 quoted(keep_blocked_removal_failure_sentence())
          << QStringLiteral("        log_change \"$actor\" 'keep-blocked: could not be removed'")
          << QStringLiteral("    fi") << QStringLiteral("fi");
    return lines;
}

} // namespace stillwick
