#include "figures.h"
#include "report.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>

using namespace stillwick::bench;

namespace {

int usage() {
    std::fputs("usage: stillwick_bench [--smoke] [--only readers|capture|refresh|window]\n"
               "                       [--write PERFORMANCE.md]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return window_child(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--count-child") == 0)
        return count_child(argc, argv);
    set_self_path(argv[0]);
    Effort effort;
    std::string write_to;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            effort = Effort{1, 1LL << 20, 1LL << 20, 1, 1, effort.only};
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            effort.only = argv[++i];
        else if (std::strcmp(argv[i], "--write") == 0 && i + 1 < argc)
            write_to = argv[++i];
        else
            return usage();
    }
    try {
        ScratchDir scratch;
        install_standins(scratch);
        std::vector<Figure> figures;
        if (effort.wants("window"))
            figures = window_figures(effort, scratch);
        if (effort.wants("refresh")) {
            for (Figure &f : refresh_figures(effort, scratch))
                figures.push_back(std::move(f));
        }
        for (Figure &f : large_input_figures(effort, scratch))
            figures.push_back(std::move(f));

        std::fputs(render_table(figures).c_str(), stdout);
        std::fputs(render_verdict(figures).c_str(), stdout);
        if (!write_to.empty()) {
            const std::string document = render_document(figures, effort, kept_notes(write_to));
            const std::filesystem::path parent = std::filesystem::path(write_to).parent_path();
            if (!parent.empty())
                std::filesystem::create_directories(parent);
            std::ofstream out(write_to, std::ios::trunc);
            out << document;
            if (!out.flush())
                throw std::runtime_error("cannot write " + write_to);
            std::printf("Written to %s\n", write_to.c_str());
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "stillwick_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
