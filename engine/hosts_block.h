#pragma once

#include <QByteArray>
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

// The section's lines: the start marker, "# Added on " and `timestamp` (the
// 19-character "YYYY-MM-DD hh:mm:ss" text), every host mapped to 0.0.0.0,
// every host mapped to ::, the end marker. The resolver asks for both
// families; a name mapped for IPv4 alone is still looked up over DNS for
// IPv6, and programs connect over IPv6 past the block.
QStringList build_hosts_section_lines(const QString &timestamp);

// Those lines joined by the two characters backslash and n, ready to stand
// inside a single-quoted printf format.
QString build_hosts_block(const QString &timestamp);

// What the hosts file holds of the block, by one rule that every reader and
// the root file share (its shell side is hosts_rule in stillwick-root.sh):
//
// - A start line is a line whose text, stripped of leading and trailing
//   spaces, tabs and carriage returns, is exactly MARKER_START; an end line
//   likewise MARKER_END. A marker inside a longer line is an ordinary line.
// - A section runs from a start line through the next end line. A start
//   line with no end line after it is dangling.
// - A section is current when its mapping lines (neither empty nor comments)
//   are exactly the update hosts mapped to 0.0.0.0 and the same hosts mapped
//   to ::, each once, address and name alone on the line.
//
// Lines end at line feeds only, and the file is taken as bytes: the markers
// and host names are ASCII, so a byte that is not UTF-8 elsewhere in the
// file changes nothing.
enum class HostsSection {
    Current,  // exactly one section, and it is current
    Outdated, // complete sections, none dangling, but not exactly one current one
    Dangling, // a start line with no end line after it
    None,     // no start line at all
};

struct HostsReading {
    HostsSection section = HostsSection::None;
    // The names the complete sections map (the field after the address),
    // each name once per section, in file order.
    QStringList domains;

    bool operator==(const HostsReading &) const = default;
};

// Reads the file's bytes; a file that cannot be read gives None and no names.
HostsReading read_hosts_section(const QString &path = HOSTS_FILE);
HostsReading hosts_section_in_bytes(const QByteArray &bytes);

// "current", "outdated", "dangling" or "none": the words the shell fragment
// prints and the command-line tool's JSON uses.
QString hosts_section_name(HostsSection section);

// True when the file holds a complete section, current or not.
bool hosts_contains_block(const QString &path = HOSTS_FILE);

// The names of the complete sections, as HostsReading::domains.
QStringList get_blocked_domains(const QString &path = HOSTS_FILE);

} // namespace stillwick
