#include "root_sentences.h"

#include "hosts_block.h"

namespace stillwick {

QString block_failure_sentence() {
    return QStringLiteral("The hosts file ") + HOSTS_FILE +
           QStringLiteral(" does not hold one current block section (it could not be changed, or "
                          "a start line has no end line after it), so updates are not blocked by "
                          "it; the other update settings were changed.");
}

QString unblock_failure_sentence() {
    return QStringLiteral("The block section was left in ") + HOSTS_FILE +
           QStringLiteral(" because a start line has no end line after it or the file could not "
                          "be changed; the other update settings were restored, and the section "
                          "must be removed from the file by hand.");
}

QString hosts_untrusted_sentence() {
    return QStringLiteral("The hosts file ") + HOSTS_FILE +
           QStringLiteral(" was left as it is: it is a link that leads into or through a folder "
                          "that users other than root can change, or through too many links, so "
                          "root does not change it. Make ") +
           HOSTS_FILE + QStringLiteral(" a plain file, not a link, and try again.");
}

QString hosts_locked_sentence() {
    return QStringLiteral("The hosts file ") + HOSTS_FILE +
           QStringLiteral(" was left as it is: it or its folder is locked (a uchg, schg, "
                          "append-only or no-unlink flag is set on it), so it cannot be replaced. "
                          "Unlock it, for example with sudo chflags nouchg ") +
           HOSTS_FILE + QStringLiteral(", and try again.");
}

QString run_lock_busy_sentence() {
    return QStringLiteral("Another run of the block, the unblock or the keep-blocked guard was "
                          "under way for the whole %1 seconds this run waited for it, so nothing "
                          "was changed: try again in a moment.")
        .arg(RUN_LOCK_WAIT_SECONDS);
}

QString run_lock_failure_sentence() {
    return QStringLiteral("The lock that keeps runs apart could not be made in ") + RUN_LOCK_DIR +
           QStringLiteral(", so nothing was changed.");
}

QString log_folder_untrusted_sentence() {
    return QStringLiteral("The log folder ") + LOG_DIR +
           QStringLiteral(" is not a folder that only root can change and could not be made one, "
                          "so this change was not logged.");
}

QString settings_record_damaged_sentence(const QString &record) {
    return QStringLiteral("The record of your update settings from before the block, ") + record +
           QStringLiteral(
               ", could not be read, so Unblock switched automatic updates back on "
               "instead of restoring your own settings. The damaged record was kept as ") +
           record +
           QStringLiteral(".damaged; check the settings in System Settings under Software Update.");
}

QString settings_not_recorded_sentence(const QString &folder) {
    return QStringLiteral("The folder ") + folder +
           QStringLiteral(" is not one that only root can change and could not be made one, so "
                          "your update settings from before the block were not recorded there; "
                          "Unblock will switch automatic updates back on instead of restoring "
                          "them.");
}

QString settings_folder_untrusted_sentence(const QString &folder) {
    return QStringLiteral("The folder ") + folder +
           QStringLiteral(" is not one that only root can change and could not be made one, so "
                          "the record of your update settings in it was not used and Unblock "
                          "switched automatic updates back on; check the settings in System "
                          "Settings under Software Update.");
}

QString settings_record_not_copied_sentence(const QString &record) {
    return QStringLiteral("The record of your update settings from before the block, ") + record +
           QStringLiteral(", could not be copied to be read, most likely because the disk is "
                          "full, so your update settings were left as the block set them and the "
                          "record was kept. Free up storage space on this Mac, then click Unblock "
                          "again.");
}

QString set_aside_prefix(const QString &record) {
    return record.section(u'/', -1) + QStringLiteral(".untrusted.");
}

QString settings_record_set_aside_sentence(const QString &record, const QString &folder) {
    return QStringLiteral("Something at ") + record +
           QStringLiteral(" that root alone did not make was not used as the record of your "
                          "update settings: it was moved, unread, into a new folder beside it "
                          "whose name begins with ") +
           set_aside_prefix(record) +
           QStringLiteral(". Look at that folder and delete it; until then it keeps the folder ") +
           folder + QStringLiteral(" on this Mac.");
}

QString keep_blocked_install_failure_sentence() {
    return QStringLiteral("The keep-blocked guard could not be installed and is not on this Mac, "
                          "so nothing will put the block back if macOS changes it: click Block "
                          "again with the box ticked to try once more.");
}

QString keep_blocked_removal_failure_sentence() {
    return QStringLiteral("The keep-blocked guard could not be removed and will go on blocking "
                          "updates at every start-up and every six hours: remove it by hand with "
                          "sudo launchctl bootout system/") +
           KEEP_BLOCKED_LABEL + QStringLiteral(", then delete ") + KEEP_BLOCKED_PLIST +
           QStringLiteral(" and ") + KEEP_BLOCKED_SCRIPT + u'.';
}

QString hold_majors_removal_failure_sentence() {
    return QStringLiteral("The profile that holds back major upgrades (") + HOLD_MAJORS_IDENTIFIER +
           QStringLiteral(") could not be removed; remove it in System Settings, General, "
                          "Device Management.");
}

QString hold_majors_removal_failure_sentence_before_15() {
    return QStringLiteral("The profile that holds back major upgrades (") + HOLD_MAJORS_IDENTIFIER +
           QStringLiteral(") could not be removed; remove it in System Settings, Privacy & "
                          "Security, Profiles.");
}

QList<RootSentence> root_sentences() {
    return {
        {QStringLiteral("say_block_failed"), block_failure_sentence()},
        {QStringLiteral("say_unblock_failed"), unblock_failure_sentence()},
        {QStringLiteral("say_lock_busy"), run_lock_busy_sentence()},
        {QStringLiteral("say_lock_failed"), run_lock_failure_sentence()},
        {QStringLiteral("say_log_folder_untrusted"), log_folder_untrusted_sentence()},
        {QStringLiteral("say_record_damaged"), settings_record_damaged_sentence()},
        {QStringLiteral("say_not_recorded"), settings_not_recorded_sentence()},
        {QStringLiteral("say_record_folder_untrusted"), settings_folder_untrusted_sentence()},
        {QStringLiteral("say_record_not_copied"), settings_record_not_copied_sentence()},
        {QStringLiteral("say_record_set_aside"), settings_record_set_aside_sentence()},
        {QStringLiteral("say_guard_not_installed"), keep_blocked_install_failure_sentence()},
        {QStringLiteral("say_guard_not_removed"), keep_blocked_removal_failure_sentence()},
        {QStringLiteral("say_hold_not_removed"), hold_majors_removal_failure_sentence()},
        {QStringLiteral("say_hold_not_removed_before_15"),
         hold_majors_removal_failure_sentence_before_15()},
        {QStringLiteral("say_hosts_untrusted"), hosts_untrusted_sentence()},
        {QStringLiteral("say_hosts_locked"), hosts_locked_sentence()},
    };
}

} // namespace stillwick
