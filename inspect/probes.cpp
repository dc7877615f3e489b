#include "probes.h"

#include "log_reader.h"
#include "mac_changes.h"
#include "majors_held.h"
#include "presentation.h"
#include "run_together.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <cstdint>
#include <limits>
#include <optional>

namespace stillwick {
namespace {

const QString QUIET = QStringLiteral(" 2>/dev/null");
const QString &SU_PREFS = UPDATE_PREFS;
const QString &AUTO_CHECK = AUTO_CHECK_SETTING;
// Only the window translates: the CLI installs no translator, so its text
// and JSON say "Unknown" and the English lines below in any language.
QString unknown() {
    //: A fact of the Mac that could not be read.
    return Presentation::tr("Unknown");
}

const QString PASS = QStringLiteral("\u2705");
const QString FAIL = QStringLiteral("\u274c");
const QString WARN = QStringLiteral("\u26a0\ufe0f");

QString or_fallback(const QString &text, const QString &fallback) {
    return text.isEmpty() ? fallback : text;
}

// What `tail -1` prints from `text`: its last line, which is the one before
// a closing line feed.
QStringView last_line(const QString &text) {
    QStringView rest(text);
    if (rest.endsWith(u'\n'))
        rest.chop(1);
    return rest.mid(rest.lastIndexOf(u'\n') + 1);
}

// An optional sign, then ASCII digits only: no base prefixes, exponents,
// inner blanks or digit separators. Values outside 64 bits do not read.
std::optional<std::int64_t> parse_whole_number(const QString &text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    // Accumulate toward the negative side, which holds one value more.
    std::int64_t value = 0;
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        if (value < (min + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == min)
            return std::nullopt;
        value = -value;
    }
    return value;
}

// Bytes to whole gibibytes, rounded toward minus infinity.
std::int64_t floor_gib(std::int64_t bytes) {
    constexpr std::int64_t gib = std::int64_t{1} << 30;
    std::int64_t q = bytes / gib;
    if (bytes % gib != 0 && bytes < 0)
        --q;
    return q;
}

QStringList split_blank_fields(const QString &text) {
    QStringList fields;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && text[i].isSpace())
            ++i;
        const qsizetype start = i;
        while (i < n && !text[i].isSpace())
            ++i;
        if (i > start)
            fields.append(text.mid(start, i - start));
    }
    return fields;
}

QString ping_command() {
    return QStringLiteral("ping -c 1 -W 2 ") + PROBE_HOST + QUIET;
}

QString auto_check_command() {
    return QStringLiteral("defaults read ") + SU_PREFS + u' ' + AUTO_CHECK + QUIET;
}

// A reply whose output names 0.0.0.0 came from our own hosts mapping, not
// from the update server.
bool ping_reached_server(const CommandResult &result) {
    return result.returncode == 0 && !result.out.contains(QStringLiteral("0.0.0.0"));
}

// The mark stays outside the translated text: it decides whether a check
// passed.
QString mark_line(const QString &mark, const QString &text) {
    return mark + u' ' + text;
}

QString check_line(bool passed, const QString &text) {
    return mark_line(passed ? PASS : FAIL, text);
}

// Passes only for the current section: an older one leaves hosts out (or
// IPv6 open), and a dangling start blocks nothing the scripts can vouch for.
QString hosts_check_line(const HostsReading &hosts) {
    const int count = int(hosts.domains.size());
    switch (hosts.section) {
    case HostsSection::Current:
        //: A line of Diagnostics; %1 is the file, /etc/hosts.
        return mark_line(
            PASS, Presentation::tr("%1: Blocked (%n domains)", nullptr, count).arg(HOSTS_FILE));
    case HostsSection::Outdated:
        //: A line of Diagnostics; %1 is the file, /etc/hosts.
        return mark_line(
            WARN, Presentation::tr("%1: Out of date (%n domains)", nullptr, count).arg(HOSTS_FILE));
    case HostsSection::Dangling:
        //: A line of Diagnostics; %1 is the file, /etc/hosts, both times.
        return mark_line(FAIL, Presentation::tr("%1: Damaged (fix %1)").arg(HOSTS_FILE));
    case HostsSection::None:
        break;
    }
    //: A line of Diagnostics; %1 is the file, /etc/hosts.
    return mark_line(
        FAIL, Presentation::tr("%1: Not blocked (%n domains)", nullptr, count).arg(HOSTS_FILE));
}

