#include "hosts_block.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace stillwick {
namespace {

// Hosts of the vendor's software-update, recovery and device-management
// services, from its published list of hosts that Macs must reach. The first
// one serves the update catalogs and is the host the status probe pings.
const char *const BUILTIN_OTA_DOMAINS[] = {
    "mesu.apple.com",
    "swscan.apple.com",
    "swquery.apple.com",
    "swdist.apple.com",
    "swdownload.apple.com",
    "swcdn.apple.com",
    "updates.cdn-apple.com",
    "updates-http.cdn-apple.com",
    "appldnld.apple.com",
    "oscdn.apple.com",
    "osrecovery.apple.com",
    "skl.apple.com",
    "gdmf.apple.com",
    "xp.apple.com",
    "gg.apple.com",
    "gs.apple.com",
    "ig.apple.com",
    "ns.itunes.apple.com",
    "configuration.apple.com",
    "deviceenrollment.apple.com",
    "mdmenrollment.apple.com",
    "iprofiles.apple.com",
    "identity.apple.com",
    "axm-adm-enroll.apple.com",
    "axm-adm-mdm.apple.com",
    "axm-adm-scep.apple.com",
    "setup.icloud.com",
    "vpp.itunes.apple.com",
    "humb.apple.com",
    "static.ips.apple.com",
    "tbsc.apple.com",
    "sq-device.apple.com",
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

bool is_line_break(char32_t c) {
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

// Lines as the readers see them: CR LF is one break, and a break at the very
// end makes no further empty line. The break characters are all in the BMP.
QList<QStringView> split_lines(QStringView text) {
    QList<QStringView> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = text[i].unicode();
        if (!is_line_break(c)) {
            ++i;
            continue;
        }
        lines.append(text.mid(start, i - start));
        i += (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
        start = i;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QList<QStringView> split_fields(QStringView line) {
    QList<QStringView> fields;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        while (i < n && is_blank(line[i].unicode()))
            ++i;
        const qsizetype start = i;
        while (i < n && !is_blank(line[i].unicode()))
            ++i;
        if (i > start)
            fields.append(line.mid(start, i - start));
    }
    return fields;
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
    for (QStringView line : split_lines(text)) {
        if (line.contains(MARKER_START)) {
            in_block = true;
            continue;
        }
        if (line.contains(MARKER_END)) {
            in_block = false;
            continue;
        }
        if (!in_block)
            continue;
        const QList<QStringView> fields = split_fields(line);
        if (fields.isEmpty() || fields.first().startsWith(u'#'))
            continue;
        if (fields.size() >= 2)
            domains.append(fields[1].toString());
    }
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
