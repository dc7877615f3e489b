#include "hosts_block.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace stillwick {
namespace {

// The names the block maps to 0.0.0.0. The rule for a name to be here: the
// vendor's table of hosts that its devices must reach ("Use Apple products on
// enterprise networks") lists it now, or listed it in an earlier version, for
// software or beta updates, macOS Recovery or device enrollment; and losing
// it breaks nothing else a Mac user relies on: iCloud, the App Store,
// activation, Find My, push notifications, the clock, captive-portal
// detection. A name that serves one of those as well stays out, even when
// the table lists it beside the update hosts (iCloud set-up, app licensing,
// activation and Bluetooth set-up hosts were taken out for that reason).
// Twelve to 32 characters of a-z, dots and hyphens: the block script hands
// the section to printf inside single quotes.
const char *const BUILTIN_OTA_DOMAINS[] = {
    // Catalogs: which updates exist for this Mac, including beta programmes.
    // The first is the catalog host the status probe pings. Current table.
    "mesu.apple.com",
    "gdmf.apple.com",
    "gdmf-ados.apple.com",
    "bpapi.apple.com",

    // Scans and distribution: the Mac asking for updates and being offered
    // them. Current table.
    "swscan.apple.com",
    "swdist.apple.com",
    "skl.apple.com",
    "xp.apple.com",

    // Scans and distribution that earlier versions of the table listed, for
    // macOS updates (swquery: the older software update server notes); older
    // macOS releases still ask them.
    "swquery.apple.com",
    "swpost.apple.com",
    "gnf-mdn.apple.com",
    "gnf-mr.apple.com",

    // Downloads and their content-delivery hosts. Current table.
    "swdownload.apple.com",
    "swcdn.apple.com",
    "updates.cdn-apple.com",
    "updates-http.cdn-apple.com",
    "appldnld.apple.com",

    // Signing and personalisation: an update is installed only once these
    // have signed it for this Mac. Current table.
    "gg.apple.com",
    "gs.apple.com",
    "ig.apple.com",
    "gsra.apple.com",

    // Recovery: macOS Recovery and the full installers it downloads.
    // Current table.
    "oscdn.apple.com",
    "osrecovery.apple.com",

    // Enrollment: device enrollment and management, through which an
    // organisation can push updates onto the Mac. Current table.
    "ns.itunes.apple.com",
    "configuration.apple.com",
    "deviceenrollment.apple.com",
    "mdmenrollment.apple.com",
    "iprofiles.apple.com",
    "identity.apple.com",
    "axm-adm-enroll.apple.com",
    "axm-adm-mdm.apple.com",
    "axm-adm-scep.apple.com",
};

QStringList unique_in_order() {
    QStringList out;
    for (const char *name : BUILTIN_OTA_DOMAINS) {
        const QString host = QString::fromLatin1(name);
        if (!out.contains(host))
            out.append(host);
    }
    return out;
}

// Printable ASCII settles most characters of a hosts file at once; only the
// rest goes through the full lists below.
bool is_printable_ascii(char32_t c) {
    return c > 0x20 && c < 0x7F;
}

bool is_line_break(char32_t c) {
    if (is_printable_ascii(c))
        return false;
    switch (c) {
    case U'\n':
    case U'\r':
    case U'\v':
    case U'\f':
    case 0x1C:
    case 0x1D:
    case 0x1E:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool is_blank(char32_t c) {
    if (is_printable_ascii(c))
        return false;
    switch (c) {
    case U' ':
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case 0x1C:
    case 0x1D:
    case 0x1E:
    case 0x1F:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

// Calls `visit` on each line as the readers see them: CR LF is one break,
// and a break at the very end makes no further empty line. The break
// characters are all in the BMP. Lines are visited in place, never
// collected, so a block list of a million lines costs no list of them.
template <typename Visit> void for_each_line(QStringView text, Visit &&visit) {
    qsizetype start = 0;
    const qsizetype n = text.size();
    const char16_t *data = text.utf16();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = data[i];
        if (!is_line_break(c)) {
            ++i;
            continue;
        }
        visit(text.mid(start, i - start));
        i += (c == u'\r' && i + 1 < n && data[i + 1] == u'\n') ? 2 : 1;
        start = i;
    }
    if (start < n)
        visit(text.mid(start));
}

// The next field of `line` from `*pos` on, split at runs of white space;
// empty when no field is left.
QStringView next_field(QStringView line, qsizetype *pos) {
    qsizetype i = *pos;
    const qsizetype n = line.size();
    while (i < n && is_blank(line[i].unicode()))
        ++i;
    const qsizetype start = i;
    while (i < n && !is_blank(line[i].unicode()))
        ++i;
    *pos = i;
    return line.mid(start, i - start);
}

// Both markers begin with "#", so a line without one holds neither; the
// search for the markers starts there.
bool holds_marker(QStringView line, qsizetype from, const QString &marker) {
    return from >= 0 && line.indexOf(marker, from) >= 0;
}

} // namespace

const QStringList APPLE_OTA_DOMAINS = unique_in_order();
const QString PROBE_HOST = APPLE_OTA_DOMAINS.first();

QString format_block_timestamp(const QDateTime &local_time) {
    return local_time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString build_hosts_block(const QString &timestamp) {
    QStringList lines;
    lines.reserve(APPLE_OTA_DOMAINS.size() + 3);
    lines << MARKER_START << QStringLiteral("# Added on ") + timestamp;
    for (const QString &host : APPLE_OTA_DOMAINS)
        lines << QStringLiteral("0.0.0.0 ") + host;
    lines << MARKER_END;
    return lines.join(QStringLiteral("\\n"));
}

bool read_utf8_file(const QString &path, QString *text) {
    if (QFileInfo(path).isDir())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    *text = std::move(decoded);
    return true;
}

bool text_contains_block(const QString &text) {
    return text.contains(MARKER_START);
}

QStringList blocked_domains_in_text(const QString &text) {
    QStringList domains;
    bool in_block = false;
    for_each_line(text, [&](QStringView line) {
        const qsizetype hash = line.indexOf(u'#');
        if (holds_marker(line, hash, MARKER_START)) {
            in_block = true;
            return;
        }
        if (holds_marker(line, hash, MARKER_END)) {
            in_block = false;
            return;
        }
        if (!in_block)
            return;
        qsizetype pos = 0;
        const QStringView first = next_field(line, &pos);
        if (first.isEmpty() || first.startsWith(u'#'))
            return;
        const QStringView second = next_field(line, &pos);
        if (!second.isEmpty())
            domains.append(second.toString());
    });
    return domains;
}

bool hosts_contains_block(const QString &path) {
    QString text;
    return read_utf8_file(path, &text) && text_contains_block(text);
}

QStringList get_blocked_domains(const QString &path) {
    QString text;
    if (!read_utf8_file(path, &text))
        return {};
    return blocked_domains_in_text(text);
}

} // namespace stillwick
