#include "root_messages.h"

#include "hosts_block.h"
#include "presentation.h"
#include "root_sentences.h"
#include "system_paths.h"
#include "system_settings_names.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace stillwick {
namespace {

// Their own context: translators see them together, as the long
// sentences of the Error box.
class RootMessages {
    Q_DECLARE_TR_FUNCTIONS(RootMessages)
};

// Where System Settings lists the profile: General › Device Management
// from macOS 15, Privacy & Security › Profiles on 13 and 14; the root file
// knows which Mac it ran on and says the one sentence.
QString hold_not_removed(const QString &section, const QString &pane) {
    //: %1 is the profile's identifier; %2 is System Settings, %3 and %4 where it lists profiles:
    //: General and Device Management from macOS 15, Privacy & Security and Profiles on 13 and
    //: 14, each as the Mac names it.
    return RootMessages::tr("The profile that holds back major upgrades (%1) could not be "
                            "removed; remove it in %2, %3, %4.")
        .arg(HOLD_MAJORS_IDENTIFIER, system_settings_name(), section, pane);
}

struct Translated {
    const char *id;
    QString (*text)();
};

// One function per sentence of root_sentences(), each the same English
// with the paths, commands and names of panes and buttons as arguments.
const Translated TRANSLATED[] = {
    {"say_block_failed",
     [] {
         //: Block failed; %1 is the hosts file, /etc/hosts.
         return RootMessages::tr(
                    "The hosts file %1 does not hold one current block section (it could not be "
                    "changed, or a start line has no end line after it), so updates are not "
                    "blocked by it; the other update settings were changed.")
             .arg(HOSTS_FILE);
     }},
    {"say_unblock_failed",
     [] {
         //: Unblock failed; %1 is the hosts file, /etc/hosts.
         return RootMessages::tr(
                    "The block section was left in %1 because a start line has no end line after "
                    "it or the file could not be changed; the other update settings were "
                    "restored, and the section must be removed from the file by hand.")
             .arg(HOSTS_FILE);
     }},
    {"say_lock_busy",
     [] {
         //: Another run held the lock; %n is how many seconds this one waited.
         return RootMessages::tr(
             "Another run of the block, the unblock or the keep-blocked guard was under way for "
             "the whole %n seconds this run waited for it, so nothing was changed: try again in "
             "a moment.",
             nullptr, RUN_LOCK_WAIT_SECONDS);
     }},
    {"say_lock_failed",
     [] {
         //: %1 is the lock's folder.
         return RootMessages::tr(
                    "The lock that keeps runs apart could not be made in %1, so nothing was "
                    "changed.")
             .arg(RUN_LOCK_DIR);
     }},
    {"say_log_folder_untrusted",
     [] {
         //: %1 is the log's folder.
         return RootMessages::tr(
                    "The log folder %1 is not a folder that only root can change and could not "
                    "be made one, so this change was not logged.")
             .arg(LOG_DIR);
     }},
    {"say_record_damaged",
     [] {
         //: %1 is the record's file, %2 the name it was kept as; %3 is System Settings and %4
         //: its Software Update, as the Mac names them. Unblock is the window's button.
         return RootMessages::tr(
                    "The record of your update settings from before the block, %1, could not be "
                    "read, so %5 switched automatic updates back on instead of restoring your "
                    "own settings. The damaged record was kept as %2; check the settings in %3 "
                    "under %4.")
             .arg(SETTINGS_RECORD, SETTINGS_RECORD + QStringLiteral(".damaged"),
                  system_settings_name(), software_update_pane_name(), unblock_button_name());
     }},
    {"say_not_recorded",
     [] {
         //: %1 is the folder; %2 is the window's Unblock button.
         return RootMessages::tr(
                    "The folder %1 is not one that only root can change and could not be made "
                    "one, so your update settings from before the block were not recorded there; "
                    "%2 will switch automatic updates back on instead of restoring them.")
             .arg(SUPPORT_DIR, unblock_button_name());
     }},
    {"say_record_folder_untrusted",
     [] {
         //: %1 is the folder; %2 is the window's Unblock button; %3 is System Settings and %4
         //: its Software Update, as the Mac names them.
         return RootMessages::tr(
                    "The folder %1 is not one that only root can change and could not be made "
                    "one, so the record of your update settings in it was not used and %2 "
                    "switched automatic updates back on; check the settings in %3 under %4.")
             .arg(SUPPORT_DIR, unblock_button_name(), system_settings_name(),
                  software_update_pane_name());
     }},
    {"say_record_not_copied",
     [] {
         //: Unblock failed; %1 is the record's file; %2 is the window's Unblock button. "Free
         //: up storage space" as Apple's own help words it.
         return RootMessages::tr(
                    "The record of your update settings from before the block, %1, could not be "
                    "copied to be read, most likely because the disk is full, so your update "
                    "settings were left as the block set them and the record was kept. Free up "
                    "storage space on this Mac, then click %2 again.")
             .arg(SETTINGS_RECORD, unblock_button_name());
     }},
    {"say_record_set_aside",
     [] {
         //: %1 is the record's file; %2 the start of the name of the folder it was moved
         //: into; %3 is the folder that holds both.
         return RootMessages::tr(
                    "Something at %1 that root alone did not make was not used as the record of "
                    "your update settings: it was moved, unread, into a new folder beside it "
                    "whose name begins with %2. Look at that folder and delete it; until then it "
                    "keeps the folder %3 on this Mac.")
             .arg(SETTINGS_RECORD, set_aside_prefix(), SUPPORT_DIR);
     }},
    {"say_guard_not_installed",
     [] {
         //: %1 is the window's Block button; the box is the block question's check box.
         return RootMessages::tr(
                    "The keep-blocked guard could not be installed and is not on this Mac, so "
                    "nothing will put the block back if macOS changes it: click %1 again with "
                    "the box ticked to try once more.")
             .arg(block_button_name());
     }},
    {"say_guard_not_removed",
     [] {
         //: %1 is a command to type, %2 and %3 are files.
         return RootMessages::tr(
                    "The keep-blocked guard could not be removed and will go on blocking updates "
                    "at every start-up and every six hours: remove it by hand with %1, then "
                    "delete %2 and %3.")
             .arg(QStringLiteral("sudo launchctl bootout system/") + KEEP_BLOCKED_LABEL,
                  KEEP_BLOCKED_PLIST, KEEP_BLOCKED_SCRIPT);
     }},
    {"say_hold_not_removed",
     [] { return hold_not_removed(general_pane_name(), device_management_pane_name()); }},
    {"say_hold_not_removed_before_15",
     [] { return hold_not_removed(privacy_security_pane_name(), profiles_pane_name()); }},
    {"say_hosts_untrusted",
     [] {
         //: %1 is the hosts file, /etc/hosts, both times.
         return RootMessages::tr(
                    "The hosts file %1 was left as it is: it is a link that leads into or "
                    "through a folder that users other than root can change, or through too "
                    "many links, so root does not change it. Make %1 a plain file, not a link, "
                    "and try again.")
             .arg(HOSTS_FILE);
     }},
    {"say_hosts_locked",
     [] {
         //: %1 is the hosts file, /etc/hosts; %2 is a command to type.
         return RootMessages::tr(
                    "The hosts file %1 was left as it is: it or its folder is locked (a uchg, "
                    "schg, append-only or no-unlink flag is set on it), so it cannot be replaced. "
                    "Unlock it, for example with %2, and try again.")
             .arg(HOSTS_FILE, QStringLiteral("sudo chflags nouchg ") + HOSTS_FILE);
     }},
};

// osascript's frame around a failed script's error: "0:123: execution
// error: " before it, " (1)" after it.
const QRegularExpression &framed_line() {
    static const QRegularExpression line(
        QStringLiteral("^(\\d+:\\d+: execution error: )?(.*?)( \\(-?\\d+\\))?$"));
    return line;
}

} // namespace

QString root_sentence_text(const QString &id) {
    for (const Translated &entry : TRANSLATED) {
        if (id == QLatin1String(entry.id))
            return entry.text();
    }
    return {};
}

QStringList translated_root_sentence_ids() {
    QStringList ids;
    for (const Translated &entry : TRANSLATED)
        ids << QLatin1String(entry.id);
    return ids;
}

QString translated_root_output(const QString &text) {
    QHash<QString, QString> ids;
    for (const RootSentence &sentence : root_sentences())
        ids.insert(sentence.text, sentence.id);
    // osascript hands on a script's lines joined with carriage returns.
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n]"));
    QString result;
    qsizetype from = 0;
    while (from <= text.size()) {
        qsizetype to = text.indexOf(breaks, from);
        if (to < 0)
            to = text.size();
        const QString line = text.mid(from, to - from);
        const QRegularExpressionMatch parts = framed_line().match(line);
        const QString id = ids.value(parts.captured(2));
        const QString shown = id.isEmpty() ? QString() : root_sentence_text(id);
        result += shown.isEmpty() ? line : parts.captured(1) + shown + parts.captured(3);
        if (to < text.size())
            result += text.at(to);
        from = to + 1;
    }
    return result;
}

} // namespace stillwick
