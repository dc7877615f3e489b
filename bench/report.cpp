#include "report.h"

#include <QtGlobal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/utsname.h>
#include <thread>

namespace stillwick::bench {
namespace {

const char NOTES_HEADING[] = "## Notes";

std::string processor_name() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("model name", 0) == 0) {
            const size_t colon = line.find(':');
            if (colon != std::string::npos)
                return line.substr(colon + 2);
        }
    }
    return "unknown processor";
}

std::string today() {
    const std::time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d", std::gmtime(&now));
    return text;
}

} // namespace

std::string machine_line() {
    struct utsname name {};
    ::uname(&name);
    return format("%s %s %s, %s, %u hardware threads, Qt %s", name.sysname, name.release,
                  name.machine, processor_name().c_str(), std::thread::hardware_concurrency(),
                  qVersion());
}

std::string kept_notes(const std::string &path) {
    std::ifstream in(path);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    const size_t at = text.find(std::string("\n") + NOTES_HEADING + "\n");
    if (at == std::string::npos)
        return std::string(NOTES_HEADING) + "\n";
    return text.substr(at + 1);
}

std::string render_document(const std::vector<Figure> &figures, const Effort &effort,
                            const std::string &notes) {
    std::string out = "# Performance\n\n";
    out += "Made by `make bench` (the build's `bench/stillwick_bench --write "
           "docs/PERFORMANCE.md`) on " +
           today() + ", on " + machine_line() + ", in a RelWithDebInfo build.\n\n";
    out += format("Every figure is measured beside its baseline in the same run: the two "
                  "alternate, and each cell is the median of their runs (%d for the large "
                  "inputs, %d refreshes, %d window starts each). Ratios hold on a noisy "
                  "machine; absolute times do not.\n\n",
                  effort.runs, effort.refreshes, effort.window_runs);
    out += render_table(figures) + "\n" + render_verdict(figures) + "\n" + notes;
    return out;
}

} // namespace stillwick::bench
