#include "command_runner.h"
#include "figures.h"
#include "plain_spawn.h"
#include "probes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace stillwick::bench {
namespace {

const char *const STANDIN_TOOLS[] = {"sw_vers",  "sysctl", "system_profiler", "df", "launchctl",
                                     "defaults", "ping"};

// Puts the stand-in tools first on PATH, for this process and every shell
// it starts.
void install_standins(const std::string &bin) {
    std::filesystem::create_directories(bin);
    for (const char *tool : STANDIN_TOOLS)
        std::filesystem::create_symlink(STILLWICK_STANDIN_TOOL, bin + "/" + tool);
    const char *path = std::getenv("PATH");
    const std::string joined = bin + ":" + (path ? path : "/usr/bin:/bin");
    ::setenv("PATH", joined.c_str(), 1);
}

void write_hosts(const std::string &path) {
    std::ofstream out(path);
    out << "##\n# Host Database\n##\n127.0.0.1\tlocalhost\n255.255.255.255\tbroadcasthost\n"
        << "::1             localhost\n\n"
        << build_hosts_block(QStringLiteral("2026-01-01 12:00:00"))
               .replace(QStringLiteral("\\n"), QStringLiteral("\n"))
               .toStdString()
        << "\n";
}

// Passes every command to the real runner and keeps its command line, so
// the floor can start exactly the same commands.
class RecordingRunner final : public CommandRunner {
public:
    CommandResult run(const QString &cmd) override {
        commands.push_back(cmd.toStdString());
        return real_.run(cmd);
    }
    CommandResult run_as_root(const QString &script_body) override {
        return real_.run_as_root(script_body);
    }
    std::vector<std::string> commands;

private:
    ProcessRunner real_;
};

// A refresh whose records show that every stand-in answered, so the timing
// is of the whole path and not of tools missing from PATH.
void check_records(const MacInfo &info, const OtaStatus &status) {
    const bool answered =
        info.build == QStringLiteral("23F79") && info.model_name == QStringLiteral("MacBook Pro") &&
        info.ram == QStringLiteral("16 GB") && info.has_t2 &&
        info.disk_avail == QStringLiteral("712Gi") &&
        info.uuid.startsWith(QStringLiteral("6F1B5C3A")) &&
        status.blocked_domains.size() == APPLE_OTA_DOMAINS.size() && status.daemons.size() == 2 &&
        status.daemons[1].second == QStringLiteral("disabled") && status.prefs.size() == 1 &&
        status.prefs[0].second == QStringLiteral("0");
    if (!answered)
        throw std::runtime_error("a refresh through the stand-in tools gave the wrong records");
}

} // namespace

std::vector<Figure> refresh_figures(const Effort &effort, const ScratchDir &scratch) {
    install_standins(scratch.path() + "/bin");
    const QString hosts = QString::fromStdString(scratch.path() + "/hosts.refresh");
    write_hosts(hosts.toStdString());
    const QString version = QStringLiteral("14.5");

    RecordingRunner recorder;
    {
        const MacInfo info = get_mac_info(recorder, version);
        check_records(info, get_ota_status(recorder, hosts));
    }
    const std::vector<std::string> &commands = recorder.commands;

    ProcessRunner runner;
    std::vector<double> ours, same_commands, bare_shells;
    for (int i = 0; i < effort.refreshes; ++i) {
        same_commands.push_back(seconds_of([&] {
            for (const std::string &cmd : commands)
                run_to_null(cmd);
        }));
        ours.push_back(seconds_of([&] {
            const MacInfo info = get_mac_info(runner, version);
            const OtaStatus status = get_ota_status(runner, hosts);
            if (info.build.isEmpty() || status.daemons.empty())
                throw std::runtime_error("a refresh came back empty");
        }));
        bare_shells.push_back(seconds_of([&] {
            for (size_t c = 0; c < commands.size(); ++c)
                run_to_null(":");
        }));
    }
    const double ours_s = median(ours);
    const double floor_s = median(same_commands);
    const double shells_s = median(bare_shells);
    const size_t n = commands.size();
    return {
        Figure{format("Refresh: get_mac_info then get_ota_status, %zu commands", n),
               format("%.1f ms", ours_s * 1e3),
               format("%.1f ms (the same %zu command lines, started bare)", floor_s * 1e3, n),
               format("%.2f×", ours_s / floor_s), "≤ 1.10×", ours_s / floor_s <= 1.10},
        Figure{format("Refresh against %zu bare `/bin/sh -c :` starts", n),
               format("%.1f ms", ours_s * 1e3), format("%.1f ms", shells_s * 1e3),
               format("%.2f×", ours_s / shells_s), "— (see notes)", std::nullopt},
    };
}

} // namespace stillwick::bench
