#pragma once

#include "records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace stillwick {

// Row names as shown, in window order; also the keys of the row maps.
inline const QStringList SYS_FIELDS = {QStringLiteral("MODEL"),  QStringLiteral("macOS"),
                                       QStringLiteral("CPU"),    QStringLiteral("RAM"),
                                       QStringLiteral("SERIAL"), QStringLiteral("UUID"),
                                       QStringLiteral("CHIP"),   QStringLiteral("DISK")};
inline const QStringList OTA_FIELDS = {QStringLiteral("HOSTS"), QStringLiteral("DAEMONS"),
                                       QStringLiteral("AUTO UPDATE"),
                                       QStringLiteral("MESU SERVER")};

// What a text means, not how it looks; the window's theme turns a tone into
// a colour. Plain values keep the colour the row was built with.
enum class Tone { Value, Good, Warn, Bad };

enum class Verdict { Blocked, Partial, NotBlocked, MajorsHeld };

struct RowView {
    QString name;
    QString text;
    Tone tone = Tone::Value;

    bool operator==(const RowView &) const = default;
};

struct VerdictView {
    Verdict verdict = Verdict::NotBlocked;
    QString badge_text;  // "  OTA BLOCKED  " and the like, with its spaces
    QString icon;        // the status-bar emoji
    QString status_text; // the status-bar sentence
    Tone tone = Tone::Bad;

    bool operator==(const VerdictView &) const = default;
};

struct StatusView {
    QList<RowView> info_rows; // in SYS_FIELDS order
    QList<RowView> ota_rows;  // in OTA_FIELDS order
    VerdictView verdict;

    bool operator==(const StatusView &) const = default;
};

// Every text and tone the window shows after a refresh, from the two records.
StatusView present_status(const MacInfo &info, const OtaStatus &ota);

// Only the hosts section and the probe host's reachability decide the
// verdict: blocked needs the current section and the probe host out of
// reach; a section that is out of date, or a reachable probe host, is partial.
// Without a section, a major-upgrade hold in force is the fourth verdict,
// majors held: the user chose to let point and security updates through.
Verdict ota_verdict(const OtaStatus &ota);

// "blocked", "partial", "not blocked" or "majors held".
QString verdict_name(Verdict verdict);

// The status row shown only while a major-upgrade hold is in force.
inline const QString MAJORS_HELD_ROW = QStringLiteral("MAJOR UPGRADES");

// "Held back (N days)" while the hold is in force; nothing otherwise.
std::optional<RowView> majors_held_row(const OtaStatus &ota);

} // namespace stillwick
