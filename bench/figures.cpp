#include "figures.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace stillwick::bench {

std::string format(const char *fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string out(size > 0 ? size : 0, '\0');
    if (size > 0)
        std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    va_end(args);
    return out;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[mid];
    return (values[mid - 1] + values[mid]) / 2.0;
}

ScratchDir::ScratchDir() {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::string pattern = (base / "stillwick-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a scratch folder in " + base.string());
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

namespace {

std::string self;

} // namespace

const std::string &self_path() {
    return self;
}

void set_self_path(const char *argv0) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(argv0, error);
    self = error ? std::string(argv0) : resolved.string();
}

namespace {

// Cells may hold no pipe character, or the Markdown table falls apart.
std::string cell(std::string text) {
    std::replace(text.begin(), text.end(), '|', '/');
    return text;
}

std::string holds_text(const std::optional<bool> &holds) {
    if (!holds)
        return "—";
    return *holds ? "yes" : "**no**";
}

} // namespace

std::string render_table(const std::vector<Figure> &figures) {
    std::string out = "| Figure | Ours | Baseline (same run) | Compared | Goal | Holds |\n"
                      "|---|---|---|---|---|---|\n";
    for (const Figure &f : figures) {
        out += "| " + cell(f.name) + " | " + cell(f.ours) + " | " + cell(f.baseline) + " | " +
               cell(f.compared) + " | " + cell(f.goal) + " | " + holds_text(f.holds) + " |\n";
    }
    return out;
}

std::string render_verdict(const std::vector<Figure> &figures) {
    std::string held;
    std::string missed;
    for (const Figure &f : figures) {
        if (!f.holds)
            continue;
        std::string &list = *f.holds ? held : missed;
        list += (list.empty() ? "" : "; ") + f.name;
    }
    std::string out = "Goals held: " + (held.empty() ? std::string("none") : held) + ".\n";
    out += "Goals missed: " + (missed.empty() ? std::string("none") : missed) + ".\n";
    return out;
}

} // namespace stillwick::bench
