#include "hold_majors.h"

#include "system_paths.h"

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

} // namespace stillwick
