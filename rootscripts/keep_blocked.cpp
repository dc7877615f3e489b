#include "keep_blocked.h"

#include "system_paths.h"

#include <QStringList>

namespace stillwick {
namespace {

// launchd's hours for the checks: with StartCalendarInterval, a time missed
// while the Mac slept runs at wake, which StartInterval does not do.
const int CHECK_HOURS[] = {0, 6, 12, 18};

} // namespace

QString build_keep_blocked_plist() {
    QStringList lines = {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"),
        QStringLiteral("<plist version=\"1.0\">"),
        QStringLiteral("<dict>"),
        QStringLiteral("\t<key>Label</key>"),
        QStringLiteral("\t<string>%1</string>").arg(KEEP_BLOCKED_LABEL.toHtmlEscaped()),
        // Program as well as the arguments, so that Login Items names the
        // job after the script.
        QStringLiteral("\t<key>Program</key>"),
        QStringLiteral("\t<string>%1</string>").arg(KEEP_BLOCKED_SCRIPT.toHtmlEscaped()),
        QStringLiteral("\t<key>ProgramArguments</key>"),
        QStringLiteral("\t<array>"),
        QStringLiteral("\t\t<string>%1</string>").arg(KEEP_BLOCKED_SCRIPT.toHtmlEscaped()),
        QStringLiteral("\t\t<string>keep-blocked</string>"),
        QStringLiteral("\t</array>"),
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

} // namespace stillwick
