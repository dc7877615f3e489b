// Stand-in for osascript running one `do shell script` statement.
//
// The statement's string literal is read back by AppleScript's rules: \\ is a
// backslash, \" a double quote, \n, \r and \t the control characters, and any
// other backslash is a syntax error, as is a missing closing quote. The body
// then runs with /bin/sh as root and the PATH that do shell script always
// uses (here with the stand-in tools in front), and the result is printed
// with its line feeds turned into carriage returns and its last line feed
// dropped.
//
// With STANDIN_PASSWORD_PROMPT=cancel in the environment the password prompt
// is cancelled: nothing runs, and the tool fails as the real one does. With
// STANDIN_PASSWORD_PROMPT=wait the prompt stays open, like one the user walks
// away from: the tool creates /var/run/prompt-open and waits until someone
// creates /var/run/prompt-answered, then goes on as if the password was
// given. With STANDIN_PASSWORD_PROMPT=dialog the prompt is a window a person
// can answer: the program that STANDIN_PROMPT_PROGRAM names (an absolute
// path) is started with the asking program's name and the user's name, and
// its exit status is the answer: 0 for OK, 1 for Cancel.
//
// It is compiled rather than a script because every root script and every
// shell step of a sandbox test starts it: an interpreter's start-up, paid on
// each call, was most of the simulated Mac's time.

#include "spawn.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

const std::string PREFIX = "do shell script ";

