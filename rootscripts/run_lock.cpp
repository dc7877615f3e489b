#include "run_lock.h"

#include "shell_words.h"

namespace stillwick {

QStringList build_run_lock_lines() {
    return {
        QStringLiteral("# One run at a time (rootscripts/run_lock.h): the highest numbered entry "
                       "of the folder,"),
        QStringLiteral("# a link to \"PID START\", holds the lock while that process runs."),
        QStringLiteral("run_lock_dir=%1").arg(quoted(RUN_LOCK_DIR)),
        QStringLiteral("run_lock_top() {"),
        QStringLiteral("    /bin/ls \"$run_lock_dir\" | /usr/bin/grep -x '[0-9][0-9]*' | "
                       "/usr/bin/sort -n | /usr/bin/tail -n 1"),
        QStringLiteral("}"),
        // A zombie has ended, though its parent has not yet collected it.
        QStringLiteral("run_lock_held() { # ENTRY: whether the process it names still runs"),
        QStringLiteral("    run_lock_holder=$(/usr/bin/readlink \"$run_lock_dir/$1\") || return 1"),
        QStringLiteral("    case $(/bin/ps -o stat= -o lstart= -p \"${run_lock_holder%% *}\" "
                       "2>/dev/null) in"),
        QStringLiteral("    Z*) return 1 ;;"),
        QStringLiteral("    *\" ${run_lock_holder#* }\") return 0 ;;"),
        QStringLiteral("    esac"),
        QStringLiteral("    return 1"),
        QStringLiteral("}"),
        // A run whose entry is not the highest once it is made read the
        // folder before another run moved on: it takes its entry back.
        QStringLiteral("run_lock() {"),
        QStringLiteral(
            "    run_lock_start=$(/bin/ps -o lstart= -p $$) && [ -n \"$run_lock_start\" ] "
            "&& /bin/mkdir -p \"$run_lock_dir\" || return 2"),
        QStringLiteral("    run_lock_waited=0"),
        QStringLiteral("    run_lock_failed=0"),
        QStringLiteral("    while :; do"),
        QStringLiteral("        run_lock_mine=$(run_lock_top)"),
        QStringLiteral(
            "        if [ -n \"$run_lock_mine\" ] && run_lock_held \"$run_lock_mine\"; then"),
        QStringLiteral("            [ \"$run_lock_waited\" -lt %1 ] || return 1")
            .arg(RUN_LOCK_WAIT_SECONDS),
        QStringLiteral("            run_lock_waited=$((run_lock_waited + 1))"),
        QStringLiteral("            /bin/sleep 1"),
        QStringLiteral("            continue"),
        QStringLiteral("        fi"),
        QStringLiteral("        run_lock_mine=$((${run_lock_mine:-0} + 1))"),
        QStringLiteral(
            "        if /bin/ln -s \"$$ $run_lock_start\" \"$run_lock_dir/$run_lock_mine\" "
            "2>/dev/null; then"),
        QStringLiteral("            if [ \"$(run_lock_top)\" = \"$run_lock_mine\" ]; then"),
        QStringLiteral("                for run_lock_entry in $(/bin/ls \"$run_lock_dir\"); do"),
        QStringLiteral(
            "                    [ \"$run_lock_entry\" -lt \"$run_lock_mine\" ] 2>/dev/null "
            "&& /bin/rm -f \"$run_lock_dir/$run_lock_entry\""),
        QStringLiteral("                done"),
        QStringLiteral("                return 0"),
        QStringLiteral("            fi"),
        QStringLiteral("            /bin/rm -f \"$run_lock_dir/$run_lock_mine\""),
        // Nothing there: the entry cannot be made (a full or read-only
        // volume), or another run has just taken its own back.
        QStringLiteral("        elif [ ! -L \"$run_lock_dir/$run_lock_mine\" ]; then"),
        QStringLiteral("            run_lock_failed=$((run_lock_failed + 1))"),
        QStringLiteral("            [ \"$run_lock_failed\" -lt 10 ] || return 2"),
        QStringLiteral("        fi"),
        QStringLiteral("    done"),
        QStringLiteral("}"),
    };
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

QStringList build_take_run_lock_lines() {
    QStringList lines = build_run_lock_lines();
    lines << QStringLiteral("run_lock") << QStringLiteral("case $? in") << QStringLiteral("0) ;;")
          << QStringLiteral("1) printf '%s\\n' %1 >&2; exit 1 ;;")
                 .arg(quoted(run_lock_busy_sentence()))
          << QStringLiteral("*) printf '%s\\n' %1 >&2; exit 1 ;;")
                 .arg(quoted(run_lock_failure_sentence()))
          << QStringLiteral("esac");
    return lines;
}

} // namespace stillwick
