#include "window_texts.h"

#include "presentation.h"
#include "root_messages.h"
#include "root_sentences.h"
#include "stillwick_version.h"
#include "system_settings_names.h"

#include <QRegularExpression>
#include <QStringList>

namespace stillwick {
namespace {

// A box's text: paragraphs with an empty line between them.
QString paragraphs(const QStringList &parts) {
    return parts.join(QStringLiteral("\n\n"));
}

// A list in a box, one item a line; the bullet is layout, not wording.
QString bullets(const QStringList &items) {
    QStringList lines;
    for (const QString &item : items)
        lines << QStringLiteral("\u2022 ") + item;
    return lines.join(u'\n');
}

// A box's happy first line; the mark is not wording.
QString done_line(const QString &text) {
    return QStringLiteral("\u2705 ") + text;
}

// The badge's padding is layout, not wording.
QString padded_badge(const QString &text) {
    return QStringLiteral("  %1  ").arg(text);
}

QString enter_password() {
    //: The last lines of a question before the Mac asks for the password.
    return WindowTexts::tr("Enter your admin password when prompted.");
}

QString continue_question() {
    //: A question box's last line; Yes and No answer it.
    return WindowTexts::tr("Continue?");
}

// "General › Device Management": where System Settings shows a profile.
QString pane_path(const QString &section, const QString &pane) {
    return QStringLiteral("%1 \u203a %2").arg(section, pane);
}

} // namespace

QString window_title() {
    //: The window's title bar; product and author names stay as written.
    return WindowTexts::tr("Stillwick - Block OTA T2/BridgeOS - macOS Tool - By Tavrolin");
}

QString heading_text() {
    //: The heading at the top of the window; %1 is the version, 1.0.0. Product and author names
    //: stay as written.
    return WindowTexts::tr("Stillwick - Block macOS OTA Updates By Tavrolin - Version %1")
        .arg(QLatin1String(STILLWICK_VERSION));
}

QString subtitle_text() {
    //: The line under the heading: what the tool blocks, on which Macs. The wide gaps are part
    //: of its look.
    return WindowTexts::tr("Block OTA  \u00b7  T2 / BridgeOS  \u00b7  macOS");
}

QString system_info_heading() {
    //: The card's heading, in capitals where the script has them.
    return WindowTexts::tr("SYSTEM INFO");
}

// A domain name, the same in every language.
QString footer_text() {
    return QStringLiteral("stillwick.app");
}

QString loading_value() {
    //: A row's value while the Mac is being read.
    return WindowTexts::tr("Loading\u2026");
}

QString checking_value() {
    //: A status row's value while the Mac is being read.
    return WindowTexts::tr("Checking\u2026");
}

QString refresh_caption() {
    //: A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).
    return WindowTexts::tr("Read System Info");
}

QString block_caption() {
    //: A button, 200 pixels wide at 13 points bold. The texts that name this button say it as
    //: the Presentation text "Block" does; keep the two alike.
    return WindowTexts::tr("Block OTA");
}

QString unblock_caption() {
    //: A button, 200 pixels wide at 13 points bold. The texts that name this button say it as
    //: the Presentation text "Unblock" does; keep the two alike.
    return WindowTexts::tr("Unblock OTA");
}

QString diagnose_caption() {
    //: A button, 200 pixels wide at 13 points bold.
    return WindowTexts::tr("Diagnose");
}

QString hold_majors_caption() {
    //: A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).
    return WindowTexts::tr("Hold Major Upgrades");
}

QString release_majors_caption() {
    //: A button, 200 pixels wide at 13 points bold: keep it short (about 22 characters).
    return WindowTexts::tr("Release Major Upgrades");
}

QString busy_icon() {
    return QStringLiteral("\u23f3");
}

QString verdict_icon_name(Verdict verdict) {
    switch (verdict) {
    case Verdict::Blocked:
        //: Read by a screen reader in place of the status bar's green check mark: the block
        //: holds.
        return WindowTexts::tr("Blocked");
    case Verdict::Partial:
        //: Read by a screen reader in place of the status bar's warning sign.
        return WindowTexts::tr("Partially blocked");
    case Verdict::MajorsHeld:
        //: Read by a screen reader in place of the status bar's check mark while a profile holds
        //: back the next major macOS.
        return WindowTexts::tr("Major upgrades held back");
    case Verdict::NotBlocked:
        break;
    }
    //: Read by a screen reader in place of the status bar's red cross: updates can come.
    return WindowTexts::tr("Not blocked");
}

QString busy_icon_name() {
    //: Read by a screen reader in place of the status bar's hourglass while the window works.
    return WindowTexts::tr("Working");
}

QString done_icon_name() {
    //: Read by a screen reader in place of the status bar's hourglass once the work is done
    //: and the status bar says how it ended.
    return WindowTexts::tr("Done");
}

QString mac_drawing_name() {
    //: Read by a screen reader for the drawing of a Mac in the window's card; it shows no state.
    return WindowTexts::tr("Picture of a Mac");
}

QString spoken_fact(const QString &row_name, const QString &value) {
    //: A row as a screen reader reads it: %1 is the row's name (MODEL), %2 its value. Use the
    //: punctuation this language puts between a label and its value.
    return WindowTexts::tr("%1: %2").arg(row_name, value);
}

QString checking_badge() {
    //: The badge while the first refresh runs. Short: the badge has little room.
    return padded_badge(WindowTexts::tr("CHECKING"));
}

QString loading_badge() {
    //: The badge while the window reads the Mac again. Short: the badge has little room.
    return padded_badge(WindowTexts::tr("LOADING\u2026"));
}

QString checking_status() {
    //: The status bar while the first refresh runs.
    return WindowTexts::tr("Checking OTA status\u2026");
}

QString reading_status() {
    //: The status bar while the window reads the Mac again.
    return WindowTexts::tr("Reading system info\u2026");
}

QString blocking_status() {
    //: The status bar while the block runs; the Mac asks for a password meanwhile.
    return WindowTexts::tr("Blocking OTA updates\u2026 (enter password)");
}

QString unblocking_status() {
    //: The status bar while the unblock runs; the Mac asks for a password meanwhile.
    return WindowTexts::tr("Unblocking OTA\u2026 (enter password)");
}

QString diagnosing_status() {
    //: The status bar while Diagnose runs.
    return WindowTexts::tr("Running diagnostics\u2026");
}

QString diagnosed_ok_status() {
    //: The status bar after Diagnose, when every check passed.
    return WindowTexts::tr("Diagnostics complete \u2014 All OK");
}

QString diagnosed_failed_status() {
    //: The status bar after Diagnose, when a check failed; the box showed which.
    return WindowTexts::tr("Diagnostics complete \u2014 See results");
}

QString checking_management_status() {
    //: The status bar while the window asks macOS whether device management owns the Mac.
    return WindowTexts::tr("Checking device management\u2026");
}

QString releasing_majors_status() {
    //: The status bar while the profile is removed; the Mac asks for a password meanwhile.
    return WindowTexts::tr("Releasing major upgrades\u2026 (enter password)");
}

QString success_title() {
    //: A box's title.
    return WindowTexts::tr("Success");
}

QString error_title() {
    //: A box's title.
    return WindowTexts::tr("Error");
}

QString diagnostics_title() {
    //: The title of the box that Diagnose shows.
    return WindowTexts::tr("Diagnostics");
}

QString block_question_title() {
    //: The title of the question before the block.
    return WindowTexts::tr("Block OTA Updates");
}

QString block_question_text() {
    return paragraphs({
        //: The question before the block: the line above its list.
        WindowTexts::tr("This will:"),
        bullets({
            //: An item of the list of what the block does. 32 is part of the wording: the
            //: block has 32 domains.
            WindowTexts::tr("Block 32 Apple OTA domains"),
            //: An item of the list of what the block does: macOS's update services.
            WindowTexts::tr("Disable update daemons"),
            //: An item of the list of what the block does.
            WindowTexts::tr("Clear update cache"),
            //: An item of the list of what the block does: System Settings shows no update.
            WindowTexts::tr("Hide updates from Settings"),
            //: An item of the list of what the block does: the update catalogue's address.
            WindowTexts::tr("Redirect catalog to localhost"),
        }),
        enter_password(),
        continue_question(),
    });
}

QString keep_blocked_check_text() {
    //: The check box under the block question: a guard that puts the block back.
    return WindowTexts::tr("Keep updates blocked: check again at every start-up and every six "
                           "hours");
}

QString block_success_text() {
    return paragraphs({
        //: The first line of the box after a block that held.
        done_line(WindowTexts::tr("OTA updates are now BLOCKED!")),
        bullets({
            //: An item of the list of what the block did. 32 is part of the wording.
            WindowTexts::tr("32 domains blocked"),
            //: An item of the list of what the block did.
            WindowTexts::tr("Cache cleared"),
            //: An item of the list of what the block did: System Settings shows no update.
            WindowTexts::tr("Settings won't show updates"),
        }),
    });
}

QString unblock_question_title() {
    //: The title of the question before the unblock.
    return WindowTexts::tr("Unblock OTA Updates");
}

QString unblock_question_text() {
    return paragraphs({
        //: The question before the unblock: the line above its list.
        WindowTexts::tr("This will restore OTA updates:"),
        bullets({
            //: An item of the list of what the unblock does.
            WindowTexts::tr("Remove domain blocks"),
            //: An item of the list of what the unblock does: macOS's update services.
            WindowTexts::tr("Re-enable update daemons"),
            //: An item of the list of what the unblock does: the update catalogue's address.
            WindowTexts::tr("Restore Apple catalog"),
        }),
        enter_password(),
        continue_question(),
    });
}

QString unblock_success_text() {
    return paragraphs({
        //: The first line of the box after an unblock.
        done_line(WindowTexts::tr("OTA updates are now UNBLOCKED!")),
        //: The box after an unblock.
        WindowTexts::tr("Your Mac can receive updates again."),
    });
}

QString script_failure_text(const QString &stderr_text) {
    return paragraphs({
        //: The first line of the Error box; what went wrong follows below it.
        WindowTexts::tr("Failed:"),
        stderr_text.isEmpty()
            //: The Error box when the script said nothing: the password prompt was
            //: cancelled, or the script could not start.
            ? WindowTexts::tr("Cancelled or failed.")
            : translated_root_output(stderr_text),
    });
}

QString with_settings_record_note(const QString &text, const QString &out) {
    // osascript hands on a script's lines joined with carriage returns.
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n]"));
    QStringList parts = {text};
    for (const QString &line : out.split(breaks, Qt::SkipEmptyParts)) {
        for (const RootSentence &sentence : root_sentences()) {
            const QString shown = root_sentence_text(sentence.id);
            if (line == sentence.text && !parts.contains(shown))
                parts << shown;
        }
    }
    return paragraphs(parts);
}

