#pragma once

#include "records.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace stillwick::bench {

using Clock = std::chrono::steady_clock;

// One line of the table: our figure and its baseline, measured side by side
// in the same run, and how they compare. `holds` is empty for rows that only
// inform.
struct Figure {
    std::string name;
    std::string ours;
    std::string baseline;
    std::string compared;
    std::string goal;
    std::optional<bool> holds;
};

// How hard each figure works. The full run is what the table reports; the
// smoke run only shows that every figure still builds and runs.
struct Effort {
    int runs = 9;
    long long hosts_bytes = 10LL << 20;
    long long capture_bytes = 100LL << 20;
    int refreshes = 20;
    int window_runs = 11;
    // When set, only the figures whose group has this name run (for profiling).
    std::string only;

    bool wants(const char *group) const { return only.empty() || only == group; }
};

std::string format(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

double median(std::vector<double> values);

template <typename F> double seconds_of(F &&work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A private scratch folder, removed again on destruction.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;
    const std::string &path() const { return path_; }

private:
    std::string path_;
};

// The start-up and memory figures start this program again, once per run,
// as a child that shows one window and reports on it.
std::vector<Figure> window_figures(const Effort &effort, const ScratchDir &scratch);
int window_child(int argc, char **argv);
const std::string &self_path();
void set_self_path(const char *argv0);

std::vector<Figure> large_input_figures(const Effort &effort, const ScratchDir &scratch);
std::vector<Figure> refresh_figures(const Effort &effort, const ScratchDir &scratch);

// Puts the stand-in tools first on PATH, for this process and every process
// it starts; once per run, before any figure.
void install_standins(const ScratchDir &scratch);
// Whether a refresh's records show that every stand-in answered, so that a
// timing or a count is of the whole path and not of tools missing from PATH.
bool refresh_answered(const MacInfo &info, const OtaStatus &status);
// The longest single command of a refresh, each started bare on its own
// (median of `runs`).
double slowest_refresh_command(const ScratchDir &scratch, int runs);

// The processes one refresh starts, counted in a traced child started with
// --count-child, which count_child runs; beside it the refresh's number of
// command lines.
Figure process_count_figure(const ScratchDir &scratch, std::size_t command_lines);
int count_child(int argc, char **argv);

// Writes the hosts file the refreshes read: a Mac's, holding the block
// section.
void write_refresh_hosts(const std::string &path);

// The Markdown table of all figures, and the line that says which goals hold.
std::string render_table(const std::vector<Figure> &figures);
std::string render_verdict(const std::vector<Figure> &figures);

} // namespace stillwick::bench
