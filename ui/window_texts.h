#pragma once

#include "presentation.h"

#include <QCoreApplication>
#include <QString>

namespace stillwick {

// The context of every text the window owns. Each text is a function, so
// that it is looked up in the language installed when it is shown, never
// before a translator could load. Padding, emoji, bullets and paths stay
// outside the translated texts.
class WindowTexts {
    Q_DECLARE_TR_FUNCTIONS(WindowTexts)
};

// What the window shows before its first refresh.
QString window_title();
QString heading_text();
QString subtitle_text();
QString system_info_heading();
QString footer_text();
QString loading_value();
QString checking_value();

// The five buttons' captions; the fifth releases what it holds.
QString refresh_caption();
QString block_caption();
QString unblock_caption();
QString diagnose_caption();
QString hold_majors_caption();
QString release_majors_caption();

// The badge while the window waits, with its padding.
QString checking_badge();
QString loading_badge();

// The status bar's icon while the window works.
QString busy_icon();

// What a screen reader says in place of a picture or an emoji: the status
// bar's icon for each verdict, while the window works and once it is done,
// and the card's drawing of a Mac.
QString verdict_icon_name(Verdict verdict);
QString busy_icon_name();
QString done_icon_name();
QString mac_drawing_name();

// A fact as a screen reader reads it: the row's name, then its value.
QString spoken_fact(const QString &row_name, const QString &value);

// The status bar while the window works, and after Diagnose.
QString checking_status();
QString reading_status();
QString blocking_status();
QString unblocking_status();
QString diagnosing_status();
QString diagnosed_ok_status();
QString diagnosed_failed_status();
QString checking_management_status();
QString releasing_majors_status();

// The boxes' titles.
QString success_title();
QString error_title();
QString diagnostics_title();

// The fixed texts of the three actions. 32 is part of the wording, not a
// count of anything.
QString block_question_title();
QString block_question_text();
// The block question's one check box.
QString keep_blocked_check_text();
QString block_success_text();
QString unblock_question_title();
QString unblock_question_text();
QString unblock_success_text();

// "Failed:", an empty line, then the script's error output, each line the
// root file says of its own in the window's language.
QString script_failure_text(const QString &stderr_text);

// A run that succeeds may still have told the user something of the
// settings record (found damaged, not recorded, moved aside), and do shell
// script hands on only the output of a script that succeeds: the sentences
// come there, and the success box carries each, in the window's language.
QString with_settings_record_note(const QString &text, const QString &out);

// The texts of the fifth action, which holds back the next major macOS
// with a configuration profile, or releases it again.
QString hold_majors_title();
QString hold_majors_question_text();
QString hold_majors_managed_text();
QString release_majors_title();
QString release_majors_question_text();
QString release_majors_success_text();

// The file in the user's Downloads folder, named so it says what it is. It
// stays English: admins and their documentation refer to it by name.
QString hold_majors_file_name();

// Where System Settings lists downloaded profiles.
QString profiles_settings_url();

// What to click in System Settings: the pane moved in macOS 15.
QString hold_majors_install_status(const QString &os_version);

// The error box's reason when the profile could not be saved.
QString hold_majors_write_failure(const QString &path, const QString &reason);

} // namespace stillwick