QString hold_majors_title() {
    //: The title of the question before the hold; the same words as its button.
    return WindowTexts::tr("Hold Major Upgrades");
}

QString hold_majors_question_text() {
    return paragraphs({
        //: The question before the hold: the line above its list.
        WindowTexts::tr("This will hold back the next major macOS, while the point and security "
                        "updates of the macOS you have keep coming:"),
        bullets({
            //: An item of the list of what the hold does.
            WindowTexts::tr("A configuration profile is saved to your Downloads folder and "
                            "opened"),
            //: An item of the list of what the hold does; %1 is System Settings as the Mac
            //: names it.
            WindowTexts::tr("%1 opens, where you install it with your password")
                .arg(system_settings_name()),
            //: An item of the list of what the hold does. 90 is part of the wording.
            WindowTexts::tr("Each new major release stays hidden for 90 days after it comes out, "
                            "then it shows (90 days is the longest macOS allows)"),
        }),
        //: A paragraph of the question before the hold; 26 and 27 are macOS versions.
        WindowTexts::tr("macOS 26 is the last version that honours the profile: a Mac on 26 can "
                        "still hold back 27, a Mac on 27 can no longer hold back anything."),
        continue_question(),
    });
}

QString hold_majors_managed_text() {
    return paragraphs({
        //: The box when device management owns the Mac's updates.
        WindowTexts::tr("Device management owns updates on this Mac, so only its administrator "
                        "can hold back major upgrades here."),
        //: The box when device management owns the Mac's updates.
        WindowTexts::tr("Nothing was changed."),
    });
}

