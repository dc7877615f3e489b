#include "presentation.h"

#include "hosts_block.h"

namespace stillwick {
namespace {

QString or_unknown_disk(const std::optional<QString> &value) {
    return value.value_or(QStringLiteral("?"));
}

QString chip_text(const MacInfo &info) {
    if (info.has_t2)
        return QStringLiteral("T2 Security Chip");
    if (info.apple_silicon)
        return QStringLiteral("Apple Silicon");
    return QStringLiteral("N/A");
}

bool all_daemons_disabled(const OtaStatus &ota) {
    for (const auto &entry : ota.daemons) {
        if (entry.second != QStringLiteral("disabled"))
            return false;
    }
    return true;
}

QString pref(const OtaStatus &ota, const QString &key) {
    for (const auto &entry : ota.prefs) {
        if (entry.first == key)
            return entry.second;
    }
    return {};
}

RowView check_row(const QString &name, bool good, const QString &good_text,
                  const QString &bad_text) {
    return {name, good ? good_text : bad_text, good ? Tone::Good : Tone::Bad};
}

RowView hosts_row(const OtaStatus &ota) {
    const QString name = QStringLiteral("HOSTS");
    const qsizetype count = ota.blocked_domains.size();
    switch (ota.hosts_section) {
    case HostsSection::Current:
        return {name, QStringLiteral("Blocked (%1 domains)").arg(count), Tone::Good};
    case HostsSection::Outdated:
        return {name, QStringLiteral("Out of date (%1 domains)").arg(count), Tone::Warn};
    case HostsSection::Dangling:
        return {name, QStringLiteral("Damaged (fix /etc/hosts)"), Tone::Bad};
    case HostsSection::None:
        break;
    }
    return {name, QStringLiteral("Not Blocked"), Tone::Bad};
}

} // namespace

Verdict ota_verdict(const OtaStatus &ota) {
    if (!ota.hosts_blocked)
        return ota.majors_held ? Verdict::MajorsHeld : Verdict::NotBlocked;
    // An older section leaves hosts out or IPv6 open; Block brings it up to date.
    if (ota.mesu_reachable || ota.hosts_section == HostsSection::Outdated)
        return Verdict::Partial;
    return Verdict::Blocked;
}

QString verdict_name(Verdict verdict) {
    switch (verdict) {
    case Verdict::Blocked:
        return QStringLiteral("blocked");
    case Verdict::Partial:
        return QStringLiteral("partial");
    case Verdict::MajorsHeld:
        return QStringLiteral("majors held");
    case Verdict::NotBlocked:
        break;
    }
    return QStringLiteral("not blocked");
}

std::optional<RowView> majors_held_row(const OtaStatus &ota) {
    if (!ota.majors_held)
        return std::nullopt;
    return RowView{MAJORS_HELD_ROW, QStringLiteral("Held back (%1 days)").arg(*ota.majors_held),
                   Tone::Good};
}

StatusView present_status(const MacInfo &info, const OtaStatus &ota) {
    StatusView view;
    const bool known_chip = info.has_t2 || info.apple_silicon;
    view.info_rows = {
        {QStringLiteral("MODEL"), info.model_name, Tone::Value},
        {QStringLiteral("macOS"),
         info.product + u' ' + info.macos_ver + QStringLiteral(" (") + info.build + u')',
         Tone::Value},
        {QStringLiteral("CPU"), info.cpu, Tone::Value},
        {QStringLiteral("RAM"), info.ram, Tone::Value},
        {QStringLiteral("SERIAL"), info.serial, Tone::Value},
        {QStringLiteral("UUID"), info.uuid, Tone::Value},
        {QStringLiteral("CHIP"), chip_text(info), known_chip ? Tone::Good : Tone::Warn},
        {QStringLiteral("DISK"),
         or_unknown_disk(info.disk_used) + QStringLiteral(" / ") +
             or_unknown_disk(info.disk_total) + QStringLiteral(" (") +
             or_unknown_disk(info.disk_avail) + QStringLiteral(" free)"),
         Tone::Value},
    };

    // With System Integrity Protection on, as Macs ship, launchd keeps
    // Apple's update daemons loaded whatever root asks. While the hosts
    // block holds they reach nothing, so running is told plainly, no alarm.
    RowView daemons = check_row(QStringLiteral("DAEMONS"), all_daemons_disabled(ota),
                                QStringLiteral("Disabled"), QStringLiteral("Running"));
    if (ota.hosts_blocked && daemons.tone == Tone::Bad)
        daemons.tone = Tone::Value;
    view.ota_rows = {
        hosts_row(ota),
        daemons,
        check_row(QStringLiteral("AUTO UPDATE"),
                  pref(ota, QStringLiteral("AutomaticCheckEnabled")) == QStringLiteral("0"),
                  QStringLiteral("Off"), QStringLiteral("On")),
        check_row(QStringLiteral("MESU SERVER"), !ota.mesu_reachable, QStringLiteral("Blocked"),
                  QStringLiteral("Reachable")),
    };

    switch (ota_verdict(ota)) {
    case Verdict::Blocked:
        view.verdict = {
            Verdict::Blocked, QStringLiteral("  OTA BLOCKED  "), QStringLiteral("\u2705"),
            QStringLiteral("OTA Updates are BLOCKED \u2014 Your Mac is protected"), Tone::Good};
        break;
    case Verdict::Partial:
        view.verdict = {
            Verdict::Partial, QStringLiteral("  PARTIAL  "), QStringLiteral("\u26a0\ufe0f"),
            ota.mesu_reachable ? QStringLiteral("Partially blocked \u2014 ") + PROBE_HOST +
                                     QStringLiteral(" reachable")
                               : QStringLiteral("Partially blocked \u2014 hosts "
                                                "section out of date, Block updates it"),
            Tone::Warn};
        break;
    case Verdict::MajorsHeld:
        view.verdict = {Verdict::MajorsHeld, QStringLiteral("  MAJORS HELD  "),
                        QStringLiteral("\u2705"),
                        QStringLiteral("Major upgrades held back \u2014 point and security "
                                       "updates install"),
                        Tone::Good};
        break;
    case Verdict::NotBlocked:
        view.verdict = {
            Verdict::NotBlocked, QStringLiteral("  NOT BLOCKED  "), QStringLiteral("\u274c"),
            QStringLiteral("OTA Updates are NOT blocked \u2014 Mac can update"), Tone::Bad};
        break;
    }
    return view;
}

} // namespace stillwick
