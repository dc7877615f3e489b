// launchctl asuser UID PROGRAM [ARG...] once the launchctl stand-in has
// checked its words: PROGRAM runs with UID as its effective user id, as in
// that user's session, while the real id stays root's.
//
// Compiled, as the root file's steps as the user start it many times a run.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fputs("Usage: launchctl asuser <UID> <program> [args ...]\n", stderr);
        return 64;
    }
    const long uid = std::strtol(argv[1], nullptr, 10);
    if (!::getpwuid(static_cast<uid_t>(uid))) {
        std::fprintf(stderr, "Could not find domain for user %ld\n", uid);
        return 113;
    }
    if (::seteuid(static_cast<uid_t>(uid)) != 0) {
        std::fprintf(stderr, "asuser: could not become user %ld: %s\n", uid, std::strerror(errno));
        return 1;
    }
    ::execvp(argv[2], argv + 2);
    std::fprintf(stderr, "%s: %s\n", argv[2], std::strerror(errno));
    return 127;
}
