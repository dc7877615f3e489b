#pragma once

#include <QString>

namespace stillwick {

// Every text the window shows of its own: the layout's, then the actions'.
// The fixed texts of the three actions. 32 is part of the wording, not a
// count of anything.
inline const QString BLOCK_QUESTION_TITLE = QStringLiteral("Block OTA Updates");
inline const QString BLOCK_QUESTION_TEXT =
    QStringLiteral("This will:\n"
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
// The block question's one check box.
inline const QString KEEP_BLOCKED_CHECK_TEXT =
    QStringLiteral("Keep updates blocked: check again at every start-up and every six hours");
inline const QString BLOCK_SUCCESS_TEXT = QStringLiteral("\u2705 OTA updates are now BLOCKED!\n"
                                                         "\n"
                                                         "\u2022 32 domains blocked\n"
                                                         "\u2022 Cache cleared\n"
                                                         "\u2022 Settings won't show updates");

inline const QString UNBLOCK_QUESTION_TITLE = QStringLiteral("Unblock OTA Updates");
inline const QString UNBLOCK_QUESTION_TEXT =
    QStringLiteral("This will restore OTA updates:\n"
                   "\n"
                   "\u2022 Remove domain blocks\n"
                   "\u2022 Re-enable update daemons\n"
                   "\u2022 Restore Apple catalog\n"
                   "\n"
                   "Enter your admin password when prompted.\n"
                   "\n"
                   "Continue?");
inline const QString UNBLOCK_SUCCESS_TEXT = QStringLiteral("\u2705 OTA updates are now UNBLOCKED!\n"
                                                           "\n"
                                                           "Your Mac can receive updates again.");

inline const QString SUCCESS_TITLE = QStringLiteral("Success");
inline const QString ERROR_TITLE = QStringLiteral("Error");
inline const QString DIAGNOSTICS_TITLE = QStringLiteral("Diagnostics");

inline const QString BUSY_ICON = QStringLiteral("\u23f3");
inline const QString CHECKING_BADGE = QStringLiteral("  CHECKING  ");
inline const QString LOADING_BADGE = QStringLiteral("  LOADING\u2026  ");
inline const QString CHECKING_STATUS = QStringLiteral("Checking OTA status\u2026");
inline const QString READING_STATUS = QStringLiteral("Reading system info\u2026");
inline const QString BLOCKING_STATUS =
    QStringLiteral("Blocking OTA updates\u2026 (enter password)");
inline const QString UNBLOCKING_STATUS = QStringLiteral("Unblocking OTA\u2026 (enter password)");
inline const QString DIAGNOSING_STATUS = QStringLiteral("Running diagnostics\u2026");
inline const QString DIAGNOSED_OK_STATUS =
    QStringLiteral("Diagnostics complete") + QStringLiteral(" \u2014 All OK");
inline const QString DIAGNOSED_FAILED_STATUS =
    QStringLiteral("Diagnostics complete") + QStringLiteral(" \u2014 See results");

// "Failed:", an empty line, then the script's stderr as captured.
QString script_failure_text(const QString &stderr_text);

// An unblock that found its settings record damaged still succeeds, and do
// shell script hands on only the output of a script that succeeds: the
// sentence about the record comes there, and the success box carries it.
QString with_settings_record_note(const QString &text, const QString &out);

// The texts of the fifth action, which holds back the next major macOS
// with a configuration profile, or releases it again.
inline const QString HOLD_MAJORS_CAPTION = QStringLiteral("Hold Major Upgrades");
inline const QString RELEASE_MAJORS_CAPTION = QStringLiteral("Release Major Upgrades");

inline const QString HOLD_MAJORS_TITLE = QStringLiteral("Hold Major Upgrades");
inline const QString HOLD_MAJORS_QUESTION_TEXT = QStringLiteral(
    "This will hold back the next major macOS, while the point and security updates of the "
    "macOS you have keep coming:\n"
    "\n"
    "\u2022 A configuration profile is saved to your Downloads folder and opened\n"
    "\u2022 System Settings opens, where you install it with your password\n"
    "\u2022 Each new major release stays hidden for 90 days after it comes out, then it shows "
    "(90 days is the longest macOS allows)\n"
    "\n"
    "macOS 26 is the last version that honours the profile: a Mac on 26 can still hold back 27, "
    "a Mac on 27 can no longer hold back anything.\n"
    "\n"
    "Continue?");
inline const QString HOLD_MAJORS_MANAGED_TEXT =
    QStringLiteral("Device management owns updates on this Mac, so only its administrator can "
                   "hold back major upgrades here.\n"
                   "\n"
                   "Nothing was changed.");

inline const QString RELEASE_MAJORS_TITLE = QStringLiteral("Release Major Upgrades");
inline const QString RELEASE_MAJORS_QUESTION_TEXT =
    QStringLiteral("This will remove the profile that holds back major upgrades:\n"
                   "\n"
                   "\u2022 The next major macOS shows in Software Update again\n"
                   "\u2022 Point and security updates go on as before\n"
                   "\n"
                   "Enter your admin password when prompted.\n"
                   "\n"
                   "Continue?");
inline const QString RELEASE_MAJORS_SUCCESS_TEXT =
    QStringLiteral("\u2705 Major upgrades are no longer held back.\n"
                   "\n"
                   "Software Update offers the next major macOS again.");

// The file in the user's Downloads folder, named so it says what it is.
inline const QString HOLD_MAJORS_FILE_NAME =
    QStringLiteral("Stillwick Hold Major Upgrades.mobileconfig");

// Where System Settings lists downloaded profiles.
inline const QString PROFILES_SETTINGS_URL =
    QStringLiteral("x-apple.systempreferences:com.apple.Profiles-Settings.extension");

inline const QString CHECKING_MANAGEMENT_STATUS =
    QStringLiteral("Checking device management\u2026");
inline const QString RELEASING_MAJORS_STATUS =
    QStringLiteral("Releasing major upgrades\u2026 (enter password)");

// What to click in System Settings: the pane moved in macOS 15.
QString hold_majors_install_status(const QString &os_version);

// The error box's reason when the profile could not be saved.
QString hold_majors_write_failure(const QString &path, const QString &reason);

// What the window shows before its first refresh, and never changes.
QString window_title();
QString heading_text();
QString subtitle_text();
QString system_info_heading();
QString footer_text();
QString loading_value();
QString checking_value();
QString refresh_caption();
QString block_caption();
QString unblock_caption();
QString diagnose_caption();

} // namespace stillwick
