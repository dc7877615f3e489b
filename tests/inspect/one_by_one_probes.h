#pragma once

// The refresh's two probes as they ran before their commands overlapped: every command
// started only when the one before it had ended, in the order the probes
// list them. Kept as the reference that the side-by-side probes must match.

#include "log_reader.h"
#include "probes.h"

#include <QFileInfo>
#include <cstdint>
#include <limits>
#include <optional>

namespace stillwick::testing::one_by_one {
namespace {

const QString QUIET = QStringLiteral(" 2>/dev/null");
const QString SU_PREFS = QStringLiteral("/Library/Preferences/com.apple.SoftwareUpdate");
const QString AUTO_CHECK = QStringLiteral("AutomaticCheckEnabled");
const QString UNKNOWN = QStringLiteral("Unknown");

QString or_fallback(const QString &text, const QString &fallback) {
    return text.isEmpty() ? fallback : text;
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

} // namespace

inline OtaStatus get_ota_status(CommandRunner &runner, const QString &hosts_path,
                                const QString &settings_record_path = SETTINGS_RECORD,
                                const QString &keep_blocked_plist = KEEP_BLOCKED_PLIST,
                                const QString &log_path = LOG_FILE) {
    OtaStatus status;
    const HostsReading hosts = read_hosts_section(hosts_path);
    status.hosts_section = hosts.section;
    status.hosts_blocked =
        hosts.section == HostsSection::Current || hosts.section == HostsSection::Outdated;
    status.blocked_domains = hosts.domains;

    for (const QString &label :
         {QStringLiteral("com.apple.softwareupdated"), QStringLiteral("com.apple.mobileassetd")}) {
        const CommandResult loaded =
            runner.run(QStringLiteral("launchctl print system/") + label + QUIET);
        status.daemons.emplace_back(label, loaded.returncode == 0 ? QStringLiteral("enabled")
                                                                  : QStringLiteral("disabled"));
    }

    status.prefs.emplace_back(AUTO_CHECK, trimmed_text(runner.run(auto_check_command()).out));
    status.mesu_reachable = ping_reached_server(runner.run(ping_command()));
    status.settings_record = QFileInfo::exists(settings_record_path);
    status.keep_blocked = read_keep_blocked_state(keep_blocked_plist, log_path);
    return status;
}

inline MacInfo get_mac_info(CommandRunner &runner, const QString &os_product_version) {
    const auto trimmed_out = [&runner](const QString &cmd) {
        return trimmed_text(runner.run(cmd).out);
    };

    MacInfo info;
    info.macos_ver = or_fallback(os_product_version, UNKNOWN);
    info.build = or_fallback(trimmed_out(QStringLiteral("sw_vers -buildVersion") + QUIET), UNKNOWN);
    info.product = or_fallback(trimmed_out(QStringLiteral("sw_vers -productName") + QUIET),
                               QStringLiteral("macOS"));
    info.model = or_fallback(trimmed_out(QStringLiteral("sysctl -n hw.model") + QUIET), UNKNOWN);
    const HardwareReport report =
        read_hardware_report(runner.run(HARDWARE_REPORT_COMMAND + QUIET).out);
    info.model_name = report.model_name.value_or(info.model);
    info.cpu = or_fallback(
        trimmed_out(QStringLiteral("sysctl -n machdep.cpu.brand_string") + QUIET), UNKNOWN);

    QString memsize = runner.run(QStringLiteral("sysctl -n hw.memsize") + QUIET).out;
    if (memsize.isEmpty())
        memsize = QStringLiteral("0");
    const std::optional<std::int64_t> bytes = parse_whole_number(trimmed_text(memsize));
    info.ram = bytes ? QString::number(floor_gib(*bytes)) + QStringLiteral(" GB") : UNKNOWN;

    info.serial = report.serial.value_or(UNKNOWN);
    info.has_t2 = report.has_t2;
    info.apple_silicon = info.cpu.contains(QStringLiteral("Apple"));

    const QString disk =
        runner.run(QStringLiteral("df -h /") + QUIET + QStringLiteral(" | tail -1")).out;
    const QStringList fields = split_blank_fields(disk);
    if (fields.size() >= 4) {
        info.disk_total = fields[1];
        info.disk_used = fields[2];
        info.disk_avail = fields[3];
    }

    info.uuid = report.uuid.value_or(UNKNOWN);
    return info;
}

} // namespace stillwick::testing::one_by_one
