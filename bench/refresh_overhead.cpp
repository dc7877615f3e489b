#include "command_runner.h"
#include "figures.h"
#include "plain_spawn.h"
#include "probes.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace stillwick::bench {
namespace {

const char *const STANDIN_TOOLS[] = {"sw_vers",  "sysctl", "system_profiler", "df", "launchctl",
                                     "defaults", "ping",   "dscacheutil"};

} // namespace

void write_refresh_hosts(const std::string &path) {
    std::ofstream out(path);
    out << "##\n# Host Database\n##\n127.0.0.1\tlocalhost\n255.255.255.255\tbroadcasthost\n"
        << "::1             localhost\n\n"
        << build_hosts_block(QStringLiteral("2026-01-01 12:00:00"))
               .replace(QStringLiteral("\\n"), QStringLiteral("\n"))
               .toStdString()
        << "\n";
}

namespace {

// Passes every command to the real runner and keeps its command line, so
// the floor can start exactly the same commands. The probes call it from
// several threads at once.
class RecordingRunner final : public CommandRunner {
public:
    CommandResult run(const QString &cmd) override {
        {
            std::lock_guard lock(mutex_);
            commands_.push_back(cmd.toStdString());
        }
        return real_.run(cmd);
    }
    CommandResult run_as_root(const QString &script_body) override {
        return real_.run_as_root(script_body);
    }
    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(commands_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> commands_;
    ProcessRunner real_;
};

// Each command started bare on its own, one after another; returns the
// whole time and sets `slowest` to the longest single command.
double one_by_one(const std::vector<std::string> &commands, double &slowest) {
    slowest = 0;
    double total = 0;
    for (const std::string &cmd : commands) {
        const double t = seconds_of([&] { run_to_null(cmd); });
        slowest = std::max(slowest, t);
        total += t;
    }
    return total;
}

void check_records(const MacInfo &info, const OtaStatus &status) {
    if (!refresh_answered(info, status))
        throw std::runtime_error("a refresh through the stand-in tools gave the wrong records");
}

} // namespace

bool refresh_answered(const MacInfo &info, const OtaStatus &status) {
    return info.build == QStringLiteral("23F79") &&
           info.model_name == QStringLiteral("MacBook Pro") &&
           info.ram == QStringLiteral("16 GB") && info.has_t2 &&
           info.disk_avail == QStringLiteral("712Gi") &&
           info.uuid.startsWith(QStringLiteral("6F1B5C3A")) &&
           status.blocked_domains.size() == APPLE_OTA_DOMAINS.size() &&
           status.daemons.size() == 2 && status.daemons[1].second == QStringLiteral("disabled") &&
           status.prefs.size() == 1 && status.prefs[0].second == QStringLiteral("0");
}

void install_standins(const ScratchDir &scratch) {
    const std::string bin = scratch.path() + "/bin";
    std::filesystem::create_directories(bin);
    for (const char *tool : STANDIN_TOOLS)
        std::filesystem::create_symlink(STILLWICK_STANDIN_TOOL, bin + "/" + tool);
    const char *path = std::getenv("PATH");
    const std::string joined = bin + ":" + (path ? path : "/usr/bin:/bin");
    ::setenv("PATH", joined.c_str(), 1);
}

double slowest_refresh_command(const ScratchDir &scratch, int runs) {
    const QString hosts = QString::fromStdString(scratch.path() + "/hosts.slowest");
    write_refresh_hosts(hosts.toStdString());
    RecordingRunner recorder;
    get_mac_info(recorder, QStringLiteral("14.5"));
    get_ota_status(recorder, hosts);
    const std::vector<std::string> commands = recorder.take();
    std::vector<double> slowest;
    for (int i = 0; i < runs; ++i) {
        double s = 0;
        one_by_one(commands, s);
        slowest.push_back(s);
    }
    return median(slowest);
}

std::vector<Figure> refresh_figures(const Effort &effort, const ScratchDir &scratch) {
    const QString hosts = QString::fromStdString(scratch.path() + "/hosts.refresh");
    write_refresh_hosts(hosts.toStdString());
    const QString version = QStringLiteral("14.5");

    const QString backup = hosts + QStringLiteral(".backup");
    write_refresh_hosts(backup.toStdString());

    RecordingRunner recorder;
    {
        const MacInfo info = get_mac_info(recorder, version);
        check_records(info, get_ota_status(recorder, hosts));
    }
    const std::vector<std::string> commands = recorder.take();
    // A refresh after the first, as the window runs it: the hardware facts
    // are known, so only the disk and the block's state are read.
    const MacInfo known = get_mac_info(recorder, version);
    recorder.take();
    check_records(reread_mac_info(recorder, known), get_ota_status(recorder, hosts));
    const std::vector<std::string> again_commands = recorder.take();
    if (!run_diagnostics(recorder, hosts, backup).ok)
        throw std::runtime_error("a diagnosis through the stand-in tools did not pass");
    const std::vector<std::string> diagnose_commands = recorder.take();

    ProcessRunner runner;
    std::vector<double> ours, same_commands, slowest, bare_shells, diagnose, diagnose_slowest,
        again, again_slowest;
    for (int i = 0; i < effort.refreshes; ++i) {
        double s = 0;
        same_commands.push_back(one_by_one(commands, s));
        slowest.push_back(s);
        ours.push_back(seconds_of([&] {
            // As the window's refresh runs them: both probes side by side.
            OtaStatus status;
            std::thread reader([&] { status = get_ota_status(runner, hosts); });
            const MacInfo info = get_mac_info(runner, version);
            reader.join();
            if (info.build.isEmpty() || status.daemons.empty())
                throw std::runtime_error("a refresh came back empty");
        }));
        bare_shells.push_back(seconds_of([&] {
            for (size_t c = 0; c < commands.size(); ++c)
                run_to_null(":");
        }));
        one_by_one(again_commands, s);
        again_slowest.push_back(s);
        again.push_back(seconds_of([&] {
            OtaStatus status;
            std::thread reader([&] { status = get_ota_status(runner, hosts); });
            const MacInfo info = reread_mac_info(runner, known);
            reader.join();
            if (!info.disk_avail || status.daemons.empty())
                throw std::runtime_error("a second refresh came back empty");
        }));
        one_by_one(diagnose_commands, s);
        diagnose_slowest.push_back(s);
        diagnose.push_back(seconds_of([&] {
            if (run_diagnostics(runner, hosts, backup).results.size() != 6)
                throw std::runtime_error("a diagnosis came back short");
        }));
    }
    const double ours_s = median(ours);
    const double floor_s = median(same_commands);
    const double slowest_s = median(slowest);
    const double shells_s = median(bare_shells);
    const double diagnose_s = median(diagnose);
    const double diagnose_slowest_s = median(diagnose_slowest);
    const double again_s = median(again);
    const double again_slowest_s = median(again_slowest);
    const size_t n = commands.size();
    return {
        Figure{format("Refresh: both probes, %zu commands side by side", n),
               format("%.1f ms", ours_s * 1e3),
               format("%.1f ms (its slowest command, started bare)", slowest_s * 1e3),
               format("%.2f×", ours_s / slowest_s), "≤ 1.25×", ours_s / slowest_s <= 1.25},
        Figure{format("Second refresh: the block's state and the disk, %zu commands side by side",
                      again_commands.size()),
               format("%.1f ms", again_s * 1e3),
               format("%.1f ms (its slowest command, started bare)", again_slowest_s * 1e3),
               format("%.2f×", again_s / again_slowest_s), "≤ 1.25×",
               again_s / again_slowest_s <= 1.25},
        Figure{format("Diagnose: %zu commands side by side", diagnose_commands.size()),
               format("%.1f ms", diagnose_s * 1e3),
               format("%.1f ms (its slowest command, started bare)", diagnose_slowest_s * 1e3),
               format("%.2f×", diagnose_s / diagnose_slowest_s), "≤ 1.25×",
               diagnose_s / diagnose_slowest_s <= 1.25},
        Figure{format("Refresh against the same %zu commands one after another", n),
               format("%.1f ms", ours_s * 1e3),
               format("%.1f ms (the same %zu command lines, started bare)", floor_s * 1e3, n),
               format("%.2f×", ours_s / floor_s), "≤ 1.10×", ours_s / floor_s <= 1.10},
        Figure{format("Refresh against %zu bare `/bin/sh -c :` starts", n),
               format("%.1f ms", ours_s * 1e3), format("%.1f ms", shells_s * 1e3),
               format("%.2f×", ours_s / shells_s), "— (see notes)", std::nullopt},
        process_count_figure(scratch, n),
    };
}

} // namespace stillwick::bench
