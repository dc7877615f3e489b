#pragma once

// Recorded tool outputs of a few Macs, kept under tests/data/macs/<machine>/
// as one "<key>.out" file per tool invocation (a missing file is no output)
// and an "exit-status" file of "<key> <status>" lines (unlisted keys exit 0).
// The same recordings feed the prepared runner and, as stand-in tools on
// PATH, the real command-line executable.

#include "fake_runner.h"
#include "hosts_block.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace stillwick::testing {

struct ToolCall {
    QString key;  // fixture name
    QString tool; // program on PATH
    QString args; // its arguments, blank-separated, as "$*" shows them
};

inline QList<ToolCall> recorded_tool_calls() {
    return {
        {QStringLiteral("sw_vers-buildVersion"), QStringLiteral("sw_vers"),
         QStringLiteral("-buildVersion")},
        {QStringLiteral("sw_vers-productName"), QStringLiteral("sw_vers"),
         QStringLiteral("-productName")},
        {QStringLiteral("sysctl-hw.model"), QStringLiteral("sysctl"),
         QStringLiteral("-n hw.model")},
        {QStringLiteral("sysctl-machdep.cpu.brand_string"), QStringLiteral("sysctl"),
         QStringLiteral("-n machdep.cpu.brand_string")},
        {QStringLiteral("sysctl-hw.memsize"), QStringLiteral("sysctl"),
         QStringLiteral("-n hw.memsize")},
        // The hardware report as the probe asks for it, and as text in the
        // Mac's language, which the probe must never need.
        {QStringLiteral("system_profiler-json"), QStringLiteral("system_profiler"),
         QStringLiteral("-json SPHardwareDataType SPiBridgeDataType")},
        {QStringLiteral("system_profiler-SPHardwareDataType"), QStringLiteral("system_profiler"),
         QStringLiteral("SPHardwareDataType")},
        {QStringLiteral("df"), QStringLiteral("df"), QStringLiteral("-h /")},
        {QStringLiteral("launchctl-com.apple.softwareupdated"), QStringLiteral("launchctl"),
         QStringLiteral("print system/com.apple.softwareupdated")},
        {QStringLiteral("launchctl-com.apple.mobileassetd"), QStringLiteral("launchctl"),
         QStringLiteral("print system/com.apple.mobileassetd")},
        {QStringLiteral("defaults-AutomaticCheckEnabled"), QStringLiteral("defaults"),
         QStringLiteral(
             "read /Library/Preferences/com.apple.SoftwareUpdate AutomaticCheckEnabled")},
        {QStringLiteral("defaults-CatalogURL"), QStringLiteral("defaults"),
         QStringLiteral("read /Library/Preferences/com.apple.SoftwareUpdate CatalogURL")},
        {QStringLiteral("ping"), QStringLiteral("ping"), QStringLiteral("-c 1 -W 2 ") + PROBE_HOST},
        {QStringLiteral("dscacheutil"), QStringLiteral("dscacheutil"),
         QStringLiteral("-q host -a name ") + PROBE_HOST},
    };
}

inline QString machine_dir(const QString &machine) {
    return QStringLiteral(STILLWICK_TEST_DATA "/macs/") + machine;
}

inline QString read_text(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

struct Recording {
    QString out;
    int status = 0;
};

inline QHash<QString, Recording> load_machine(const QString &machine) {
    const QString dir = machine_dir(machine);
    QHash<QString, int> statuses;
    for (const QString &line :
         read_text(dir + QStringLiteral("/exit-status")).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u' ');
        statuses.insert(parts.value(0), parts.value(1).toInt());
    }
    QHash<QString, Recording> recordings;
    for (const ToolCall &call : recorded_tool_calls())
        recordings.insert(call.key, {read_text(dir + u'/' + call.key + QStringLiteral(".out")),
                                     statuses.value(call.key, 0)});
    return recordings;
}

// What `tail -1` prints from `text`.
inline CommandResult last_line(const QString &text) {
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return {0, lines.isEmpty() ? QString() : lines.last() + u'\n', {}};
}

// Prepares `runner` with every command line the probes send, answered as the
// recorded machine would answer it through /bin/sh.
inline void prepare_machine(FakeRunner &runner, const QString &machine) {
    const QHash<QString, Recording> rec = load_machine(machine);
    const QString quiet = QStringLiteral(" 2>/dev/null");
    for (const ToolCall &call : recorded_tool_calls()) {
        const Recording &r = rec[call.key];
        runner.answer(call.tool + u' ' + call.args + quiet, {r.status, r.out, {}});
    }
    runner.answer(QStringLiteral("df -h / 2>/dev/null | tail -1"),
                  last_line(rec[QStringLiteral("df")].out));
}

// Writes one shell script per tool into `dir`, each answering exactly the
// recorded argument lines of `machine` and failing on anything else.
inline bool write_stand_in_tools(const QString &dir, const QString &machine) {
    const QString data = machine_dir(machine);
    const QHash<QString, Recording> rec = load_machine(machine);
    QMap<QString, QString> cases;
    for (const ToolCall &call : recorded_tool_calls()) {
        const QString out = data + u'/' + call.key + QStringLiteral(".out");
        QString body = QStringLiteral("  '") + call.args + QStringLiteral("')\n");
        if (QFile::exists(out))
            body += QStringLiteral("    cat '") + out + QStringLiteral("'\n");
        body += QStringLiteral("    exit %1 ;;\n").arg(rec[call.key].status);
        cases[call.tool] += body;
    }
    for (auto it = cases.cbegin(); it != cases.cend(); ++it) {
        QFile file(dir + u'/' + it.key());
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const QString script =
            QStringLiteral("#!/bin/sh\ncase \"$*\" in\n") + it.value() +
            QStringLiteral("  *) echo \"unexpected: $*\" >&2; exit 64 ;;\nesac\n");
        file.write(script.toUtf8());
        file.close();
        if (!file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser))
            return false;
    }
    return true;
}

// A Mac's stock hosts file, with the block section appended the way the
// block script appends it when `blocked`.
inline QString mac_hosts_text(bool blocked) {
    QString text = read_text(QStringLiteral(STILLWICK_TEST_DATA "/macs/hosts/mac-default"));
    if (blocked)
        text += u'\n' +
                build_hosts_block(QStringLiteral("2026-03-01 09:15:00"))
                    .replace(QStringLiteral("\\n"), QStringLiteral("\n")) +
                u'\n';
    return text;
}

} // namespace stillwick::testing
