#include "hold_majors.h"

#include "change_log.h"
#include "shell_words.h"
#include "system_paths.h"
#include "trusted_folder.h"

#include <algorithm>

namespace stillwick {
namespace {

QString xml_escaped(const QString &text) {
    return text.toHtmlEscaped();
}

// Apple's own tools write UUIDs in upper case without braces.
QString uuid_text(const QUuid &uuid) {
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

QString key_line(int depth, const QString &key) {
    return QString(depth, u'\t') + QStringLiteral("<key>") + key + QStringLiteral("</key>");
}

QString string_line(int depth, const QString &text) {
    return QString(depth, u'\t') + QStringLiteral("<string>") + xml_escaped(text) +
           QStringLiteral("</string>");
}

QString integer_line(int depth, int value) {
    return QString(depth, u'\t') + QStringLiteral("<integer>%1</integer>").arg(value);
}

// As root, `profiles list` names the System profiles too, one
// "profileIdentifier: ID" line each. Only the whole identifier counts as
// ours, not one that merely begins with it.
QString installed_test() {
    QString pattern = HOLD_MAJORS_IDENTIFIER;
    pattern.replace(u'.', QStringLiteral("\\."));
    return QStringLiteral("/usr/bin/profiles list 2>/dev/null | /usr/bin/grep -Eq %1")
        .arg(quoted(QStringLiteral("profileIdentifier: ") + pattern +
                    QStringLiteral("[[:space:]]*$")));
}

} // namespace

QString hold_majors_payload_identifier() {
    return HOLD_MAJORS_IDENTIFIER + QStringLiteral(".applicationaccess");
}

QString build_hold_majors_profile(int days, const QUuid &profile_uuid, const QUuid &payload_uuid) {
    days = std::clamp(days, HOLD_MAJORS_MIN_DAYS, HOLD_MAJORS_MAX_DAYS);
    const QString display = QStringLiteral("Stillwick: Hold Major Upgrades");
    const QString description =
        QStringLiteral(
            "Hides each new major version of macOS from Software Update for %1 days after its "
            "release. Point and security updates of the macOS you have keep coming. macOS counts "
            "the days for each release on its own, so a major upgrade shows once its %1 days "
            "have passed. macOS 26 is the last version that honours this. To remove it: System "
            "Settings, General, Device Management (Privacy & Security, Profiles on macOS 13), "
            "select this profile and click the minus button; or click Release Major Upgrades in "
            "Stillwick.")
            .arg(days);
    QStringList lines = {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"),
        QStringLiteral("<plist version=\"1.0\">"),
        QStringLiteral("<dict>"),
        key_line(1, QStringLiteral("PayloadContent")),
        QStringLiteral("\t<array>"),
        QStringLiteral("\t\t<dict>"),
        key_line(3, QStringLiteral("PayloadDisplayName")),
        string_line(3, QStringLiteral("Major upgrade delay")),
        key_line(3, QStringLiteral("PayloadIdentifier")),
        string_line(3, hold_majors_payload_identifier()),
        key_line(3, QStringLiteral("PayloadType")),
        string_line(3, QStringLiteral("com.apple.applicationaccess")),
        key_line(3, QStringLiteral("PayloadUUID")),
        string_line(3, uuid_text(payload_uuid)),
        key_line(3, QStringLiteral("PayloadVersion")),
        integer_line(3, 1),
        key_line(3, QStringLiteral("enforcedSoftwareUpdateMajorOSDeferredInstallDelay")),
        integer_line(3, days),
        key_line(3, QStringLiteral("forceDelayedMajorSoftwareUpdates")),
        QStringLiteral("\t\t\t<true/>"),
        QStringLiteral("\t\t</dict>"),
        QStringLiteral("\t</array>"),
        key_line(1, QStringLiteral("PayloadDescription")),
        string_line(1, description),
        key_line(1, QStringLiteral("PayloadDisplayName")),
        string_line(1, display),
        key_line(1, QStringLiteral("PayloadIdentifier")),
        string_line(1, HOLD_MAJORS_IDENTIFIER),
        // Without it, installs by hand have failed on macOS 26.1.
        key_line(1, QStringLiteral("PayloadScope")),
        string_line(1, QStringLiteral("System")),
        key_line(1, QStringLiteral("PayloadType")),
        string_line(1, QStringLiteral("Configuration")),
        key_line(1, QStringLiteral("PayloadUUID")),
        string_line(1, uuid_text(profile_uuid)),
        key_line(1, QStringLiteral("PayloadVersion")),
        integer_line(1, 1),
        QStringLiteral("</dict>"),
        QStringLiteral("</plist>"),
    };
    return lines.join(u'\n') + u'\n';
}

QString hold_majors_removal_failure_sentence() {
    return QStringLiteral("The profile that holds back major upgrades (") + HOLD_MAJORS_IDENTIFIER +
           QStringLiteral(") could not be removed; remove it in System Settings, General, "
                          "Device Management.");
}

QStringList build_hold_majors_removal_lines() {
    const QString identifier = quoted(HOLD_MAJORS_IDENTIFIER);
    return {
        QStringLiteral("hold_failure=''"),
        // Unblock runs this on every Mac; one without the profile has
        // nothing to remove and nothing to log.
        QStringLiteral("if %1; then").arg(installed_test()),
        QStringLiteral("    if /usr/bin/profiles remove -identifier %1 >/dev/null 2>&1 && ! %2; "
                       "then")
            .arg(identifier, installed_test()),
        QStringLiteral("        log_change \"$actor\" 'hold-majors: removed'"),
        QStringLiteral("    else"),
        QStringLiteral("        hold_failure=") + quoted(hold_majors_removal_failure_sentence()),
        QStringLiteral("    fi"),
        QStringLiteral("fi"),
    };
}

QStringList build_unblock_hold_majors_lines() {
    return build_hold_majors_removal_lines()
           << QStringLiteral("[ -z \"$hold_failure\" ] || "
                             "guard_failure=\"${guard_failure:+$guard_failure }$hold_failure\"");
}

QString build_release_majors_script(UserId uid) {
    QStringList lines;
    lines << build_window_actor_line(uid) << build_trust_function_lines()
          << build_log_function_lines() << build_hold_majors_removal_lines()
          << QStringLiteral("if [ -z \"$hold_failure\" ]; then echo 'DONE'; else printf '%s\\n' "
                            "\"$hold_failure\" >&2; exit 1; fi");
    return lines.join(u'\n');
}

CommandResult do_release_majors(CommandRunner &runner, UserId uid) {
    return runner.run_as_root(build_release_majors_script(uid).trimmed());
}

} // namespace stillwick
