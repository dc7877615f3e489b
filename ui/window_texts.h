#pragma once

#include <QString>

namespace stillwick {

// Every text the window shows of its own, each made when it is asked for.
// First the fixed texts of the three actions. 32 is part of the wording, not
// a count of anything.
QString block_question_title();
QString block_question_text();
// The block question's one check box.
QString keep_blocked_check_text();
QString block_success_text();

QString unblock_question_title();
QString unblock_question_text();
QString unblock_success_text();

QString success_title();
QString error_title();
QString diagnostics_title();

QString busy_icon();
QString checking_badge();
QString loading_badge();
QString checking_status();
QString reading_status();
QString blocking_status();
QString unblocking_status();
QString diagnosing_status();
QString diagnosed_ok_status();
QString diagnosed_failed_status();

// "Failed:", an empty line, then the script's stderr as captured.
QString script_failure_text(const QString &stderr_text);

// An unblock that found its settings record damaged still succeeds, and do
// shell script hands on only the output of a script that succeeds: the
// sentence about the record comes there, and the success box carries it.
QString with_settings_record_note(const QString &text, const QString &out);

// The texts of the fifth action, which holds back the next major macOS
// with a configuration profile, or releases it again.
QString hold_majors_caption();
QString release_majors_caption();

QString hold_majors_title();
QString hold_majors_question_text();
QString hold_majors_managed_text();

QString release_majors_title();
QString release_majors_question_text();
QString release_majors_success_text();

// The file in the user's Downloads folder, named so it says what it is.
QString hold_majors_file_name();

// Where System Settings lists downloaded profiles.
QString profiles_settings_url();

QString checking_management_status();
QString releasing_majors_status();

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
