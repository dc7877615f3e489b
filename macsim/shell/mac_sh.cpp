// The simulated Mac's /bin/sh. macOS's /bin/sh is bash started as sh: POSIX
// mode, an echo that expands backslashes and prints -n, and here-documents
// written to temporary files, so that a full volume empties them. Bash 5
// does the first as sh, the second with xpg_echo, and the third only at
// compatibility level 50; newer levels carry short documents in pipes. The
// level is set in the environment, where bash reads it, so the shells that
// this one starts are of the same kind.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

int main(int argc, char **argv) {
    if (::setenv("BASH_COMPAT", "50", 1) != 0) {
        std::perror("sh: BASH_COMPAT");
        return 2;
    }
    // Bash takes POSIX mode from the name it is started under.
    std::vector<char *> args = {const_cast<char *>("sh"), const_cast<char *>("-O"),
                                const_cast<char *>("xpg_echo")};
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    ::execv("/bin/bash", args.data());
    std::fprintf(stderr, "sh: cannot start /bin/bash: %s\n", std::strerror(errno));
    return 127;
}
