#include <cstdio>
#include <cstring>
#include <sys/utsname.h>

// The tool drives macOS's own command-line tools and changes system files
// only a Mac has; anywhere else it must not pretend to work.
int main() {
    struct utsname name {};
    if (::uname(&name) != 0 || std::strcmp(name.sysname, "Darwin") != 0) {
        std::fputs("This tool only works on macOS.\n", stdout);
        return 1;
    }
    return 0;
}
