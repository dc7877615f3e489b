// Stand-in for macOS defaults over property lists: it reads XML and binary
// ones and writes XML.
//
// A domain that begins with "/" is that file with ".plist" appended; any other
// domain is DOMAIN.plist in Library/Preferences of the effective user's home as
// the user database has it, whatever HOME says: the preferences daemon serves
// each caller its own domains, so root's bare domains are root's own.
// Supported: read [KEY], read-type KEY, write KEY with
// -bool/-int/-float/-string/-array/-array-add or a bare value (stored as a
// string, as defaults does), delete KEY, delete (the whole domain). Every
// value keeps its type: `read` prints a boolean as 1 or 0 and the value
// alone, `read-type` prints "Type is boolean" and the like; a missing domain
// or key prints nothing on standard output and fails with status 1, so a key
// that is not set is told from one that is.
//
// It is compiled rather than a script because the scripts start it dozens
// of times a run: an interpreter's start-up, paid on every call, was most
// of the simulated Mac's time.

#include "plist.h"

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <fcntl.h>
#include <locale.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using plist::Value;

[[noreturn]] void fail(const std::string &message, int status = 1) {
    std::fputs((message + "\n").c_str(), stderr);
    std::exit(status);
}

const char *const USAGE = "Command line interface to a user's defaults.";

// Python's repr() of a string, which the error messages quote values with.
std::string repr(const std::string &text) {
    const bool double_quotes =
        text.find('\'') != std::string::npos && text.find('"') == std::string::npos;
    const char quote = double_quotes ? '"' : '\'';
    std::string out(1, quote);
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == quote || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", u);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + quote;
}

std::string domain_path(const std::string &domain) {
    if (domain.starts_with("/"))
        return domain.ends_with(".plist") ? domain : domain + ".plist";
    const struct passwd *entry = ::getpwuid(::geteuid());
    if (!entry)
        fail("No home folder for user " + std::to_string(::geteuid()));
    std::string home = entry->pw_dir;
    if (!home.empty() && !home.ends_with("/"))
        home += "/";
    return home + "Library/Preferences/" + domain + ".plist";
}

std::string folder_of(const std::string &path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The domain's values, or nothing when its file does not exist.
std::optional<Value> load(const std::string &path) {
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) {
        if (errno == ENOENT)
            return std::nullopt;
        fail("Could not open " + path + ": " + std::strerror(errno));
    }
    std::string bytes;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        bytes.append(buf, n);
    const bool read_error = std::ferror(f);
    std::fclose(f);
    if (read_error)
        fail("Could not read " + path + ": " + std::strerror(errno));
    plist::Parsed parsed = plist::parse(bytes);
    if (!parsed.error.empty())
        fail("Could not parse: " + path + ".  Try single-quoting it.");
    return std::move(parsed.root);
}

// Python's os.makedirs(folder, exist_ok=True).
void make_folders(const std::string &folder) {
    struct stat st;
    if (::stat(folder.c_str(), &st) == 0)
        return;
    const std::string parent = folder_of(folder);
    if (parent != folder)
        make_folders(parent);
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
        fail("Could not make " + folder + ": " + std::strerror(errno));
}

// The whole file anew beside the old one, then renamed over it: a reader
// sees the old values or the new, never half of them. The old file's mode
// is kept; a new one is its writer's alone.
void store(const std::string &path, const Value &values) {
    std::string why;
    const std::optional<std::string> text = plist::write(values, &why);
    if (!text)
        fail(why);
    const std::string folder = folder_of(path);
    make_folders(folder);
    struct stat st;
    const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0600;
    std::string temp = folder + "/.defaults.XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        fail("Could not write " + path + ": " + std::strerror(errno));
    size_t done = 0;
    while (done < text->size()) {
        const ssize_t w = ::write(fd, text->data() + done, text->size() - done);
        if (w < 0) {
            const int e = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            fail("Could not write " + path + ": " + std::strerror(e));
        }
        done += static_cast<size_t>(w);
    }
    if (::close(fd) != 0 || ::chmod(temp.c_str(), mode) != 0 ||
        ::rename(temp.c_str(), path.c_str()) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        fail("Could not write " + path + ": " + std::strerror(e));
    }
}

