#include "keep_blocked_row.h"

#include "log_reader.h"

namespace stillwick {
namespace {

// The guard's own words for a run that did not keep the block, shortened
// to fit the row; a green "checked" would hide them. `when` is the time
// the row ends with.
QString problem_text(const QString &event, const QString &when) {
    if (event.startsWith(QStringLiteral("managed Mac")))
        //: The KEEP BLOCKED row: device management owns the Mac, so the guard did nothing. %1 is
        //: when.
        return Presentation::tr("On \u00b7 managed Mac, left alone %1").arg(when);
    if (event.startsWith(QStringLiteral("hosts section damaged")))
        //: The KEEP BLOCKED row; %1 is when.
        return Presentation::tr("On \u00b7 hosts section damaged %1").arg(when);
    if (event.startsWith(QStringLiteral("hosts file could not")))
        //: The KEEP BLOCKED row; %1 is when.
        return Presentation::tr("On \u00b7 hosts file could not be changed %1").arg(when);
    const QString key = event.section(u' ', 3, 3);
    //: The KEEP BLOCKED row; %1 is a setting's own name (AutomaticCheckEnabled), %2 is when.
    return Presentation::tr("On \u00b7 could not set %1 %2").arg(key, when);
}

QString when(const LogEntry &entry, const QDateTime &now, const QLocale &locale) {
    const std::optional<QDateTime> moment = log_time(entry.time);
    return moment ? log_time_text(*moment, now, locale) : entry.time;
}

} // namespace

QString log_time_text(const QDateTime &moment, const QDateTime &now, const QLocale &locale) {
    const QDateTime local = moment.toOffsetFromUtc(now.offsetFromUtc());
    //: The time of day in the KEEP BLOCKED row, as a QDateTime format.
    const QString clock = locale.toString(local.time(), Presentation::tr("HH:mm"));
    const qint64 days_ago = local.date().daysTo(now.date());
    if (days_ago == 0)
        //: The KEEP BLOCKED row; %1 is the time of day.
        return Presentation::tr("today %1").arg(clock);
    if (days_ago == 1)
        //: The KEEP BLOCKED row; %1 is the time of day.
        return Presentation::tr("yesterday %1").arg(clock);
    if (days_ago > 1 && days_ago < 7)
        //: The KEEP BLOCKED row within the last week: a QDateTime format, weekday and time.
        return locale.toString(local, Presentation::tr("ddd HH:mm"));
    if (local.date().year() == now.date().year())
        //: The KEEP BLOCKED row earlier this year: a QDateTime format, day, month and time.
        return locale.toString(local, Presentation::tr("d MMM HH:mm"));
    //: The KEEP BLOCKED row before this year: a QDateTime format, day, month and year.
    return locale.toString(local.date(), Presentation::tr("d MMM yyyy"));
}

std::optional<RowView> keep_blocked_row(const KeepBlockedState &state, const QDateTime &now,
                                        const QLocale &locale) {
    if (!state.installed)
        return std::nullopt;
    const QString label = row_label(KEEP_BLOCKED_ROW);
    if (const std::optional<LogEntry> &problem = state.last_problem)
        return RowView{KEEP_BLOCKED_ROW, label,
                       problem_text(problem->event, when(*problem, now, locale)), Tone::Warn};
    if (const std::optional<LogEntry> &drift = state.last_drift) {
        const std::optional<QDateTime> moment = log_time(drift->time);
        // A drift stamped after now (a clock set back) counts as recent.
        if (moment && moment->secsTo(now) < RECENT_DRIFT_SECONDS) {
            QString what = drift_subject(drift->event);
            if (what.isEmpty())
                //: What the guard put back, when the log does not name it.
                what = Presentation::tr("a setting");
            //: The KEEP BLOCKED row: the guard put a setting back. %1 is the setting's own name
            //: (or "a setting"), %2 is when.
            return RowView{KEEP_BLOCKED_ROW, label,
                           Presentation::tr("On \u00b7 put back %1 %2")
                               .arg(what, log_time_text(*moment, now, locale)),
                           Tone::Warn};
        }
    }
    if (state.last_run)
        //: The KEEP BLOCKED row: the guard's last run found all in place. %1 is when.
        return RowView{
            KEEP_BLOCKED_ROW, label,
            Presentation::tr("On \u00b7 checked %1").arg(when(*state.last_run, now, locale)),
            Tone::Good};
    // launchd runs the guard as soon as it is installed; no line yet means
    // it has not run, or could not write.
    return RowView{KEEP_BLOCKED_ROW, label, Presentation::tr("On \u00b7 no check logged yet"),
                   Tone::Warn};
}

} // namespace stillwick
