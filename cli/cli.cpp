#include "cli.h"

#include "hold_majors.h"
#include "log_output.h"
#include "log_reader.h"
#include "output.h"
#include "probes.h"
#include "shell_words.h"
#include "stillwick_version.h"

#include <QFile>
#include <QUuid>
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <optional>
#include <sys/utsname.h>

namespace stillwick {
namespace {

CliRequest refused(const QString &why) {
    return {CliCommand::Invalid, false, why};
}

CliCommand probe_command(const QString &word) {
    if (word == QStringLiteral("info"))
        return CliCommand::Info;
    if (word == QStringLiteral("status"))
        return CliCommand::Status;
    if (word == QStringLiteral("diagnose"))
        return CliCommand::Diagnose;
    if (word == QStringLiteral("log"))
        return CliCommand::Log;
    return CliCommand::Invalid;
}

// The change log, readable by everyone. A Mac where nothing was ever
// logged has no file: that is an empty log, not a failure.
int print_log(const CliContext &context, bool json, QTextStream &out, QTextStream &err) {
    QFile file(context.log_path);
    if (!file.exists())
        return 0;
    if (!file.open(QIODevice::ReadOnly)) {
        err << "stillwick-cli: cannot read " << context.log_path << ": " << file.errorString()
            << '\n';
        err.flush();
        return 1;
    }
    const std::vector<LogEntry> entries = parse_change_log(file.readAll());
    out << (json ? format_log_json(entries) : format_log_text(entries));
    out.flush();
    return 0;
}

// "profile hold-majors [--days N]", N a plain decimal number of days within
// the bounds macOS accepts.
CliRequest parse_profile_args(const QStringList &words, bool json, bool keep,
                              const std::optional<QString> &days) {
    if (words.size() < 2)
        return refused(QStringLiteral("profile needs 'hold-majors'"));
    if (words[1] != QStringLiteral("hold-majors"))
        return refused(QStringLiteral("unknown profile '%1'").arg(words[1]));
    if (words.size() > 2)
        return refused(QStringLiteral("unexpected argument '%1'").arg(words[2]));
    if (json)
        return refused(QStringLiteral("--json does not apply to profile"));
    if (keep)
        return refused(QStringLiteral("--keep applies to script block only"));
    int value = HOLD_MAJORS_DEFAULT_DAYS;
    if (days) {
        bool digits = !days->isEmpty() && days->size() <= 3;
        for (const QChar c : *days)
            digits = digits && c >= u'0' && c <= u'9';
        value = digits ? days->toInt() : 0;
        if (value < HOLD_MAJORS_MIN_DAYS || value > HOLD_MAJORS_MAX_DAYS)
            return refused(QStringLiteral("--days needs a whole number from %1 to %2")
                               .arg(HOLD_MAJORS_MIN_DAYS)
                               .arg(HOLD_MAJORS_MAX_DAYS));
    }
    CliRequest request{CliCommand::ProfileHoldMajors, false, {}};
    request.days = value;
    return request;
}

} // namespace

CliRequest parse_cli_args(const QStringList &args) {
    bool help = false;
    bool version = false;
    bool json = false;
    bool keep = false;
    std::optional<QString> days;
    std::optional<QString> user;
    QStringList words;
    QString bad_option;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QStringLiteral("--days")) {
            // Its value may look like an option ("-5"), and is judged below.
            days = i + 1 < args.size() ? args[++i] : QString();
        } else if (arg == QStringLiteral("--user")) {
            // Two would leave it to chance which user the steps are for.
            if (user)
                return refused(QStringLiteral("--user is given twice"));
            user = i + 1 < args.size() ? args[++i] : QString();
        } else if (arg == QStringLiteral("--help") || arg == QStringLiteral("-h"))
            help = true;
        else if (arg == QStringLiteral("--version"))
            version = true;
        else if (arg == QStringLiteral("--json"))
            json = true;
        else if (arg == QStringLiteral("--keep"))
            keep = true;
        else if (arg.startsWith(u'-') && arg.size() > 1) {
            if (bad_option.isEmpty())
                bad_option = arg;
        } else
            words << arg;
    }
    if (help)
        return {CliCommand::Help, json, {}};
    if (version)
        return {CliCommand::Version, false, {}};
    if (!bad_option.isEmpty())
        return refused(QStringLiteral("unknown option '%1'").arg(bad_option));
    if (words.isEmpty())
        return refused(QStringLiteral("no command given"));

    const QString &command = words.first();
    const bool per_user_script =
        command == QStringLiteral("script") && words.size() >= 2 &&
        (words[1] == QStringLiteral("block") || words[1] == QStringLiteral("unblock") ||
         words[1] == QStringLiteral("release-majors"));
    if (user && !per_user_script)
        return refused(QStringLiteral(
            "--user applies to script block, script unblock and script release-majors only"));
    if (user && user->isEmpty())
        return refused(QStringLiteral("--user needs a user's name or number"));
    if (command == QStringLiteral("profile"))
        return parse_profile_args(words, json, keep, days);
    if (days)
        return refused(QStringLiteral("--days applies to profile hold-majors only"));
    if (command == QStringLiteral("script")) {
        if (words.size() < 2)
            return refused(QStringLiteral(
                "script needs 'block', 'unblock', 'keep-blocked' or 'release-majors'"));
        if (words.size() > 2)
            return refused(QStringLiteral("unexpected argument '%1'").arg(words[2]));
        if (json)
            return refused(QStringLiteral("--json does not apply to script"));
        if (keep && words[1] != QStringLiteral("block"))
            return refused(QStringLiteral("--keep applies to script block only"));
        if (per_user_script) {
            CliRequest request{words[1] == QStringLiteral("unblock") ? CliCommand::ScriptUnblock
                               : words[1] == QStringLiteral("release-majors")
                                   ? CliCommand::ScriptReleaseMajors
                               : keep ? CliCommand::ScriptBlockKeep
                                      : CliCommand::ScriptBlock,
                               false,
                               {}};
            request.user = user;
            return request;
        }
        if (words[1] == QStringLiteral("keep-blocked"))
            return {CliCommand::ScriptKeepBlocked, false, {}};
        return refused(QStringLiteral("unknown script '%1'").arg(words[1]));
    }
    if (keep)
        return refused(QStringLiteral("--keep applies to script block only"));

    const CliCommand probe = probe_command(command);
    if (probe == CliCommand::Invalid)
        return refused(QStringLiteral("unknown command '%1'").arg(command));
    if (words.size() > 1)
        return refused(QStringLiteral("unexpected argument '%1'").arg(words[1]));
    return {probe, json, {}};
}

