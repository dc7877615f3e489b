#pragma once

#include "presentation.h"
#include "records.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

namespace stillwick {

// The key of the fifth status row, shown only while the guard is installed.
inline const QString KEEP_BLOCKED_ROW = QStringLiteral("KEEP BLOCKED");

// A drift this recent still colours the row.
inline constexpr qint64 RECENT_DRIFT_SECONDS = 7 * 24 * 3600;

// "today 14:05", "yesterday 18:00", "Mon 06:00" within the last week,
// "12 Dec 06:00" earlier this year, "12 Dec 2025" before that; the time of
// day as the clock of `now` shows it. Names of months and days as `locale`
// writes them: the CLI passes QLocale::c(), the window QLocale().
QString log_time_text(const QDateTime &moment, const QDateTime &now, const QLocale &locale);

// The row's text and tone at `now`; nothing while the guard is not
// installed.
std::optional<RowView> keep_blocked_row(const KeepBlockedState &state, const QDateTime &now,
                                        const QLocale &locale);

} // namespace stillwick
