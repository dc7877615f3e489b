#include "figures.h"

#include <cstdio>
#include <cstring>
#include <exception>

using namespace stillwick::bench;

int main(int argc, char **argv) {
    Effort effort;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            effort = Effort{1, 1LL << 20, 1LL << 20, 1, 1, effort.only};
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            effort.only = argv[++i];
    }
    try {
        ScratchDir scratch;
        std::vector<Figure> figures;
        if (effort.wants("refresh"))
            figures = refresh_figures(effort, scratch);
        for (Figure &f : large_input_figures(effort, scratch))
            figures.push_back(std::move(f));
        std::fputs(render_table(figures).c_str(), stdout);
        std::fputs(render_verdict(figures).c_str(), stdout);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "stillwick_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
