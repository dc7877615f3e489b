#include "hold_majors_texts.h"

#include <QStringList>

namespace stillwick {

QString hold_majors_install_status(const QString &os_version) {
    bool known = false;
    const int major = os_version.section(u'.', 0, 0).toInt(&known);
    const QString pane = known && major < 15 ? QStringLiteral("Privacy & Security \u203a Profiles")
                                             : QStringLiteral("General \u203a Device Management");
    return QStringLiteral("In System Settings \u203a ") + pane +
           QStringLiteral(", double-click the Stillwick profile, then Install");
}

QString hold_majors_write_failure(const QString &path, const QString &reason) {
    return QStringLiteral("The profile could not be saved to ") + path + QStringLiteral(": ") +
           reason;
}

} // namespace stillwick