QString cli_usage() {
    return QStringLiteral(
        "Usage: stillwick-cli [--json] info | status | diagnose | log\n"
        "       stillwick-cli script block [--keep] [--user NAME|UID]\n"
        "       stillwick-cli script unblock | release-majors [--user NAME|UID]\n"
        "       stillwick-cli script keep-blocked\n"
        "       stillwick-cli profile hold-majors [--days N]\n"
        "       stillwick-cli --help | --version\n"
        "\n"
        "Shows what Stillwick sees on this Mac. It changes nothing.\n"
        "\n"
        "  info            the system facts: model, macOS, CPU, RAM, serial, UUID, chip, disk\n"
        "  status          the blocking status, the keep-blocked guard and the verdict\n"
        "  diagnose        the six checks of the block; exit status 1 when any does not pass\n"
        "  log             the record of every block, unblock and keep-blocked check\n"
        "  script block    print the script that Block OTA runs as root\n"
        "  script unblock  print the script that Unblock OTA runs as root\n"
        "  script block --keep  the same with \"Keep updates blocked\" ticked\n"
        "  --user NAME|UID the user whose update agents, preferences and caches the\n"
        "                  block or unblock script changes, and whom the log names\n"
        "                  (default: the one who runs stillwick-cli); 0 or root leaves\n"
        "                  those steps out\n"
        "  script keep-blocked  print the guard's script, which launchd runs as root\n"
        "  script release-majors  print the script that Release Major Upgrades runs as\n"
        "                  root\n"
        "  profile hold-majors  print a configuration profile that holds back the next\n"
        "                  major macOS for N days (1 to 90, 90 if not given) after its\n"
        "                  release, while point and security updates keep coming\n"
        "  --json          print one JSON object instead of text (info, status, diagnose),\n"
        "                  or one object a line (log)\n"
        "  --help          print this help\n"
        "  --version       print the version\n"
        "\n"
        "To block as the app does, run only the script as root:\n"
        "  stillwick-cli script block | sudo sh\n");
}

std::optional<UserId> parse_user_id(QStringView word) {
    if (word.isEmpty() || word.size() > 10 ||
        std::any_of(word.begin(), word.end(), [](QChar c) { return c < u'0' || c > u'9'; }))
        return std::nullopt;
    const qulonglong value = word.toULongLong();
    if (value >= static_cast<UserId>(-1))
        return std::nullopt;
    return static_cast<UserId>(value);
}