QString dns_text(bool unresolved) {
    if (unresolved)
        //: A line of Diagnostics: the Mac's resolver finds no address for %1, Apple's update
        //: server.
        return Presentation::tr("DNS %1: Blocked").arg(PROBE_HOST);
    //: A line of Diagnostics: the Mac's resolver finds an address for %1, Apple's update server.
    return Presentation::tr("DNS %1: Resolves").arg(PROBE_HOST);
}

QString ping_text(bool unreachable) {
    if (unreachable)
        //: A line of Diagnostics: ping, the command, gets no answer from %1, Apple's update
        //: server.
        return Presentation::tr("Ping %1: Blocked").arg(PROBE_HOST);
    //: A line of Diagnostics: ping, the command, gets an answer from %1, Apple's update server.
    return Presentation::tr("Ping %1: Reachable").arg(PROBE_HOST);
}

QString auto_check_text(bool off) {
    if (off)
        //: A line of Diagnostics; AutoCheck is the automatic update check's short name.
        return Presentation::tr("AutoCheck: Off");
    //: A line of Diagnostics; AutoCheck is the automatic update check's short name.
    return Presentation::tr("AutoCheck: On");
}

// The addresses a blocked name may resolve to: the section's own and the
// loopback addresses other blockers use.
bool is_blocking_address(const QString &address) {
    return address == QStringLiteral("0.0.0.0") || address == QStringLiteral("::") ||
           address == QStringLiteral("127.0.0.1") || address == QStringLiteral("::1");
}

// dscacheutil prints one "key: value" record per family ("ip_address:",
// "ipv6_address:"). The name is blocked when the lookup failed or every
// address of either family is one of ours: one real IPv6 address beside
// 0.0.0.0 is a way past the block.
bool lookup_blocked(const CommandResult &lookup) {
    if (lookup.returncode != 0)
        return true;
    for (QStringView line : QStringView(lookup.out).split(u'\n')) {
        const QStringView trimmed = line.trimmed();
        for (const QString &key :
             {QStringLiteral("ip_address:"), QStringLiteral("ipv6_address:")}) {
            if (trimmed.startsWith(key) &&
                !is_blocking_address(trimmed.mid(key.size()).trimmed().toString()))
                return false;
        }
    }
    return true;
}

// A text value of `item`, trimmed; nothing when the key is missing or holds
// no text, so the row falls back rather than showing a number or "null".
std::optional<QString> text_value(const QJsonObject &item, const QString &key) {
    const QJsonValue value = item.value(key);
    if (!value.isString())
        return std::nullopt;
    return trimmed_text(value.toString());
}

const QString DISK_COMMAND = QStringLiteral("df -h /");

// The three sizes from the last line of `df -h /`; none when it has too few
// fields.
void read_disk_line(const QString &out, MacInfo &info) {
    const QStringList fields = split_blank_fields(last_line(out).toString());
    if (fields.size() >= 4) {
        info.disk_total = fields[1];
        info.disk_used = fields[2];
        info.disk_avail = fields[3];
    }
}

} // namespace

QString platform_product_version() {
    const QString version = QSysInfo::productVersion();
    // Qt's word for "could not be determined" is no version.
    if (version.isEmpty() || version == QStringLiteral("unknown"))
        return unknown();
    return version;
}

QString trimmed_text(const QString &text) {
    // QChar::isSpace is exactly the Unicode White_Space property.
    return text.trimmed();
}

