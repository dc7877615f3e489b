#include "hosts_shell.h"

#include "shell_words.h"

namespace stillwick {
namespace {

// The rule of hosts_block.h in POSIX awk, for a file given on standard input
// and read in the C locale, so that any byte is a character. With m=s it
// prints the state word; otherwise it copies the file without its sections
// and without the one empty line directly above each start line, and only
// a file that is not dangling may be given to that. z=1 says the file does
// not end with a line feed: when its last line stays, it stays without one.
// The program holds neither quote nor backslash: the tab, carriage return
// and line feed it needs are made with sprintf. Its variables are one
// letter, as it stands several times in a script: d the host names, w the
// mapping lines a current section holds, g those seen in the open section,
// c their count and x set by any other mapping line (r fields, y the line
// as address and name), k the complete
// sections and u the current ones, o a section is open, b an empty line is
// held back, q something was printed, l the last line was kept.
const char *const HOSTS_AWK =
    "function p(y) { if (q) printf \"%s\", L; printf \"%s\", y; q = 1 } "
    "BEGIN { W = \"[ \" sprintf(\"%c\", 9) sprintf(\"%c\", 13) \"]\"; L = sprintf(\"%c\", 10); "
    "n = split(d, h, \" \"); for (i = 1; i <= n; i++) { w[\"0.0.0.0 \" h[i]] = 1; "
    "w[\":: \" h[i]] = 1 } } "
    "{ t = $0; sub(\"^\" W \"+\", \"\", t); sub(W \"+$\", \"\", t) } "
    "m == \"s\" { if (!o) { if (t == s) { o = 1; c = 0; x = 0; split(\"\", g) } next } "
    "if (t == e) { o = 0; k++; if (!x && c == 2 * n) u++; next } "
    "if (t == \"\" || substr(t, 1, 1) == \"#\") next; "
    "r = split(t, f, W \"+\"); y = f[1] \" \" f[2]; "
    "if (r != 2 || !(y in w) || (y in g)) x = 1; else { g[y] = 1; c++ } next } "
    "{ if (o) { if (t == e) o = 0; l = 0; next } if (t == s) { o = 1; b = 0; l = 0; next } "
    "if (b) p(\"\"); b = 0; l = 1; if ($0 == \"\") b = 1; else p($0) } "
    "END { if (m == \"s\") { if (o) print \"dangling\"; else if (!k) print \"none\"; "
    "else if (k == 1 && u == 1) print \"current\"; else print \"outdated\"; exit } "
    "if (b) p(\"\"); if (q && !(l && z)) printf \"%s\", L }";

QString awk_call(const QString &mode_args, const QString &path) {
    return QStringLiteral("LC_ALL=C /usr/bin/awk %1 -v s=%2 -v e=%3 %4 < %5")
        .arg(mode_args, quoted(MARKER_START), quoted(MARKER_END),
             quoted(QString::fromLatin1(HOSTS_AWK)), quoted(path));
}

// The file without its sections, into "$hosts_tmp".
QString removal_call(const QString &path) {
    return awk_call(QStringLiteral("-v m=r -v z=\"$hosts_z\""), path);
}

// printf turns the backslash-n pairs into line feeds; the time comes in as
// its argument, so the format is the same for every time word.
QString section_printf(const QString &time_word) {
    QStringList lines = build_hosts_section_lines(QStringLiteral("%s"));
    return QStringLiteral("printf '\\n") + lines.join(QStringLiteral("\\n")) +
           QStringLiteral("\\n' ") + time_word;
}

// The opening lines both fragments share: the state before, and whether the
// last byte is a line feed (a command substitution drops a final one).
QStringList state_lines(const QString &path) {
    return {
        QStringLiteral("hosts_changed=0"),
        QStringLiteral("hosts_was=$(%1) || hosts_was=unreadable").arg(hosts_state_command(path))};
}

// Writes the copy that `fill` makes back through the file, so that a link
// and the file's owner and mode stay as they are.
QStringList rewrite_lines(const QString &fill, const QString &path) {
    return {QStringLiteral("    hosts_z=0; [ -n \"$(/usr/bin/tail -c 1 %1)\" ] && hosts_z=1")
                .arg(quoted(path)),
            QStringLiteral("    if hosts_tmp=$(/usr/bin/mktemp /tmp/stillwick-hosts.XXXXXX); then"),
            QStringLiteral("        %1 > \"$hosts_tmp\" && /bin/cat \"$hosts_tmp\" > %2 && "
                           "hosts_changed=1")
                .arg(fill, quoted(path)),
            QStringLiteral("        /bin/rm -f \"$hosts_tmp\""), QStringLiteral("    fi ;;")};
}

} // namespace

QString hosts_state_command(const QString &path) {
    QStringList names = APPLE_OTA_DOMAINS;
    return QStringLiteral("[ -f %1 ] && ").arg(quoted(path)) +
           awk_call(QStringLiteral("-v m=s -v d=%1").arg(quoted(names.join(u' '))), path);
}

QString quoted_time_word(const QString &timestamp) {
    return quoted(timestamp);
}

QStringList build_hosts_update_lines(const QString &time_word, const QString &path) {
    QStringList lines = state_lines(path);
    lines << QStringLiteral("case $hosts_was in")
          << QStringLiteral("none) %1 >> %2 && hosts_changed=1 ;;")
                 .arg(section_printf(time_word), quoted(path))
          << QStringLiteral("outdated)")
          << rewrite_lines(
                 QStringLiteral("{ %1 && %2; }").arg(removal_call(path), section_printf(time_word)),
                 path)
          << QStringLiteral("esac");
    return lines;
}

QStringList build_hosts_removal_lines(const QString &path) {
    QStringList lines = state_lines(path);
    lines << QStringLiteral("case $hosts_was in") << QStringLiteral("current|outdated)")
          << rewrite_lines(removal_call(path), path) << QStringLiteral("esac");
    return lines;
}

} // namespace stillwick
