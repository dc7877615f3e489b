#include "hosts_shell.h"

#include "shell_words.h"

namespace stillwick {
namespace {

// The rule of hosts_block.h in POSIX awk, for a file on standard input read
// in the C locale, so that any byte is a character. It stands in the
// scripts inside single quotes, so it holds no single quote; and no
// backslash, so that the AppleScript wrapping leaves it as it is: the tab,
// carriage return and line feed it needs are made with sprintf.
const char *const HOSTS_AWK = R"AWK(
# The hosts rule of engine/hosts_block.h. mode=state prints the state word,
# mode=strip the file without its sections and the empty line above each.

# Prints one line of the copy, after a line feed unless it is the first.
function put(line) {
    if (printed)
        printf "%s", newline
    printf "%s", line
    printed = 1
}

# The blanks a line is trimmed of, and the mappings of a current section.
BEGIN {
    blank = "[ " sprintf("%c", 9) sprintf("%c", 13) "]"
    newline = sprintf("%c", 10)
    name_count = split(names, name, " ")
    for (i = 1; i <= name_count; i++) {
        wanted["0.0.0.0 " name[i]] = 1
        wanted[":: " name[i]] = 1
    }
}

# Every line: its text without leading and trailing blanks.
{
    text = $0
    sub("^" blank "+", "", text)
    sub(blank "+$", "", text)
}

# State, outside a section: a start line opens one.
mode == "state" && !open {
    if (text == start_marker) {
        open = 1
        mappings = 0
        other = 0
        split("", seen)
    }
    next
}

# State, at an end line: one more complete section, current or not.
mode == "state" && text == end_marker {
    open = 0
    complete++
    if (!other && mappings == 2 * name_count)
        current++
    next
}

# State, inside a section: each wanted mapping once, and nothing else.
mode == "state" {
    if (text == "" || substr(text, 1, 1) == "#")
        next
    fields = split(text, field, blank "+")
    mapping = field[1] " " field[2]
    if (fields != 2 || !(mapping in wanted) || (mapping in seen)) {
        other = 1
    } else {
        seen[mapping] = 1
        mappings++
    }
    next
}

# Copy, inside a section: left out through its end line.
open {
    if (text == end_marker)
        open = 0
    last_kept = 0
    next
}

# Copy, at a start line: left out, and so is an empty line held above it.
text == start_marker {
    open = 1
    held_empty = 0
    last_kept = 0
    next
}

# Copy, any other line: kept, an empty line held back until the next one.
{
    if (held_empty)
        put("")
    held_empty = 0
    last_kept = 1
    if ($0 == "")
        held_empty = 1
    else
        put($0)
}

# The end: the state word, or the last line feed of the copy.
END {
    if (mode == "state") {
        if (open)
            print "dangling"
        else if (!complete)
            print "none"
        else if (complete == 1 && current == 1)
            print "current"
        else
            print "outdated"
        exit
    }
    if (held_empty)
        put("")
    if (printed && !(last_kept && no_final_newline))
        printf "%s", newline
}
)AWK";

} // namespace

QString hosts_rule_awk_program() {
    return QString::fromLatin1(HOSTS_AWK).trimmed();
}