HardwareReport read_hardware_report(const QString &json) {
    HardwareReport report;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return report;
    const QJsonObject data_types = document.object();

    const QJsonValue hardware = data_types.value(QStringLiteral("SPHardwareDataType"));
    if (hardware.isArray() && hardware.toArray().at(0).isObject()) {
        const QJsonObject overview = hardware.toArray().at(0).toObject();
        report.model_name = text_value(overview, QStringLiteral("machine_name"));
        report.serial = text_value(overview, QStringLiteral("serial_number"));
        report.uuid = text_value(overview, QStringLiteral("platform_UUID"));
    }

    // A T2 Mac's bridge item names its chip ("Apple T2 Security Chip", or
    // "Apple T2 chip" on older macOS); Apple silicon's item names none, and
    // an Intel Mac without the chip has no item at all.
    for (const QJsonValue item : data_types.value(QStringLiteral("SPiBridgeDataType")).toArray()) {
        if (text_value(item.toObject(), QStringLiteral("ibridge_model_name"))
                .value_or(QString())
                .contains(QStringLiteral("T2")))
            report.has_t2 = true;
    }
    return report;
}

OtaStatus get_ota_status(CommandRunner &runner, const QString &hosts_path,
                         const QString &settings_record_path, const QString &keep_blocked_plist,
                         const QString &log_path, const QString &managed_prefs_path) {
    const QStringList &labels = UPDATE_DAEMONS;
    const auto print_command = [](const QString &label) {
        return QStringLiteral("launchctl print system/") + label + QUIET;
    };
    const CommandResults ran =
        run_together(runner, {print_command(labels[0]), print_command(labels[1]),
                              auto_check_command(), ping_command()});

    OtaStatus status;
    const HostsReading hosts = read_hosts_section(hosts_path);
    status.hosts_section = hosts.section;
    status.hosts_blocked =
        hosts.section == HostsSection::Current || hosts.section == HostsSection::Outdated;
    status.blocked_domains = hosts.domains;

    for (const QString &label : labels) {
        const CommandResult loaded = ran[print_command(label)];
        status.daemons.emplace_back(label, loaded.returncode == 0 ? QStringLiteral("enabled")
                                                                  : QStringLiteral("disabled"));
    }

    status.prefs.emplace_back(AUTO_CHECK, trimmed_text(ran[auto_check_command()].out));
    status.mesu_reachable = ping_reached_server(ran[ping_command()]);
    // Only its being there: the record is root's, and reading it is unblock's.
    status.settings_record = QFileInfo::exists(settings_record_path);
    status.keep_blocked = read_keep_blocked_state(keep_blocked_plist, log_path);
    status.majors_held = read_majors_held(managed_prefs_path);
    return status;
}

MacInfo get_mac_info(CommandRunner &runner, const QString &os_product_version) {
    const QString build_cmd = QStringLiteral("sw_vers -buildVersion") + QUIET;
    const QString product_cmd = QStringLiteral("sw_vers -productName") + QUIET;
    const QString model_cmd = QStringLiteral("sysctl -n hw.model") + QUIET;
    const QString cpu_cmd = QStringLiteral("sysctl -n machdep.cpu.brand_string") + QUIET;
    const QString memsize_cmd = QStringLiteral("sysctl -n hw.memsize") + QUIET;
    const QString report_cmd = HARDWARE_REPORT_COMMAND + QUIET;
    const QString disk_cmd = DISK_COMMAND + QUIET;
    const CommandResults ran = run_together(
        runner, {build_cmd, product_cmd, model_cmd, cpu_cmd, memsize_cmd, report_cmd, disk_cmd});

    const auto trimmed_out = [&ran](const QString &cmd) { return trimmed_text(ran[cmd].out); };
    const HardwareReport report = read_hardware_report(ran[report_cmd].out);

    MacInfo info;
    const QString unknown_text = unknown();
    info.macos_ver = or_fallback(os_product_version, unknown_text);
    info.build = or_fallback(trimmed_out(build_cmd), unknown_text);
    info.product = or_fallback(trimmed_out(product_cmd), QStringLiteral("macOS"));
    info.model = or_fallback(trimmed_out(model_cmd), unknown_text);
    // An empty model name is still the report's word, so it stays empty.
    info.model_name = report.model_name.value_or(info.model);
    info.cpu = or_fallback(trimmed_out(cpu_cmd), unknown_text);

    QString memsize = ran[memsize_cmd].out;
    if (memsize.isEmpty())
        memsize = QStringLiteral("0");
    const std::optional<std::int64_t> bytes = parse_whole_number(trimmed_text(memsize));
    //: The RAM row: whole gigabytes.
    info.ram = bytes ? Presentation::tr("%1 GB").arg(floor_gib(*bytes)) : unknown_text;

    info.serial = report.serial.value_or(unknown_text);
    info.has_t2 = report.has_t2;
    info.apple_silicon = info.cpu.contains(QStringLiteral("Apple"));

    read_disk_line(ran[disk_cmd].out, info);
    info.uuid = report.uuid.value_or(unknown_text);
    return info;
}