// Python's str.isalnum() on the character at k, which counts letters and
// digits of every script; k moves to the character's last byte.
bool is_alnum(const std::string &text, size_t &k) {
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    const unsigned char c = static_cast<unsigned char>(text[k]);
    if (c < 0x80)
        return std::isalnum(c) != 0;
    const size_t more = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
    if (more == 0 || k + more >= text.size() || !utf8)
        return false;
    wint_t wc = c & (0x3f >> more);
    for (size_t m = 1; m <= more; ++m)
        wc = (wc << 6) | (static_cast<unsigned char>(text[k + m]) & 0x3f);
    k += more;
    return ::iswalnum_l(wc, utf8) != 0;
}

std::string quote(const std::string &text) {
    bool plain = !text.empty();
    for (size_t k = 0; plain && k < text.size(); ++k) {
        const char c = text[k];
        plain = c == '.' || c == '_' || c == '-' || c == '/' || is_alnum(text, k);
    }
    if (plain)
        return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string describe(const Value &value, int indent = 0, bool top = true) {
    const std::string pad(static_cast<size_t>(4 * (indent + 1)), ' ');
    const std::string here(static_cast<size_t>(4 * indent), ' ');
    if (const auto *b = std::get_if<bool>(&value.v))
        return *b ? "1" : "0";
    if (const auto *n = std::get_if<plist::Integer>(&value.v))
        return (n->negative ? "-" : "") + std::to_string(n->magnitude);
    if (const auto *x = std::get_if<double>(&value.v))
        return plist::float_text(*x);
    if (const auto *s = std::get_if<std::string>(&value.v))
        return top ? *s : quote(*s);
    if (const auto *d = std::get_if<plist::Data>(&value.v)) {
        std::string hex;
        char byte[4];
        for (char c : d->bytes) {
            std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(c));
            hex += byte;
        }
        return "{length = " + std::to_string(d->bytes.size()) + ", bytes = 0x" + hex + "}";
    }
    if (const auto *a = std::get_if<plist::Array>(&value.v)) {
        if (a->empty())
            return "(\n)";
        std::string out = "(\n";
        for (size_t k = 0; k < a->size(); ++k)
            out += (k ? ",\n" : "") + pad + describe((*a)[k], indent + 1, false);
        return out + "\n" + here + ")";
    }
    if (const auto *d = std::get_if<plist::Dict>(&value.v)) {
        std::string out = "{\n";
        bool first = true;
        for (const auto &[key, item] : *d) {
            out += (first ? "" : "\n") + pad + quote(key) + " = " +
                   describe(item, indent + 1, false) + ";";
            first = false;
        }
        return out + "\n" + here + "}";
    }
    const plist::Date &t = std::get<plist::Date>(value.v);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

const char *type_name(const Value &value) {
    static const char *const names[] = {"boolean", "integer", "float", "string",
                                        "data",    "date",    "array", "dictionary"};
    return names[value.v.index()];
}

bool parse_bool(const std::string &text) {
    std::string lowered;
    for (char c : text)
        lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lowered == "true" || lowered == "yes" || lowered == "1")
        return true;
    if (lowered == "false" || lowered == "no" || lowered == "0")
        return false;
    fail("Cannot parse " + repr(text) + " as a boolean");
}

// The number in an <integer> or <real> as a property list would read it.
Value number(const char *tag, const std::string &text, const std::string &kind) {
    const std::string file = std::string("<plist><") + tag + ">" + text + "</" + tag + "></plist>";
    plist::Parsed parsed = plist::parse(file);
    if (!parsed.error.empty() || !parsed.root || text.find('<') != std::string::npos ||
        text.find('&') != std::string::npos)
        fail("Cannot parse " + repr(text) + " as " + kind);
    return *parsed.root;
}

const Value *find(const std::optional<Value> &values, const std::string &key) {
    if (!values)
        return nullptr;
    const auto *dict = std::get_if<plist::Dict>(&values->v);
    if (!dict)
        return nullptr;
    const auto it = dict->find(key);
    return it == dict->end() ? nullptr : &it->second;
}

bool empty(const Value &value) {
    if (const auto *b = std::get_if<bool>(&value.v))
        return !*b;
    if (const auto *n = std::get_if<plist::Integer>(&value.v))
        return n->magnitude == 0;
    if (const auto *x = std::get_if<double>(&value.v))
        return *x == 0;
    if (const auto *s = std::get_if<std::string>(&value.v))
        return s->empty();
    if (const auto *d = std::get_if<plist::Data>(&value.v))
        return d->bytes.empty();
    if (const auto *a = std::get_if<plist::Array>(&value.v))
        return a->empty();
    return false;
}

