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
    const QString file = quoted(LOG_FILE);
    const QString owner = QStringLiteral("/usr/sbin/chown 0:0 "); // root:wheel
    return {
        QStringLiteral("log_change() {"),
        QStringLiteral("    if [ -L %1 ] || [ -L %2 ]; then return 1; fi").arg(dir, file),
        QStringLiteral("    /bin/mkdir -p %1 && %2%1 && /bin/chmod 0755 %1 || return 1")
            .arg(dir, owner),
        // macOS's date has no %:z; the colon goes in by hand.
        QStringLiteral("    log_time=$(/bin/date '+%Y-%m-%dT%H:%M:%S%z') || return 1"),
        QStringLiteral("    log_time=${log_time%??}:${log_time#\"${log_time%??}\"}"),
        QStringLiteral("    log_event=$(printf '%s' \"$2\" | /usr/bin/tr '\\t\\r\\n' '   ')"),
        QStringLiteral(
            "    printf '%s %s %s\\n' \"$log_time\" \"$1\" \"$log_event\" >>%1 || return 1")
            .arg(file),
        QStringLiteral("    %2%1 && /bin/chmod 0644 %1 || return 1").arg(file, owner),
        // BSD wc pads the count with blanks.
        QStringLiteral("    log_size=$(/usr/bin/wc -c <%1 | /usr/bin/tr -d ' ') || return 1")
            .arg(file),
        QStringLiteral("    [ \"$log_size\" -le %1 ] && return 0").arg(LOG_LIMIT_BYTES),
        QStringLiteral("    log_kept=$(/usr/bin/mktemp %1/.Stillwick.log.XXXXXX) || return 1")
            .arg(dir),
        QStringLiteral("    if LC_ALL=C /usr/bin/awk -v keep=%1 %2 %3 >\"$log_kept\" && "
                       "/bin/chmod 0644 \"$log_kept\" && /bin/mv -f \"$log_kept\" %3; then "
                       "return 0; fi")
            .arg(QString::number(LOG_KEEP_BYTES), TRIM_PROGRAM, file),
        QStringLiteral("    /bin/rm -f \"$log_kept\""),
        QStringLiteral("    return 1"),
        QStringLiteral("}"),
    };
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
