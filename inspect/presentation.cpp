#include "presentation.h"

#include "hosts_block.h"

#include <QRegularExpression>

namespace stillwick {
namespace {

// A size as df -h writes it ("228Gi", "1.8Ti"), its number written the
// locale's way: "1,8Ti" in German. Anything else is shown as it came.
QString size_text(const std::optional<QString> &value, const QLocale &locale) {
    if (!value)
        return QStringLiteral("?");
    static const QRegularExpression size(QStringLiteral("^([0-9]+)(?:\\.([0-9]+))?([A-Za-z]*)$"));
    const QRegularExpressionMatch match = size.match(*value);
    if (!match.hasMatch())
        return *value;
    const QString fraction = match.captured(2);
    bool ok = false;
    const QString digits =
        match.captured(1) + u'.' + (fraction.isEmpty() ? QStringLiteral("0") : fraction);
    const double number = digits.toDouble(&ok);
    if (!ok)
        return *value;
    return locale.toString(number, 'f', int(fraction.size())) + match.captured(3);
}

QString chip_text(const MacInfo &info) {
    if (info.has_t2)
        //: Apple's own name of the chip, as its localised support pages write it.
        return Presentation::tr("T2 Security Chip");
    if (info.apple_silicon)
        return QStringLiteral("Apple Silicon");
    //: No security chip to name.
    return Presentation::tr("N/A");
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

RowView row(const QString &key, const QString &text, Tone tone) {
    return {key, row_label(key), text, tone};
}

RowView check_row(const QString &key, bool good, const QString &good_text,
                  const QString &bad_text) {
    return row(key, good ? good_text : bad_text, good ? Tone::Good : Tone::Bad);
}

RowView hosts_row(const OtaStatus &ota) {
    const QString key = QStringLiteral("HOSTS");
    const int count = int(ota.blocked_domains.size());
    switch (ota.hosts_section) {
    case HostsSection::Current:
        //: The HOSTS row: the block is in /etc/hosts, for this many domains.
        return row(key, Presentation::tr("Blocked (%n domains)", nullptr, count), Tone::Good);
    case HostsSection::Outdated:
        //: The HOSTS row: an older block, which Block brings up to date.
        return row(key, Presentation::tr("Out of date (%n domains)", nullptr, count), Tone::Warn);
    case HostsSection::Dangling:
        //: The HOSTS row; %1 is the file, /etc/hosts.
        return row(key, Presentation::tr("Damaged (fix %1)").arg(HOSTS_FILE), Tone::Bad);
    case HostsSection::None:
        break;
    }
    return row(key, Presentation::tr("Not Blocked"), Tone::Bad);
}

QString partial_status(const OtaStatus &ota) {
    if (ota.mesu_reachable)
        //: %1 is Apple's update server's host name.
        return Presentation::tr("Partially blocked \u2014 %1 reachable").arg(PROBE_HOST);
    //: %1 is the window's button that blocks, as the text "Block" names it.
    return Presentation::tr("Partially blocked \u2014 hosts section out of date, %1 updates it")
        .arg(block_button_name());
}

// The badge's padding is layout, not wording.
QString badge(const QString &text) {
    return QStringLiteral("  %1  ").arg(text);
}

} // namespace

QString row_label(const QString &key) {
    // Each key's translation; a key without one is its own label.
    if (key == u"MODEL")
        //: A row name of the system information; short, capitals where the script has them.
        return Presentation::tr("MODEL");
    if (key == u"macOS")
        return QStringLiteral("macOS");
    if (key == u"CPU")
        return Presentation::tr("CPU");
    if (key == u"RAM")
        return Presentation::tr("RAM");
    if (key == u"SERIAL")
        //: The Mac's serial number, as a row name.
        return Presentation::tr("SERIAL");
    if (key == u"UUID")
        return QStringLiteral("UUID");
    if (key == u"CHIP")
        //: The security chip, as a row name.
        return Presentation::tr("CHIP");
    if (key == u"DISK")
        return Presentation::tr("DISK");
    if (key == u"HOSTS")
        //: The /etc/hosts file's block, as a row name.
        return Presentation::tr("HOSTS");
    if (key == u"DAEMONS")
        //: macOS's update services, as a row name.
        return Presentation::tr("DAEMONS");
    if (key == u"AUTO UPDATE")
        //: The automatic update check, as a row name.
        return Presentation::tr("AUTO UPDATE");
    if (key == u"MESU SERVER")
        //: Apple's update server, as a row name; MESU is its host's name.
        return Presentation::tr("MESU SERVER");
    if (key == u"KEEP BLOCKED")
        //: The guard that puts the block back, as a row name.
        return Presentation::tr("KEEP BLOCKED");
    if (key == u"MAJOR UPGRADES")
        //: The hold on major macOS upgrades, as a row name.
        return Presentation::tr("MAJOR UPGRADES");
    return key;
}

QString block_button_name() {
    //: The window's Block OTA button, as a sentence names it ("click Block again"). Say it as
    //: the button's caption in this language does.
    return Presentation::tr("Block");
}

QString unblock_button_name() {
    //: The window's Unblock OTA button, as a sentence names it ("Unblock switched automatic
    //: updates back on"). Say it as the button's caption in this language does.
    return Presentation::tr("Unblock");
}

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
    //: The MAJOR UPGRADES row: macOS holds major upgrades back this many days.
    return row(MAJORS_HELD_ROW, Presentation::tr("Held back (%n days)", nullptr, *ota.majors_held),
               Tone::Good);
}

StatusView present_status(const MacInfo &info, const OtaStatus &ota, const QLocale &locale) {
    StatusView view;
    const bool known_chip = info.has_t2 || info.apple_silicon;
    view.info_rows = {
        row(QStringLiteral("MODEL"), info.model_name, Tone::Value),
        row(QStringLiteral("macOS"),
            QStringLiteral("%1 %2 (%3)").arg(info.product, info.macos_ver, info.build),
            Tone::Value),
        row(QStringLiteral("CPU"), info.cpu, Tone::Value),
        row(QStringLiteral("RAM"), info.ram, Tone::Value),
        row(QStringLiteral("SERIAL"), info.serial, Tone::Value),
        row(QStringLiteral("UUID"), info.uuid, Tone::Value),
        row(QStringLiteral("CHIP"), chip_text(info), known_chip ? Tone::Good : Tone::Warn),
        //: The DISK row: used / total (available free), sizes as df writes them.
        row(QStringLiteral("DISK"),
            Presentation::tr("%1 / %2 (%3 free)")
                .arg(size_text(info.disk_used, locale), size_text(info.disk_total, locale),
                     size_text(info.disk_avail, locale)),
            Tone::Value),
    };

    // With System Integrity Protection on, as Macs ship, launchd keeps
    // Apple's update daemons loaded whatever root asks. While the hosts
    // block holds they reach nothing, so running is told plainly, no alarm.
    //: The DAEMONS row: macOS's update services are switched off, or run.
    RowView daemons = check_row(QStringLiteral("DAEMONS"), all_daemons_disabled(ota),
                                Presentation::tr("Disabled"), Presentation::tr("Running"));
    if (ota.hosts_blocked && daemons.tone == Tone::Bad)
        daemons.tone = Tone::Value;
    view.ota_rows = {
        hosts_row(ota),
        daemons,
        //: The AUTO UPDATE row: the automatic check is off, or on.
        check_row(QStringLiteral("AUTO UPDATE"),
                  pref(ota, QStringLiteral("AutomaticCheckEnabled")) == QStringLiteral("0"),
                  Presentation::tr("Off"), Presentation::tr("On")),
        //: The MESU SERVER row: Apple's update server is out of reach, or reachable.
        check_row(QStringLiteral("MESU SERVER"), !ota.mesu_reachable, Presentation::tr("Blocked"),
                  Presentation::tr("Reachable")),
    };

    switch (ota_verdict(ota)) {
    case Verdict::Blocked:
        view.verdict = {Verdict::Blocked,
                        //: The badge; OTA stays as it is. Short: the badge has little room.
                        badge(Presentation::tr("OTA BLOCKED")), QStringLiteral("\u2705"),
                        Presentation::tr("OTA Updates are BLOCKED \u2014 Your Mac is protected"),
                        Tone::Good};
        break;
    case Verdict::Partial:
        view.verdict = {Verdict::Partial,
                        //: The badge. Short: the badge has little room.
                        badge(Presentation::tr("PARTIAL")), QStringLiteral("\u26a0\ufe0f"),
                        partial_status(ota), Tone::Warn};
        break;
    case Verdict::MajorsHeld:
        view.verdict = {Verdict::MajorsHeld,
                        //: The badge. Short: the badge has little room.
                        badge(Presentation::tr("MAJORS HELD")), QStringLiteral("\u2705"),
                        Presentation::tr("Major upgrades held back \u2014 point and security "
                                         "updates install"),
                        Tone::Good};
        break;
    case Verdict::NotBlocked:
        view.verdict = {Verdict::NotBlocked,
                        //: The badge; OTA stays as it is. Short: the badge has little room.
                        badge(Presentation::tr("NOT BLOCKED")), QStringLiteral("\u274c"),
                        Presentation::tr("OTA Updates are NOT blocked \u2014 Mac can update"),
                        Tone::Bad};
        break;
    }
    return view;
}

} // namespace stillwick
