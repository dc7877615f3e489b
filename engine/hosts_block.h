#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace stillwick {

inline const QString HOSTS_FILE = QStringLiteral("/etc/hosts");
inline const QString HOSTS_BACKUP = QStringLiteral("/etc/hosts.backup.before_ota_block");
inline const QString MARKER_START =
    QStringLiteral("# >>> BLOCK macOS OTA UPDATES (added by fallowmere) >>>");
inline const QString MARKER_END = QStringLiteral("# <<< END BLOCK macOS OTA UPDATES <<<");

// The update hosts in the order the section lists them; entry 1 is the probe host.
extern const QStringList APPLE_OTA_DOMAINS;
extern const QString PROBE_HOST;

// The 35 section lines joined by the two characters backslash and n, ready
// to stand inside a single-quoted printf format. `timestamp` is the
// 19-character "YYYY-MM-DD hh:mm:ss" text.
QString build_hosts_block(const QString &timestamp);

// "YYYY-MM-DD hh:mm:ss" for the section's "# Added on" line.
QString format_block_timestamp(const QDateTime &local_time);

// True when the file holds MARKER_START anywhere. A file that is missing,
// unreadable or not valid UTF-8 reads as holding no block.
bool hosts_contains_block(const QString &path = HOSTS_FILE);

// The second field of every host line inside the block sections, in file order.
QStringList get_blocked_domains(const QString &path = HOSTS_FILE);

// Reads a whole file as strict UTF-8; false when it cannot be read or decoded.
bool read_utf8_file(const QString &path, QString *text);

// Pure text forms of the two readers, for callers that already hold the text.
bool text_contains_block(const QString &text);
QStringList blocked_domains_in_text(const QString &text);

} // namespace stillwick
