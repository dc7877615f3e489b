#pragma once

#include "records.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace stillwick {

// The context of every text inspect/ shows. Nothing here is translated
// unless a translator is installed, which only the window does: the CLI's
// output stays English whatever the environment.
class Presentation {
    Q_DECLARE_TR_FUNCTIONS(Presentation)
};

// Row keys, in window order: the keys of the row maps and of the widgets'
// object names, the same in every language. Each is also the English label.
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

// A row's name as shown, in the window's language: "MODEL" for MODEL.
QString row_label(const QString &key);

// The window's Block and Unblock buttons as sentences name them: "Block"
// for the button that reads "Block OTA". The window's captions say the same.
QString block_button_name();
QString unblock_button_name();

struct RowView {
    QString key;   // stable: "MODEL"
    QString label; // shown: row_label(key)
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

// Every text and tone the window shows after a refresh, from the two records;
// decimals as `locale` writes them (the CLI's QLocale::c(), the window's
// QLocale()).
StatusView present_status(const MacInfo &info, const OtaStatus &ota, const QLocale &locale);

// Only the hosts section and the probe host's reachability decide the
// verdict: blocked needs the current section and the probe host out of
// reach; a section that is out of date, or a reachable probe host, is partial.
// Without a section, a major-upgrade hold in force is the fourth verdict,
// majors held: the user chose to let point and security updates through.
Verdict ota_verdict(const OtaStatus &ota);

// "blocked", "partial", "not blocked" or "majors held": a JSON value, never
// translated.
QString verdict_name(Verdict verdict);

// The key of the status row shown only while a major-upgrade hold is in
// force.
inline const QString MAJORS_HELD_ROW = QStringLiteral("MAJOR UPGRADES");

// "Held back (N days)" while the hold is in force; nothing otherwise.
std::optional<RowView> majors_held_row(const OtaStatus &ota);

} // namespace stillwick