QStringList build_hosts_rule_lines() {
    QStringList lines = {
        QStringLiteral("# The hosts rule of engine/hosts_block.h, once for the whole script."),
        QStringLiteral("hosts_start=%1").arg(quoted(MARKER_START)),
        QStringLiteral("hosts_end=%1").arg(quoted(MARKER_END)),
        QStringLiteral("hosts_names=%1").arg(quoted(APPLE_OTA_DOMAINS.join(u' '))),
        QStringLiteral("hosts_rule() { # state|strip FILE"),
        QStringLiteral("    [ -f \"$2\" ] || return 1"),
        QStringLiteral("    hosts_unended=0"),
        QStringLiteral("    [ \"$1\" = strip ] && [ -n \"$(/usr/bin/tail -c 1 \"$2\")\" ] && "
                       "hosts_unended=1"),
        QStringLiteral(
            "    LC_ALL=C /usr/bin/awk -v mode=\"$1\" -v no_final_newline=\"$hosts_unended\" "
            "-v start_marker=\"$hosts_start\" -v end_marker=\"$hosts_end\" "
            "-v names=\"$hosts_names\" '"),
    };
    lines << hosts_rule_awk_program().split(u'\n');
    lines << QStringLiteral("' <\"$2\"") << QStringLiteral("}");
    lines << QStringLiteral("hosts_state() { # FILE: current, outdated, dangling or none")
          << QStringLiteral("    hosts_rule state \"$1\"") << QStringLiteral("}");
    lines << QStringLiteral("hosts_without_sections() { # FILE")
          << QStringLiteral("    hosts_rule strip \"$1\"") << QStringLiteral("}");
    // The section exactly as build_hosts_section_lines makes it: the
    // names hold no character that echo or the shell would change.
    lines << QStringLiteral("hosts_text() { # FILE STATE [TIME]: FILE without its sections; for "
                            "current, then the section")
          // A file with no section is kept byte for byte, NUL bytes too,
          // which not every awk carries.
          << QStringLiteral(
                 "    if [ \"$(hosts_state \"$1\")\" = none ]; then /bin/cat \"$1\"; else "
                 "hosts_without_sections \"$1\"; fi || return 1")
          << QStringLiteral("    [ \"$2\" = current ] || return 0") << QStringLiteral("    echo")
          << QStringLiteral("    echo \"$hosts_start\"")
          << QStringLiteral("    echo \"# Added on $3\"")
          << QStringLiteral(
                 "    for hosts_name in $hosts_names; do echo \"0.0.0.0 $hosts_name\"; done")
          << QStringLiteral("    for hosts_name in $hosts_names; do echo \":: $hosts_name\"; done")
          << QStringLiteral("    echo \"$hosts_end\"") << QStringLiteral("}");
    // The new file is checked before the rename, so that a write cut short
    // (a full volume) never replaces the file. Through a link, the file the
    // link points at is replaced, so that the link stays a link.
    lines << QStringLiteral("hosts_replace() { # FILE STATE [TIME]: FILE as hosts_text makes it, "
                            "by one rename")
          << QStringLiteral("    hosts_real=$1")
          << QStringLiteral("    while [ -L \"$hosts_real\" ]; do")
          << QStringLiteral("        hosts_link=$(/usr/bin/readlink \"$hosts_real\") || return 1")
          << QStringLiteral("        case $hosts_link in")
          << QStringLiteral("        /*) hosts_real=$hosts_link ;;")
          << QStringLiteral("        *) hosts_real=${hosts_real%/*}/$hosts_link ;;")
          << QStringLiteral("        esac") << QStringLiteral("    done")
          << QStringLiteral(
                 "    /bin/rm -f \"${hosts_real%/*}\"/.stillwick-hosts.?????? # left by a "
                 "killed run")
          << QStringLiteral("    hosts_new=$(/usr/bin/mktemp "
                            "\"${hosts_real%/*}/.stillwick-hosts.XXXXXX\") || return 1")
          << QStringLiteral("    if /bin/cp -p \"$hosts_real\" \"$hosts_new\" && hosts_text \"$@\" "
                            ">\"$hosts_new\" &&")
          << QStringLiteral("        [ \"$(hosts_state \"$hosts_new\")\" = \"$2\" ] && /bin/mv -f "
                            "\"$hosts_new\" \"$hosts_real\"; then")
          << QStringLiteral("        return 0") << QStringLiteral("    fi")
          << QStringLiteral("    /bin/rm -f \"$hosts_new\"") << QStringLiteral("    return 1")
          << QStringLiteral("}");
    return lines;
}

QString hosts_state_command(const QString &path) {
    return QStringLiteral("hosts_state ") + quoted(path);
}

QString quoted_time_word(const QString &timestamp) {
    return quoted(timestamp);
}

QStringList build_hosts_update_lines(const QString &time_word, const QString &path) {
    return {
        QStringLiteral("hosts_changed=0"),
        QStringLiteral("hosts_was=$(%1) || hosts_was=unreadable").arg(hosts_state_command(path)),
        QStringLiteral("case $hosts_was in"),
        QStringLiteral("none | outdated) hosts_replace %1 current %2 && hosts_changed=1 ;;")
            .arg(quoted(path), time_word),
        QStringLiteral("esac"),
    };
}

QStringList build_hosts_removal_lines(const QString &path) {
    return {
        QStringLiteral("hosts_changed=0"),
        QStringLiteral("hosts_was=$(%1) || hosts_was=unreadable").arg(hosts_state_command(path)),
        QStringLiteral("case $hosts_was in"),
        QStringLiteral("current | outdated) hosts_replace %1 none && hosts_changed=1 ;;")
            .arg(quoted(path)),
        QStringLiteral("esac"),
    };
}

} // namespace stillwick
