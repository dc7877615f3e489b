// Stand-in for sudo running a command as another user: sudo [-H] [-n]
// -u USER COMMAND [ARG...], USER a name or "#" and a number.
//
// Only root may run a command as someone else here (a password cannot be
// given), as with a sudoers file that allows no one else; root is the real
// user id, since the real sudo is set-user-id root and a caller that gave up
// only its effective id (launchctl asuser) is still root to it. The command
// runs with the target's user and group ids and groups, really changed, and
// the environment reset as macOS's sudo does: USER, LOGNAME and SHELL are the
// target's, PATH is kept, and so is the caller's HOME (macOS's sudoers keeps
// it) unless -H asks for the target's. Where the ids cannot be changed (a
// user namespace that maps no id but the caller's) it fails as sudo does.
//
// Compiled, as the root file's steps as the user start it many times a run.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string &message) {
    std::fprintf(stderr, "sudo: %s\n", message.c_str());
    std::exit(1);
}

const struct passwd *target(const char *user) {
    if (!user)
        return ::getpwnam("root");
    if (user[0] != '#')
        return ::getpwnam(user);
    char *end = nullptr;
    errno = 0;
    const long long uid = std::strtoll(user + 1, &end, 10);
    if (end == user + 1 || *end != '\0' || errno != 0 || uid < 0)
        return nullptr;
    return ::getpwuid(static_cast<uid_t>(uid));
}

} // namespace

int main(int argc, char **argv) {
    const char *user = nullptr;
    bool set_home = false;
    int i = 1;
    while (i < argc && argv[i][0] == '-') {
        const std::string option = argv[i++];
        if (option == "--")
            break;
        if (option == "-H") {
            set_home = true;
        } else if (option == "-n") {
        } else if (option == "-u" && i < argc) {
            user = argv[i++];
        } else {
            fail("this stand-in knows only -H, -n and -u USER: " + option);
        }
    }
    if (i >= argc)
        fail("usage: sudo [-H] [-n] -u user command [arg ...]");
    const struct passwd *found = target(user);
    if (!found)
        fail(std::string("unknown user ") + (user ? user : "None"));
    const struct passwd entry = *found;
    const std::string name = entry.pw_name, shell = entry.pw_shell, dir = entry.pw_dir;

    // The real sudo is set-user-id root: whoever starts it, it runs as root
    // and asks for a password unless the real user is root or the target.
    const uid_t caller = ::getuid();
    if (caller == 0 && ::geteuid() != 0 && ::seteuid(0) != 0)
        fail(std::string("unable to become root again: ") + std::strerror(errno));
    if (caller != 0 && entry.pw_uid != caller)
        fail("a password is required");
    if (caller == 0) {
        const gid_t group = entry.pw_gid;
        if (::setgroups(1, &group) != 0 || ::setgid(entry.pw_gid) != 0 ||
            ::setuid(entry.pw_uid) != 0)
            fail(std::string("unable to change to runas uid: ") + std::strerror(errno));
    }

    const char *path = std::getenv("PATH");
    std::vector<std::string> env = {
        std::string("PATH=") + (path ? path : "/usr/bin:/bin:/usr/sbin:/sbin"), "USER=" + name,
        "LOGNAME=" + name, "SHELL=" + shell, "SUDO_UID=" + std::to_string(caller)};
    if (set_home)
        env.push_back("HOME=" + dir);
    for (const char *kept :
         {"HOME", "TZ", "TERM", "LANG", "LC_ALL", "STILLWICK_MAC_SANDBOX", "STILLWICK_MAC_MODE"}) {
        if (set_home && std::strcmp(kept, "HOME") == 0)
            continue;
        if (const char *value = std::getenv(kept))
            env.push_back(std::string(kept) + "=" + value);
    }
    // The command is looked for on the PATH it is given, which is the
    // caller's.
    if (!path)
        ::setenv("PATH", "/usr/bin:/bin:/usr/sbin:/sbin", 1);
    std::vector<char *> envp;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    ::execvpe(argv[i], argv + i, envp.data());
    fail(std::string(argv[i]) + ": " + std::strerror(errno));
}