// The script's length as osascript counts it in its messages: characters,
// not bytes.
size_t characters(const std::string &text) {
    size_t n = 0;
    for (char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

[[noreturn]] void error(const std::string &source, const std::string &kind,
                        const std::string &message, int number, int status = 1) {
    const std::string line = "0:" + std::to_string(characters(source)) + ": " + kind + ": " +
                             message + " (" + std::to_string(number) + ")\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::exit(status);
}

bool is_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || (c >= '\x1c' && c <= '\x1f');
}

std::string trimmed(const std::string &text) {
    size_t begin = 0, end = text.size();
    while (begin < end && is_space(text[begin]))
        ++begin;
    while (end > begin && is_space(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// The literal that starts at `start`, and the index after its closing quote;
// its errors count the statement without the space around it.
std::string read_string(const std::string &text, size_t start, size_t *after) {
    std::string out;
    size_t i = start + 1;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            *after = i + 1;
            return out;
        }
        if (c == '\\') {
            const char next = i + 1 < text.size() ? text[i + 1] : '\0';
            switch (next) {
            case '\\':
            case '"':
                out += next;
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            default:
                error(text, "syntax error", "Expected “\"” but found unknown token.", -2741);
            }
            i += 2;
            continue;
        }
        out += c;
        ++i;
    }
    error(text, "syntax error", "Expected “\"” but found end of script.", -2741);
}

std::string variable(const char *name) {
    const char *value = std::getenv(name);
    return value ? value : "";
}

std::string name_of(const std::string &entry) {
    return entry.substr(0, entry.find('='));
}

// The environment the system shows its own prompt in: the user's session,
// not whatever the asking program hands this tool (PATH alone). Here that is
// the environment the asking program was started with, and the STANDIN_
// switches that steer the prompt.
std::vector<std::string> session_environment() {
    std::vector<std::string> env, names;
    for (char **e = environ; *e; ++e) {
        if (std::strncmp(*e, "STANDIN_", 8) == 0) {
            env.emplace_back(*e);
            names.push_back(name_of(*e));
        }
    }
    const std::string path = "/proc/" + std::to_string(::getppid()) + "/environ";
    FILE *file = std::fopen(path.c_str(), "rb");
    if (!file) {
        env.clear();
        for (char **e = environ; *e; ++e)
            env.emplace_back(*e);
        return env;
    }
    std::string entry;
    for (int c; (c = std::fgetc(file)) != EOF;) {
        if (c != '\0') {
            entry += static_cast<char>(c);
            continue;
        }
        const std::string name = name_of(entry);
        bool known = false;
        for (const std::string &n : names)
            known = known || n == name;
        if (entry.find('=') != std::string::npos && !known) {
            env.push_back(entry);
            names.push_back(name);
        }
        entry.clear();
    }
    std::fclose(file);
    return env;
}

volatile pid_t shown_prompt = 0;

// Ended while the prompt is open (the window that asked has closed): the
// prompt goes too, as the system's own would, and nothing runs.
void end_prompt(int signum) {
    if (shown_prompt > 0)
        ::kill(shown_prompt, SIGTERM);
    ::_exit(128 + signum);
}

// Returns when the user pressed OK; fails as the real tool does otherwise.
void ask_in_a_window(const std::string &source) {
    const std::string program = variable("STANDIN_PROMPT_PROGRAM");
    if (program.empty() || program[0] != '/')
        error(source, "execution error", "no password prompt program to show.", -60007);
    // The program starts this tool with PATH alone; the prompt names the
    // user at the console, uid 501 on this Mac.
    const std::string home = variable("HOME");
    std::string user = home.substr(home.rfind('/') + 1);
    if (user.empty()) {
        const struct passwd *entry = ::getpwuid(501);
        user = entry ? entry->pw_name : "root";
    }
    int said_pipe[2];
    if (::pipe2(said_pipe, O_CLOEXEC) != 0)
        error(source, "execution error", "the password prompt could not start.", -60007);
    std::signal(SIGTERM, end_prompt);
    pid_t pid = 0;
    const int failed = standin::spawn({program, "osascript", user}, session_environment(),
                                      {-1, -1, said_pipe[1]}, &pid);
    ::close(said_pipe[1]);
    if (failed != 0)
        error(source, "execution error",
              std::string("the password prompt could not start: ") + std::strerror(failed) + ".",
              -60007);
    shown_prompt = pid;
    std::string unused, said;
    standin::read_both(-1, &unused, said_pipe[0], &said);
    const int answer = standin::wait_for(pid);
    std::signal(SIGTERM, SIG_DFL);
    shown_prompt = 0;
    // The toolkit's chatter matters only when the prompt could not be shown.
    if (answer == 1)
        error(source, "execution error", "User canceled.", -128);
    if (answer != 0) {
        said = trimmed(said);
        error(source, "execution error",
              "the password prompt failed (status " + std::to_string(answer) + ")" +
                  (said.empty() ? "." : ": " + said),
              -60007);
    }
}

// The script's output as osascript hands it on: the last line feed dropped,
// the others turned into carriage returns.
std::string as_result(std::string data) {
    if (!data.empty() && data.back() == '\n')
        data.pop_back();
    for (char &c : data) {
        if (c == '\n')
            c = '\r';
    }
    return data;
}

} // namespace

int main(int argc, char **argv) {
    std::vector<std::string> statements;
    for (int i = 1; i < argc; i += 2) {
        if (std::strcmp(argv[i], "-e") != 0 || i + 1 >= argc) {
            std::fputs("osascript: this stand-in runs -e statements only\n", stderr);
            return 1;
        }
        statements.emplace_back(argv[i + 1]);
    }
    std::string source;
    for (size_t i = 0; i < statements.size(); ++i)
        source += (i ? "\n" : "") + statements[i];
    const std::string text = trimmed(source);
    if (!text.starts_with(PREFIX) || text.size() <= PREFIX.size() || text[PREFIX.size()] != '"')
        error(source, "syntax error", "this stand-in knows only do shell script \"…\".", -2741);
    size_t end = 0;
    const std::string body = read_string(text, PREFIX.size(), &end);
    const std::string clause = trimmed(text.substr(end));
    const bool privileged = clause == "with administrator privileges";
    if (!clause.empty() && !privileged) {
        size_t word = 0;
        while (word < clause.size() && !is_space(clause[word]))
            ++word;
        error(source, "syntax error",
              "Expected end of line but found “" + clause.substr(0, word) + "”.", -2741);
    }

    if (privileged) {
        const std::string prompt = variable("STANDIN_PASSWORD_PROMPT");
        if (prompt == "cancel")
            error(source, "execution error", "User canceled.", -128);
        if (prompt == "wait") {
            const int fd =
                ::open("/var/run/prompt-open", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            if (fd < 0) {
                std::perror("osascript: /var/run/prompt-open");
                return 1;
            }
            ::close(fd);
            struct stat info;
            while (::stat("/var/run/prompt-answered", &info) != 0)
                ::usleep(50000);
            ::unlink("/var/run/prompt-open");
        }
        if (prompt == "dialog")
            ask_in_a_window(source);
        if (::geteuid() != 0)
            error(source, "execution error", "the stand-in needs root to run a script as root.",
                  -60007);
    }

    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        if (std::strncmp(*e, "STANDIN_", 8) != 0 && std::strncmp(*e, "PATH=", 5) != 0)
            env.emplace_back(*e);
    }
    env.push_back("PATH=" STILLWICK_MAC_TOOLS_DIR ":/usr/bin:/bin:/usr/sbin:/sbin");
    int out_pipe[2], err_pipe[2];
    if (::pipe2(out_pipe, O_CLOEXEC) != 0 || ::pipe2(err_pipe, O_CLOEXEC) != 0) {
        std::perror("osascript: pipe");
        return 1;
    }
    pid_t pid = 0;
    const int failed =
        standin::spawn({"/bin/sh", "-c", body}, env, {-1, out_pipe[1], err_pipe[1]}, &pid);
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    if (failed != 0) {
        std::fprintf(stderr, "osascript: /bin/sh: %s\n", std::strerror(failed));
        return 1;
    }
    std::string out, err;
    standin::read_both(out_pipe[0], &out, err_pipe[0], &err);
    const int status = standin::wait_for(pid);
    if (status != 0) {
        std::string message = as_result(err);
        if (message.empty())
            message = "The command exited with a non-zero status.";
        const std::string line = "0:" + std::to_string(characters(source)) +
                                 ": execution error: " + message + " (" + std::to_string(status) +
                                 ")\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
        return 1;
    }
    const std::string result = as_result(out) + "\n";
    std::fwrite(result.data(), 1, result.size(), stdout);
    return 0;
}
