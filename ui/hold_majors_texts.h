#pragma once

#include <QString>

namespace stillwick {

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

} // namespace stillwick