std::optional<UserId> resolve_script_user(CommandRunner &runner, const QString &word,
                                          QString &why) {
    if (!word.isEmpty() &&
        std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        const std::optional<UserId> uid = parse_user_id(word);
        if (!uid)
            why = QStringLiteral("%1 is not a user's number").arg(word);
        return uid;
    }
    // The user database is the system's: directory services on a Mac.
    const CommandResult found = runner.run(QStringLiteral("/usr/bin/id -u -- ") + quoted(word));
    const std::optional<UserId> uid =
        found.returncode == 0 ? parse_user_id(found.out.trimmed()) : std::nullopt;
    if (!uid) {
        const QString said = found.err.trimmed().section(u'\n', 0, 0);
        why = QStringLiteral("this Mac knows no user named '%1'").arg(word) +
              (said.isEmpty() ? QString() : QStringLiteral(" (id: %1)").arg(said));
    }
    return uid;
}

QString cli_version_text() {
    return QStringLiteral("stillwick-cli ") + QLatin1String(STILLWICK_VERSION) + u'\n';
}

int run_cli(const QStringList &args, CliContext &context, QTextStream &out, QTextStream &err) {
    const CliRequest request = parse_cli_args(args);
    switch (request.command) {
    case CliCommand::Invalid:
        err << "stillwick-cli: " << request.error << "\n\n" << cli_usage();
        err.flush();
        return 2;
    case CliCommand::Help:
        out << cli_usage();
        out.flush();
        return 0;
    case CliCommand::Version:
        out << cli_version_text();
        out.flush();
        return 0;
    case CliCommand::ScriptBlock:
    case CliCommand::ScriptBlockKeep:
    case CliCommand::ScriptUnblock:
    case CliCommand::ScriptReleaseMajors: {
        UserId uid = context.uid;
        if (request.user) {
            // Named, the user wins over whoever runs this. One that cannot
            // be found gets no script: it would act for someone else.
            QString why;
            const std::optional<UserId> named =
                resolve_script_user(context.runner, *request.user, why);
            if (!named) {
                err << "stillwick-cli: " << why << "; no script is printed.\n";
                err.flush();
                return 2;
            }
            uid = *named;
        }
        if (request.command == CliCommand::ScriptUnblock)
            out << build_unblock_script(uid).trimmed() << '\n';
        else if (request.command == CliCommand::ScriptReleaseMajors)
            out << build_release_majors_script(uid).trimmed() << '\n';
        else
            // The same text the window hands to the password prompt.
            out << build_block_script(format_block_timestamp(context.clock()), uid,
                                      request.command == CliCommand::ScriptBlockKeep)
                       .trimmed()
                << '\n';
        out.flush();
        return 0;
    }
    case CliCommand::ScriptKeepBlocked:
        // Exactly the file the block installs.
        out << build_keep_blocked_script();
        out.flush();
        return 0;
    case CliCommand::ProfileHoldMajors:
        out << build_hold_majors_profile(request.days, QUuid::createUuid(), QUuid::createUuid());
        out.flush();
        return 0;
    case CliCommand::Log:
    case CliCommand::Info:
    case CliCommand::Status:
    case CliCommand::Diagnose:
        break;
    }

    if (!context.on_macos) {
        err << "stillwick-cli: this system is not macOS; the results below describe no Mac.\n";
        err.flush();
    }
    if (request.command == CliCommand::Log)
        return print_log(context, request.json, out, err);

    int status = 0;
    QString text;
    if (request.command == CliCommand::Info) {
        const MacInfo info = get_mac_info(context.runner, context.os_product_version);
        text = request.json ? json_text(info_json(info)) : format_info_text(info);
    } else if (request.command == CliCommand::Status) {
        const OtaStatus ota = get_ota_status(
            context.runner, context.hosts_path, context.settings_record_path,
            context.keep_blocked_plist, context.log_path, context.managed_prefs_path);
        text =
            request.json ? json_text(status_json(ota)) : format_status_text(ota, context.clock());
    } else {
        const DiagnosticsReport report =
            run_diagnostics(context.runner, context.hosts_path, context.backup_path);
        text = request.json ? json_text(diagnostics_json(report)) : format_diagnostics_text(report);
        status = report.ok ? 0 : 1;
    }
    if (context.before_output)
        context.before_output();
    out << text;
    out.flush();
    return status;
}

bool running_on_macos() {
#ifdef Q_OS_MACOS
    struct utsname name {};
    return ::uname(&name) == 0 && std::strcmp(name.sysname, "Darwin") == 0;
#else
    return false;
#endif
}

} // namespace stillwick