Value parse_value(const std::string &key, const std::vector<std::string> &args,
                  const std::optional<Value> &current) {
    if (args.empty())
        fail(std::string(USAGE) + "\nSyntax: 'defaults' [-currentHost | -host <hostname>] "
                                  "followed by one of the following:");
    const std::string &flag = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (flag == "-bool" || flag == "-boolean") {
        if (rest.size() != 1)
            fail("Usage: -bool true|false");
        return Value{parse_bool(rest[0])};
    }
    if (flag == "-int" || flag == "-integer") {
        if (rest.size() != 1)
            fail("Usage: -int <value>");
        // A decimal integer: no hexadecimal prefix here, as on the command line.
        if (rest[0].find_first_of("xX") != std::string::npos)
            fail("Cannot parse " + repr(rest[0]) + " as an integer");
        return number("integer", rest[0], "an integer");
    }
    if (flag == "-float") {
        if (rest.empty())
            fail("Usage: -float <value>");
        return number("real", rest[0], "a float");
    }
    if (flag == "-string") {
        if (rest.size() != 1)
            fail("Usage: -string <value>");
        return Value{rest[0]};
    }
    if (flag == "-array" || flag == "-array-add") {
        plist::Array items;
        if (flag == "-array-add") {
            if (const Value *old = find(current, key)) {
                const auto *array = std::get_if<plist::Array>(&old->v);
                if (!array)
                    fail("Value for key " + key +
                         " is not an array; cannot append.  Leaving defaults unchanged.");
                items = *array;
            }
        }
        for (const std::string &item : rest)
            items.push_back(Value{item});
        return Value{items};
    }
    if (flag.starts_with("-"))
        fail("Unrecognized type " + flag);
    if (args.size() != 1)
        fail("Unexpected argument " + args[1] + "; leaving defaults unchanged.");
    if (!flag.empty() && (flag[0] == '(' || flag[0] == '{' || flag[0] == '<'))
        fail("this stand-in reads no property-list values: " + flag);
    // A bare value is a string, even when it looks like a number.
    return Value{flag};
}

int run(std::vector<std::string> argv) {
    if (!argv.empty() && argv[0] == "-currentHost")
        argv.erase(argv.begin());
    if (argv.size() < 2)
        fail(USAGE);
    const std::string &verb = argv[0];
    const std::string &domain = argv[1];
    const std::string path = domain_path(domain);
    std::optional<Value> values = load(path);
    const auto missing_domain = [&] { fail("\nDomain " + domain + " does not exist"); };
    const auto missing_key = [&] {
        fail("\nThe domain/default pair of (" + domain + ", " + argv[2] + ") does not exist");
    };
    if (verb == "read") {
        if (!values)
            missing_domain();
        if (argv.size() == 2) {
            std::printf("%s\n", describe(*values).c_str());
            return 0;
        }
        const Value *value = find(values, argv[2]);
        if (!value)
            missing_key();
        std::printf("%s\n", describe(*value).c_str());
        return 0;
    }
    if (verb == "read-type") {
        if (argv.size() != 3)
            fail(USAGE);
        if (!values)
            missing_domain();
        const Value *value = find(values, argv[2]);
        if (!value)
            missing_key();
        std::printf("Type is %s\n", type_name(*value));
        return 0;
    }
    if (verb == "write") {
        if (argv.size() < 4)
            fail(USAGE);
        const std::string &key = argv[2];
        Value added = parse_value(key, {argv.begin() + 3, argv.end()}, values);
        // A file whose top is an empty array, or nothing, holds no keys to
        // keep; one whose top is any other value is left alone.
        plist::Dict dict;
        if (values) {
            if (auto *old = std::get_if<plist::Dict>(&values->v))
                dict = std::move(*old);
            else if (!empty(*values))
                fail("Cannot write to " + path + ": its top value is no dictionary");
        }
        dict[key] = std::move(added);
        store(path, Value{std::move(dict)});
        return 0;
    }
    if (verb == "delete") {
        const auto not_found = [&] {
            fail("Domain (" + domain + ") not found.\nDefaults have not been changed.");
        };
        if (!values)
            not_found();
        if (argv.size() == 2) {
            if (::unlink(path.c_str()) != 0)
                fail("Could not delete " + path + ": " + std::strerror(errno));
            return 0;
        }
        if (!find(values, argv[2]))
            not_found();
        std::get<plist::Dict>(values->v).erase(argv[2]);
        store(path, *values);
        return 0;
    }
    fail(USAGE);
}

} // namespace

int main(int argc, char **argv) {
    return run(std::vector<std::string>(argv + 1, argv + argc));
}
