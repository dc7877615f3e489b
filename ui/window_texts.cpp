#include "window_texts.h"

#include "root_sentences.h"
#include "stillwick_version.h"

#include <QStringList>

namespace stillwick {

QString block_question_title() {
    return QStringLiteral("Block OTA Updates");
}

QString block_question_text() {
    return QStringLiteral("This will:\n"
                          "\n"
                          "\u2022 Block 32 Apple OTA domains\n"
                          "\u2022 Disable update daemons\n"
                          "\u2022 Clear update cache\n"
                          "\u2022 Hide updates from Settings\n"
                          "\u2022 Redirect catalog to localhost\n"
                          "\n"
                          "Enter your admin password when prompted.\n"
                          "\n"
                          "Continue?");
}

QString keep_blocked_check_text() {
    return QStringLiteral(
        "Keep updates blocked: check again at every start-up and every six hours");
}

QString block_success_text() {
    return QStringLiteral("\u2705 OTA updates are now BLOCKED!\n"
                          "\n"
                          "\u2022 32 domains blocked\n"
                          "\u2022 Cache cleared\n"
                          "\u2022 Settings won't show updates");
}

QString unblock_question_title() {
    return QStringLiteral("Unblock OTA Updates");
}

QString unblock_question_text() {
    return QStringLiteral("This will restore OTA updates:\n"
                          "\n"
                          "\u2022 Remove domain blocks\n"
                          "\u2022 Re-enable update daemons\n"
                          "\u2022 Restore Apple catalog\n"
                          "\n"
                          "Enter your admin password when prompted.\n"
                          "\n"
                          "Continue?");
}

QString unblock_success_text() {
    return QStringLiteral("\u2705 OTA updates are now UNBLOCKED!\n"
                          "\n"
                          "Your Mac can receive updates again.");
}

QString success_title() {
    return QStringLiteral("Success");
}

QString error_title() {
    return QStringLiteral("Error");
}

QString diagnostics_title() {
    return QStringLiteral("Diagnostics");
}

QString busy_icon() {
    return QStringLiteral("\u23f3");
}

QString checking_badge() {
    return QStringLiteral("  CHECKING  ");
}

QString loading_badge() {
    return QStringLiteral("  LOADING\u2026  ");
}

QString checking_status() {
    return QStringLiteral("Checking OTA status\u2026");
}

QString reading_status() {
    return QStringLiteral("Reading system info\u2026");
}

QString blocking_status() {
    return QStringLiteral("Blocking OTA updates\u2026 (enter password)");
}

QString unblocking_status() {
    return QStringLiteral("Unblocking OTA\u2026 (enter password)");
}

QString diagnosing_status() {
    return QStringLiteral("Running diagnostics\u2026");
}

QString diagnosed_ok_status() {
    return QStringLiteral("Diagnostics complete") + QStringLiteral(" \u2014 All OK");
}

QString diagnosed_failed_status() {
    return QStringLiteral("Diagnostics complete") + QStringLiteral(" \u2014 See results");
}

QString hold_majors_caption() {
    return QStringLiteral("Hold Major Upgrades");
}

QString release_majors_caption() {
    return QStringLiteral("Release Major Upgrades");
}

QString hold_majors_title() {
    return QStringLiteral("Hold Major Upgrades");
}

QString hold_majors_question_text() {
    return QStringLiteral(
        "This will hold back the next major macOS, while the point and security updates of the "
        "macOS you have keep coming:\n"
        "\n"
        "\u2022 A configuration profile is saved to your Downloads folder and opened\n"
        "\u2022 System Settings opens, where you install it with your password\n"
        "\u2022 Each new major release stays hidden for 90 days after it comes out, then it shows "
        "(90 days is the longest macOS allows)\n"
        "\n"
        "macOS 26 is the last version that honours the profile: a Mac on 26 can still hold back "
        "27, "
        "a Mac on 27 can no longer hold back anything.\n"
        "\n"
        "Continue?");
}

QString hold_majors_managed_text() {
    return QStringLiteral(
        "Device management owns updates on this Mac, so only its administrator can "
        "hold back major upgrades here.\n"
        "\n"
        "Nothing was changed.");
}

QString release_majors_title() {
    return QStringLiteral("Release Major Upgrades");
}

QString release_majors_question_text() {
    return QStringLiteral("This will remove the profile that holds back major upgrades:\n"
                          "\n"
                          "\u2022 The next major macOS shows in Software Update again\n"
                          "\u2022 Point and security updates go on as before\n"
                          "\n"
                          "Enter your admin password when prompted.\n"
                          "\n"
                          "Continue?");
}

QString release_majors_success_text() {
    return QStringLiteral("\u2705 Major upgrades are no longer held back.\n"
                          "\n"
                          "Software Update offers the next major macOS again.");
}

QString hold_majors_file_name() {
    return QStringLiteral("Stillwick Hold Major Upgrades.mobileconfig");
}

QString profiles_settings_url() {
    return QStringLiteral("x-apple.systempreferences:com.apple.Profiles-Settings.extension");
}

QString checking_management_status() {
    return QStringLiteral("Checking device management\u2026");
}

QString releasing_majors_status() {
    return QStringLiteral("Releasing major upgrades\u2026 (enter password)");
}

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
