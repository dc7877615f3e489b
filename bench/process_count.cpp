// How many processes one refresh starts, shells and the tools behind
// pipelines included: the bench starts itself again under ptrace, as a child
// that runs one refresh, and counts every process that child and its
// descendants create. Threads are not counted.
#include "command_runner.h"
#include "figures.h"
#include "probes.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

#ifdef __linux__
#include <cerrno>
#include <csignal>
#include <fstream>
#include <set>
#include <sys/ptrace.h>
#include <sys/wait.h>
#endif

namespace stillwick::bench {
namespace {

#ifdef __linux__
// A task made by a clone that was neither a fork nor a thread of its
// creator leads a thread group of its own.
bool leads_a_thread_group(unsigned long id) {
    std::ifstream status("/proc/" + std::to_string(id) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Tgid:", 0) == 0)
            return std::stoul(line.substr(5)) == id;
    }
    return false;
}

// The number of processes the traced child and its descendants create, or
// the reason they could not be counted.
std::optional<int> count_processes(const std::string &hosts, std::string &why_not) {
    const std::string self = self_path();
    const char *argv[] = {self.c_str(), "--count-child", hosts.c_str(), nullptr};
    const pid_t root = ::fork();
    if (root < 0) {
        why_not = "fork failed";
        return std::nullopt;
    }
    if (root == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(126);
        ::execv(argv[0], const_cast<char *const *>(argv));
        ::_exit(127);
    }
    // The child stops at its exec, before it has run anything.
    int status = 0;
    if (::waitpid(root, &status, 0) != root || !WIFSTOPPED(status)) {
        why_not = "ptrace refused";
        return std::nullopt;
    }
    ::ptrace(PTRACE_SETOPTIONS, root, nullptr,
             PTRACE_O_TRACEFORK | PTRACE_O_TRACEVFORK | PTRACE_O_TRACECLONE | PTRACE_O_TRACEEXEC |
                 PTRACE_O_EXITKILL);
    ::ptrace(PTRACE_CONT, root, nullptr, nullptr);

    int processes = 0;
    bool root_succeeded = false;
    // Every new task first stops with a SIGSTOP that is ours, not its own;
    // that stop may come before or after its creator's event.
    std::set<pid_t> started{root};
    for (;;) {
        const pid_t task = ::waitpid(-1, &status, __WALL);
        if (task < 0) {
            if (errno == EINTR)
                continue;
            break; // no traced task is left
        }
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            started.erase(task);
            if (task == root)
                root_succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            continue;
        }
        if (!WIFSTOPPED(status))
            continue;
        const int event = status >> 16;
        long deliver = 0;
        if (event == PTRACE_EVENT_FORK || event == PTRACE_EVENT_VFORK ||
            event == PTRACE_EVENT_CLONE) {
            unsigned long created = 0;
            ::ptrace(PTRACE_GETEVENTMSG, task, nullptr, &created);
            if (event != PTRACE_EVENT_CLONE || leads_a_thread_group(created))
                ++processes;
        } else if (event == 0) {
            const int sig = WSTOPSIG(status);
            if (sig == SIGSTOP && started.insert(task).second)
                deliver = 0;
            else
                deliver = sig;
        }
        ::ptrace(PTRACE_CONT, task, nullptr, reinterpret_cast<void *>(deliver));
    }
    if (!root_succeeded) {
        why_not = "the traced refresh failed";
        return std::nullopt;
    }
    return processes;
}
#else
std::optional<int> count_processes(const std::string &, std::string &why_not) {
    why_not = "counted on Linux only";
    return std::nullopt;
}
#endif

} // namespace

int count_child(int argc, char **argv) {
    if (argc < 3)
        return 2;
    const QString hosts = QString::fromLocal8Bit(argv[2]);
    bool answered = false;
    {
        // As the window's refresh runs them: both probes side by side.
        ProcessRunner runner;
        OtaStatus status;
        std::thread reader([&] { status = get_ota_status(runner, hosts); });
        const MacInfo info = get_mac_info(runner, QStringLiteral("14.5"));
        reader.join();
        answered = refresh_answered(info, status);
    }
    std::fflush(stdout);
    // Leak checkers that trace the process at its exit cannot while it is
    // traced already.
    ::_exit(answered ? 0 : 1);
}

Figure process_count_figure(const ScratchDir &scratch, std::size_t command_lines) {
    const std::string hosts = scratch.path() + "/hosts.count";
    write_refresh_hosts(hosts);
    std::string why_not;
    const std::optional<int> processes = count_processes(hosts, why_not);
    const std::string lines = format("%zu command lines", command_lines);
    if (!processes)
        return Figure{"Processes one refresh starts",
                      "not counted: " + why_not,
                      lines,
                      "—",
                      "≤ 1 a command line",
                      std::nullopt};
    const double each = static_cast<double>(*processes) / static_cast<double>(command_lines);
    return Figure{"Processes one refresh starts",      format("%d", *processes), lines,
                  format("%.2f a command line", each), "≤ 1 a command line",     each <= 1.0};
}

} // namespace stillwick::bench
