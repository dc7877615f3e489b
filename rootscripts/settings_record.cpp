#include "settings_record.h"

#include "shell_words.h"

namespace stillwick {
namespace {

// `defaults` takes a file's domain without the extension, as the scripts
// already name the update preferences.
QString domain_of(const QString &plist) {
    return plist.endsWith(QStringLiteral(".plist")) ? plist.chopped(6) : plist;
}

QString key_list() {
    return RECORDED_SETTINGS.join(u' ');
}

// The type of one key as `defaults read-type` names it, or nothing when the
// key is not set (or the domain cannot be read).
QString read_type(const QString &domain) {
    return QStringLiteral("$(defaults read-type %1 \"$sw_k\" 2>/dev/null)").arg(domain);
}

// The body of a loop over the keys that copies the key in $sw_k from `from`
// to `to` with its own type, which `type` gives as `defaults read-type`
// prints it, each line after `indent`. `defaults read`
// prints a boolean as 1 or 0, while `-bool` is documented for true and
// false only, hence the translation. `unset` is what to do for a key that
// `from` does not hold, `other` for a type these lines cannot carry.
QStringList copy_key_lines(const QString &from, const QString &to, const QString &type,
                           const QString &unset, const QString &other, const QString &indent) {
    const QString write = QStringLiteral("defaults write %1 \"$sw_k\" ").arg(to);
    const QString branch = indent + QStringLiteral("    ");
    QStringList lines = {
        QStringLiteral("sw_v=$(defaults read %1 \"$sw_k\" 2>/dev/null)").arg(from),
        QStringLiteral("case ") + type + QStringLiteral(" in"),
        branch +
            QStringLiteral("'Type is boolean') if [ \"$sw_v\" = 1 ]; then sw_v=true; "
                           "else sw_v=false; fi; ") +
            write + QStringLiteral("-bool $sw_v ;;"),
        branch + QStringLiteral("'Type is integer') ") + write +
            QStringLiteral("-int \"$sw_v\" ;;"),
        branch + QStringLiteral("'Type is float') ") + write +
            QStringLiteral("-float \"$sw_v\" ;;"),
        branch + QStringLiteral("'Type is string') ") + write +
            QStringLiteral("-string \"$sw_v\" ;;"),
        branch + QStringLiteral("'') ") + unset + QStringLiteral(" ;;"),
        branch + QStringLiteral("*) ") + other + QStringLiteral(" ;;"),
        QStringLiteral("esac"),
    };
    lines[0].prepend(indent);
    lines[1].prepend(indent);
    lines.last().prepend(indent);
    return lines;
}

} // namespace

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

QStringList build_settings_record_lines(const QString &no_section_test,
                                        const SettingsRecordPaths &paths) {
    const QString record = quoted(paths.record);
    const QString folder = quoted(paths.support_dir);
    const QString prefs = paths.prefs;
    // Written under a new folder of its own beside the record, since
    // `defaults` adds ".plist" to whatever name it is given, then renamed
    // into place with its owner and mode.
    const QString temp_domain =
        QStringLiteral("\"$sw_new\"/") + domain_of(paths.record.section(u'/', -1));
    const QString temp_file = temp_domain + QStringLiteral(".plist");
    // A key that is not set is recorded as an empty array, a type none of
    // these settings has, so that the record names all seven keys and a
    // missing one shows it incomplete. A key of a type the lines cannot
    // write back gets no entry, and unblock then trusts no part of it.
    QStringList lines = {
        QStringLiteral("if trusted_folder %1; then").arg(folder),
        // A record that root alone did not make counts as none, and the
        // settings are recorded afresh where a first block records them.
        QStringLiteral("    if { [ -e %1 ] || [ -L %1 ]; } && ! trusted_file %1; then "
                       "set_aside %1 >/dev/null || true; fi")
            .arg(record),
        QStringLiteral("    if [ ! -e %1 ] && [ ! -L %1 ] && %2 && "
                       "sw_new=$(mktemp -d %3/.settings.XXXXXX); then")
            .arg(record, no_section_test, folder),
        QStringLiteral("        for sw_k in %1; do").arg(key_list()),
    };
    lines << copy_key_lines(prefs, temp_domain, read_type(prefs),
                            QStringLiteral("defaults write %1 \"$sw_k\" -array").arg(temp_domain),
                            QStringLiteral(":"), QStringLiteral("            "));
    lines << QStringLiteral("        done")
          << QStringLiteral("        chown 0:0 %1 && chmod 644 %1 && mv -f %1 %2")
                 .arg(temp_file, record)
          << QStringLiteral("        rm -rf \"$sw_new\"") << QStringLiteral("    fi")
          << QStringLiteral("else")
          << QStringLiteral("    sw_note=%1")
                 .arg(quoted(settings_not_recorded_sentence(paths.support_dir)))
          << QStringLiteral("    echo \"$sw_note\" >&2; echo \"$sw_note\"") << QStringLiteral("fi");
    return lines;
}

QStringList build_settings_restore_lines(const SettingsRecordPaths &paths) {
    const QString record = quoted(paths.record);
    const QString folder = quoted(paths.support_dir);
    const QString from = quoted(domain_of(paths.record));
    const QString prefs = paths.prefs;
    const QString damaged = quoted(paths.record + QStringLiteral(".damaged"));
    const QString sentence = quoted(settings_record_damaged_sentence(paths.record));
    QStringList lines = {
        QStringLiteral("sw_restored=0"),
        QStringLiteral("if { [ -e %1 ] || [ -L %1 ]; } && ! trusted_folder %1; then").arg(folder),
        // Nothing in a folder that others may change is read as root.
        QStringLiteral("    sw_note=%1")
            .arg(quoted(settings_folder_untrusted_sentence(paths.support_dir))),
        QStringLiteral("    echo \"$sw_note\" >&2; echo \"$sw_note\""),
        QStringLiteral("elif [ -e %1 ] || [ -L %1 ]; then").arg(record),
        // Every key first: a record that cannot be read, misses a key or
        // holds a type these lines never write is not trusted in any part,
        // nor is one that root alone did not make. The types are kept, in
        // key order, as the positional parameters.
        QStringLiteral("    sw_ok=0"),
        QStringLiteral("    set --"),
        QStringLiteral("    if trusted_file %1; then").arg(record),
        QStringLiteral("        sw_ok=1"),
        QStringLiteral("        for sw_k in %1; do").arg(key_list()),
        QStringLiteral("            sw_t=") + read_type(from),
        QStringLiteral("            case $sw_t in"),
        QStringLiteral("                'Type is boolean' | 'Type is integer' | 'Type is float' | "
                       "'Type is string' | 'Type is array') ;;"),
        QStringLiteral("                *) sw_ok=0 ;;"),
        QStringLiteral("            esac"),
        QStringLiteral("            set -- \"$@\" \"$sw_t\""),
        QStringLiteral("        done"),
        QStringLiteral("    fi"),
        QStringLiteral("    if [ $sw_ok = 1 ]; then"),
        QStringLiteral("        for sw_k in %1; do").arg(key_list()),
    };
    lines << copy_key_lines(
        from, prefs, QStringLiteral("\"$1\""), QStringLiteral(":"),
        QStringLiteral("defaults delete %1 \"$sw_k\" 2>/dev/null || true").arg(prefs),
        QStringLiteral("            "));
    lines << QStringLiteral("            shift") << QStringLiteral("        done")
          << QStringLiteral("        sw_restored=1")
          // Through defaults first, so that the preferences daemon lets go
          // of the record before the file goes.
          << QStringLiteral("        defaults delete %1 2>/dev/null; rm -f %2").arg(from, record)
          << QStringLiteral("    else")
          // Whatever stood at the name before goes: mv would move into a
          // folder, or through a link to one, found there.
          << QStringLiteral("        rm -rf %2; mv -f %1 %2").arg(record, damaged)
          // do shell script drops the error stream of a script that
          // succeeds, so the sentence goes to the output as well.
          << QStringLiteral("        sw_note=%1").arg(sentence)
          << QStringLiteral("        echo \"$sw_note\" >&2; echo \"$sw_note\"")
          << QStringLiteral("    fi") << QStringLiteral("fi")
          << QStringLiteral("if [ $sw_restored = 0 ]; then");
    for (const QString &key : RECORDED_SETTINGS.mid(0, 5))
        lines << QStringLiteral("    defaults write %1 %2 -bool true").arg(prefs, key);
    for (const QString &key : RECORDED_SETTINGS.mid(5))
        lines << QStringLiteral("    defaults delete %1 %2 2>/dev/null || true").arg(prefs, key);
    lines << QStringLiteral("fi")
          // The folder may hold the guard's files too: it goes only empty.
          << QStringLiteral("rmdir %1 2>/dev/null || true").arg(folder);
    return lines;
}

} // namespace stillwick
