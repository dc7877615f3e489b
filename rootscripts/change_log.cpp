#include "change_log.h"

#include "shell_words.h"
#include "system_paths.h"

namespace stillwick {
namespace {

// Keeps the newest whole lines that fit in `keep` bytes. In the C locale
// length() counts bytes, whatever the names in the lines are written in.
const QString TRIM_PROGRAM =
    QStringLiteral("'{ line[NR] = $0 } END { size = 0; first = NR + 1; "
                   "while (first > 1 && size + length(line[first - 1]) + 1 <= keep) "
                   "{ first--; size += length(line[first]) + 1 } "
                   "for (i = first; i <= NR; i++) print line[i] }'");

} // namespace

QStringList build_log_function_lines() {
    const QString dir = quoted(LOG_DIR);
    const QString name = LOG_FILE.section(u'/', -1);
    const QString owner = QStringLiteral("/usr/sbin/chown 0:0 "); // root:wheel
    // A subshell, so that it can work inside the folder itself: a folder
    // that replaces ours by name later does not take the writes.
    return {
        QStringLiteral("log_change() ("),
        QStringLiteral("    if ! { trusted_folder %1 && cd -P %1 && [ \"$(pwd -P)\" = %1 ] && "
                       "root_folder .; }; then")
            .arg(dir),
        QStringLiteral("        echo %1 >&2").arg(quoted(log_folder_untrusted_sentence())),
        QStringLiteral("        exit 1"),
        QStringLiteral("    fi"),
        // macOS's date has no %:z; the colon goes in by hand.
        QStringLiteral("    log_time=$(/bin/date '+%Y-%m-%dT%H:%M:%S%z') || exit 1"),
        QStringLiteral("    log_time=${log_time%??}:${log_time#\"${log_time%??}\"}"),
        QStringLiteral("    log_event=$(printf '%s' \"$2\" | /usr/bin/tr '\\t\\r\\n' '   ')"),
        // A file root did not make alone (a link, a second name of another
        // file, one that others may write) is kept aside, never written.
        QStringLiteral("    log_note=''"),
        QStringLiteral("    if { [ -e %1 ] || [ -L %1 ]; } && ! trusted_file %1; then").arg(name),
        QStringLiteral("        log_aside=$(set_aside %1) || exit 1").arg(name),
        QStringLiteral("        log_note=\"untrusted log replaced, the file found moved to "
                       "%1/$log_aside/%2\"")
            .arg(LOG_DIR, name),
        QStringLiteral("    fi"),
        QStringLiteral("    if [ ! -e %1 ]; then").arg(name),
        QStringLiteral("        log_new=$(/usr/bin/mktemp .%1.XXXXXX) || exit 1").arg(name),
        QStringLiteral("        if ! { %2\"$log_new\" && /bin/chmod 0644 \"$log_new\" && "
                       "/bin/mv -f \"$log_new\" %1; }; then")
            .arg(name, owner),
        QStringLiteral("            /bin/rm -f \"$log_new\""),
        QStringLiteral("            exit 1"),
        QStringLiteral("        fi"),
        QStringLiteral("    fi"),
        QStringLiteral("    { [ -z \"$log_note\" ] || printf '%s %s %s\\n' \"$log_time\" \"$1\" "
                       "\"$log_note\"; printf '%s %s %s\\n' \"$log_time\" \"$1\" "
                       "\"$log_event\"; } >>%1 || exit 1")
            .arg(name),
        QStringLiteral("    %2%1 && /bin/chmod 0644 %1 || exit 1").arg(name, owner),
        // BSD wc pads the count with blanks.
        QStringLiteral("    log_size=$(/usr/bin/wc -c <%1 | /usr/bin/tr -d ' ') || exit 1")
            .arg(name),
        QStringLiteral("    [ \"$log_size\" -le %1 ] && exit 0").arg(LOG_LIMIT_BYTES),
        QStringLiteral("    log_kept=$(/usr/bin/mktemp .%1.XXXXXX) || exit 1").arg(name),
        QStringLiteral("    if LC_ALL=C /usr/bin/awk -v keep=%1 %2 %3 >\"$log_kept\" && "
                       "/bin/chmod 0644 \"$log_kept\" && /bin/mv -f \"$log_kept\" %3; then "
                       "exit 0; fi")
            .arg(QString::number(LOG_KEEP_BYTES), TRIM_PROGRAM, name),
        QStringLiteral("    /bin/rm -f \"$log_kept\""),
        QStringLiteral("    exit 1"),
        QStringLiteral(")"),
    };
}

QString log_folder_untrusted_sentence() {
    return QStringLiteral("The log folder ") + LOG_DIR +
           QStringLiteral(" is not a folder that only root can change and could not be made one, "
                          "so this change was not logged.");
}

QString build_window_actor_line(UserId uid) {
    // A short name holds only these characters; anything else would break
    // the log's fields, so the number stands in for it.
    return QStringLiteral("actor=$(/usr/bin/id -un %1 2>/dev/null); case $actor in '' | "
                          "*[!A-Za-z0-9._-]*) actor=%1 ;; esac; actor=window:$actor")
        .arg(uid);
}

QStringList build_closing_lines(const QString &action) {
    return {
        QStringLiteral(
            "[ -z \"$guard_failure\" ] || failure=\"${failure:+$failure }$guard_failure\""),
        QStringLiteral("if [ -z \"$failure\" ]; then log_change \"$actor\" '%1: done'; else "
                       "log_change \"$actor\" \"%1: failed: $failure\"; fi")
            .arg(action),
        QStringLiteral("if [ -z \"$failure\" ]; then echo 'DONE'; else printf '%s\\n' "
                       "\"$failure\" >&2; exit 1; fi"),
    };
}

} // namespace stillwick
