#include "window_texts.h"

#include "root_sentences.h"
#include "stillwick_version.h"

#include <QStringList>

namespace stillwick {

QString window_title() {
    return QStringLiteral("Stillwick - Block OTA T2/BridgeOS - macOS Tool - By Tavrolin");
}

QString heading_text() {
    return QStringLiteral("Stillwick - Block macOS OTA Updates By Tavrolin - Version ") +
           QLatin1String(STILLWICK_VERSION);
}

QString subtitle_text() {
    return QStringLiteral("Block OTA  \u00b7  T2 / BridgeOS  \u00b7  macOS");
}

QString system_info_heading() {
    return QStringLiteral("SYSTEM INFO");
}

QString footer_text() {
    return QStringLiteral("stillwick.app");
}

QString loading_value() {
    return QStringLiteral("Loading\u2026");
}

QString checking_value() {
    return QStringLiteral("Checking\u2026");
}

QString refresh_caption() {
    return QStringLiteral("Read System Info");
}

QString block_caption() {
    return QStringLiteral("Block OTA");
}

QString unblock_caption() {
    return QStringLiteral("Unblock OTA");
}

QString diagnose_caption() {
    return QStringLiteral("Diagnose");
}

QString script_failure_text(const QString &stderr_text) {
    return QStringLiteral("Failed:\n\n") +
           (stderr_text.isEmpty() ? QStringLiteral("Cancelled or failed.") : stderr_text);
}

QString with_settings_record_note(const QString &text, const QString &out) {
    const QString note = settings_record_damaged_sentence();
    return out.contains(note) ? text + QStringLiteral("\n\n") + note : text;
}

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