QString release_majors_title() {
    //: The title of the question before the release; the same words as its button.
    return WindowTexts::tr("Release Major Upgrades");
}

QString release_majors_question_text() {
    return paragraphs({
        //: The question before the release: the line above its list.
        WindowTexts::tr("This will remove the profile that holds back major upgrades:"),
        bullets({
            //: An item of the list of what the release does; %1 is System Settings' Software
            //: Update as the Mac names it.
            WindowTexts::tr("The next major macOS shows in %1 again")
                .arg(software_update_pane_name()),
            //: An item of the list of what the release does.
            WindowTexts::tr("Point and security updates go on as before"),
        }),
        enter_password(),
        continue_question(),
    });
}

QString release_majors_success_text() {
    return paragraphs({
        //: The first line of the box after the release.
        done_line(WindowTexts::tr("Major upgrades are no longer held back.")),
        //: The box after the release; %1 is System Settings' Software Update as the Mac names
        //: it.
        WindowTexts::tr("%1 offers the next major macOS again.").arg(software_update_pane_name()),
    });
}

QString hold_majors_file_name() {
    return QStringLiteral("Stillwick Hold Major Upgrades.mobileconfig");
}

QString profiles_settings_url() {
    return QStringLiteral("x-apple.systempreferences:com.apple.Profiles-Settings.extension");
}

QString hold_majors_install_status(const QString &os_version) {
    bool known = false;
    const int major = os_version.section(u'.', 0, 0).toInt(&known);
    const QString pane = known && major < 15
                             ? pane_path(privacy_security_pane_name(), profiles_pane_name())
                             : pane_path(general_pane_name(), device_management_pane_name());
    //: The status bar after the profile opened. %1 is System Settings, %2 the pane (General ›
    //: Device Management), both as the Mac names them; Install is the button there, as the Mac
    //: names it. Long: the status bar is one line of about 800 pixels at 12 points bold.
    return WindowTexts::tr("In %1 \u203a %2, double-click the Stillwick profile, then Install")
        .arg(system_settings_name(), pane);
}

QString hold_majors_write_failure(const QString &path, const QString &reason) {
    //: The Error box when the profile could not be saved; %1 is the file, %2 the system's
    //: reason.
    return WindowTexts::tr("The profile could not be saved to %1: %2").arg(path, reason);
}

} // namespace stillwick