MacInfo reread_mac_info(CommandRunner &runner, const MacInfo &known) {
    MacInfo info = known;
    info.disk_total.reset();
    info.disk_used.reset();
    info.disk_avail.reset();
    read_disk_line(runner.run(DISK_COMMAND + QUIET).out, info);
    return info;
}

DiagnosticsReport run_diagnostics(CommandRunner &runner, const QString &hosts_path,
                                  const QString &backup_path) {
    // The resolver the Mac's programs use, which reads /etc/hosts; tools that
    // ask DNS servers directly would never see the block.
    const QString lookup_cmd = QStringLiteral("dscacheutil -q host -a name ") + PROBE_HOST + QUIET;
    const QString catalog_cmd =
        QStringLiteral("defaults read ") + SU_PREFS + QStringLiteral(" CatalogURL") + QUIET;
    const CommandResults ran =
        run_together(runner, {lookup_cmd, ping_command(), catalog_cmd, auto_check_command()});

    DiagnosticsReport report;

    report.results << hosts_check_line(read_hosts_section(hosts_path));

    const bool unresolved = lookup_blocked(ran[lookup_cmd]);
    report.results << check_line(unresolved, dns_text(unresolved));

    const bool unreachable = !ping_reached_server(ran[ping_command()]);
    report.results << check_line(unreachable, ping_text(unreachable));

    const QString catalog = trimmed_text(ran[catalog_cmd].out);
    if (catalog.contains(QStringLiteral("127.0.0.1")))
        //: A line of Diagnostics; CatalogURL is the setting's own name.
        report.results << mark_line(PASS, Presentation::tr("CatalogURL: Redirected to localhost"));
    else if (!catalog.isEmpty())
        //: A line of Diagnostics; CatalogURL is the setting's own name, %1 its value.
        report.results << mark_line(WARN, Presentation::tr("CatalogURL: %1").arg(catalog));
    else
        //: A line of Diagnostics; CatalogURL is the setting's own name.
        report.results << mark_line(FAIL, Presentation::tr("CatalogURL: Default (Apple)"));

    const bool auto_off = trimmed_text(ran[auto_check_command()].out) == QStringLiteral("0");
    report.results << check_line(auto_off, auto_check_text(auto_off));

    // QFileInfo follows symbolic links, so a dangling link counts as no backup.
    if (QFileInfo::exists(backup_path))
        //: A line of Diagnostics: the copy of /etc/hosts from before the block.
        report.results << mark_line(PASS, Presentation::tr("Backup: Exists"));
    else
        //: A line of Diagnostics: the copy of /etc/hosts from before the block.
        report.results << mark_line(WARN, Presentation::tr("Backup: None"));

    report.ok = true;
    for (const QString &line : report.results) {
        if (!line.startsWith(PASS))
            report.ok = false;
    }
    report.report = report.results.join(u'\n');
    //: The heading of Diagnostics.
    report.message = (report.ok ? mark_line(PASS, Presentation::tr("ALL CHECKS PASSED"))
                                //: The heading of Diagnostics.
                                : mark_line(WARN, Presentation::tr("SOME CHECKS FAILED"))) +
                     QStringLiteral("\n\n") + report.report;
    return report;
}

} // namespace stillwick
