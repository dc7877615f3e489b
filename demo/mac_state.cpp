#include "mac_state.h"

#include "system_paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <sys/stat.h>

namespace stillwick::demo {
namespace {

// The services the block stops and the unblock starts again: the two update
// daemons, and the two agents of the Mac's user (501) in its GUI domain.
const QStringList SERVICES = {
    QStringLiteral("system/com.apple.softwareupdated"),
    QStringLiteral("system/com.apple.mobileassetd"),
    QStringLiteral("gui/501/com.apple.SoftwareUpdate"),
    QStringLiteral("gui/501/com.apple.SoftwareUpdateNotificationManager"),
};

// The domains the scripts write: the system's update preferences (switches,
// catalog, ignored updates), and the two user domains behind the badge and
// the update list in Settings.
const QStringList PREFERENCE_DOMAINS = {
    QStringLiteral("/Library/Preferences/com.apple.SoftwareUpdate"),
    QStringLiteral("com.apple.systempreferences"),
    QStringLiteral("com.apple.preferences.softwareupdate"),
};

// Where downloaded updates and update caches live, so where the block
// deletes; "~" is the user's home.
const QStringList CACHE_PLACES = {
    QStringLiteral("/Library/Updates"),       QStringLiteral("/Library/Caches"),
    QStringLiteral("~/Library/Caches"),       QStringLiteral("/var/folders"),
    QStringLiteral("/var/db/softwareupdate"),
};

QString quoted(const QString &text) {
    QString out = text;
    out.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + out + u'\'';
}

// A unified diff of two texts under the given name, or the empty text when
// they are equal.
QString unified_diff(CommandRunner &runner, const QString &name, const QByteArray &before,
                     const QByteArray &after) {
    if (before == after)
        return {};
    QTemporaryDir folder;
    const QString old_path = folder.filePath(QStringLiteral("before"));
    const QString new_path = folder.filePath(QStringLiteral("after"));
    QFile old_file(old_path);
    QFile new_file(new_path);
    if (!folder.isValid() || !old_file.open(QIODevice::WriteOnly) ||
        old_file.write(before) != before.size() || !new_file.open(QIODevice::WriteOnly) ||
        new_file.write(after) != after.size())
        return QStringLiteral("  (changed; no room in %1 to compare it)\n").arg(QDir::tempPath());
    old_file.close();
    new_file.close();
    const CommandResult diff = runner.run(QStringLiteral("diff -u --label %1 --label %2 %3 %4")
                                              .arg(quoted(name + QStringLiteral(" (as seeded)")),
                                                   quoted(name + QStringLiteral(" (now)")),
                                                   quoted(old_path), quoted(new_path)));
    // diff exits 1 when the files differ, 2 when it could not compare them.
    if (diff.returncode != 1)
        return QStringLiteral("  (changed; diff failed: %1)\n").arg(diff.err.trimmed());
    return diff.out;
}

// The removed entries, each under the highest removed folder only.
QStringList removed_entries(const QStringList &before, const QStringList &after) {
    QStringList removed;
    for (const QString &entry : before) {
        if (after.contains(entry))
            continue;
        if (!removed.isEmpty() && entry.startsWith(removed.last() + u'/'))
            continue;
        removed << entry;
    }
    return removed;
}

const QStringList GUARD_FILES = {KEEP_BLOCKED_SCRIPT, KEEP_BLOCKED_PLIST};

// Owner, group and mode as `ls -l` would show them, and what the file holds.
std::optional<QString> guard_file(const QString &path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    const QFileInfo file(path);
    const auto name = [](const QString &name, unsigned id) {
        return name.isEmpty() ? QString::number(id) : name;
    };
    QString text = QStringLiteral("%1:%2 %3")
                       .arg(name(file.owner(), info.st_uid), name(file.group(), info.st_gid))
                       .arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
    QFile content(path);
    if (content.open(QIODevice::ReadOnly))
        text +=
            u'\n' +
            QString::fromLatin1(
                QCryptographicHash::hash(content.readAll(), QCryptographicHash::Sha256).toHex());
    return text;
}

QStringList log_lines(const QByteArray &bytes) {
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QStringList new_log_lines(const QByteArray &before, const QByteArray &after) {
    const QStringList old_lines = log_lines(before);
    const QStringList lines = log_lines(after);
    // The fewest oldest lines dropped that leave the rest at the start of
    // the log now; what follows them is new.
    for (qsizetype dropped = 0; dropped <= old_lines.size(); ++dropped) {
        const qsizetype kept = old_lines.size() - dropped;
        if (kept <= lines.size() &&
            std::equal(old_lines.cbegin() + dropped, old_lines.cend(), lines.cbegin()))
            return lines.mid(kept);
    }
    return lines;
}

MacState capture_mac_state(CommandRunner &runner, const QString &hosts_path, const QString &home) {
    MacState state;
    QFile hosts(hosts_path);
    if (hosts.open(QIODevice::ReadOnly))
        state.hosts = hosts.readAll();
    for (const QString &service : SERVICES)
        state.services.insert(service, runner.run(QStringLiteral("launchctl print ") + service +
                                                  QStringLiteral(" >/dev/null 2>&1"))
                                               .returncode == 0);
    for (const QString &domain : PREFERENCE_DOMAINS) {
        // A bare domain would be the reader's own: the user's are read by
        // their file in the user's home, as the scripts' user steps write.
        const QString path = domain.startsWith(u'/')
                                 ? domain
                                 : home + QStringLiteral("/Library/Preferences/") + domain;
        const CommandResult read = runner.run(QStringLiteral("defaults read ") + quoted(path) +
                                              QStringLiteral(" 2>/dev/null"));
        if (read.returncode == 0)
            state.preferences.insert(domain, read.out);
    }
    for (QString place : CACHE_PLACES) {
        if (place.startsWith(u'~'))
            place = home + place.mid(1);
        QDirIterator it(place,
                        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            state.cache_entries << it.next();
    }
    // Sorted, so that a folder comes right before what it holds.
    state.cache_entries.sort();
    for (const QString &path : GUARD_FILES) {
        if (const std::optional<QString> file = guard_file(path))
            state.guard_files.insert(path, *file);
    }
    state.guard_loaded = runner
                             .run(QStringLiteral("launchctl print system/") + KEEP_BLOCKED_LABEL +
                                  QStringLiteral(" >/dev/null 2>&1"))
                             .returncode == 0;
    QFile log(LOG_FILE);
    if (log.open(QIODevice::ReadOnly))
        state.log = log.readAll();
    return state;
}

QString describe_changes(CommandRunner &runner, const MacState &before, const MacState &after) {
    QString out;

    const QString hosts =
        unified_diff(runner, QStringLiteral("/etc/hosts"), before.hosts, after.hosts);
    out += hosts.isEmpty() ? QStringLiteral("/etc/hosts: unchanged\n")
                           : QStringLiteral("/etc/hosts:\n") + hosts;

    out += QStringLiteral("\nUpdate daemons and agents:\n");
    const auto loaded = [](bool yes) {
        return yes ? QStringLiteral("loaded") : QStringLiteral("not loaded");
    };
    for (auto it = before.services.cbegin(); it != before.services.cend(); ++it) {
        const bool now = after.services.value(it.key());
        out += QStringLiteral("  %1: %2").arg(it.key(), loaded(now));
        out += now == it.value() ? QStringLiteral(" (unchanged)\n")
                                 : QStringLiteral(" (was %1)\n").arg(loaded(it.value()));
    }

    out += QStringLiteral("\nUpdate preferences:\n");
    for (const QString &domain : PREFERENCE_DOMAINS) {
        const bool was = before.preferences.contains(domain);
        const bool is = after.preferences.contains(domain);
        if (was && !is) {
            out += QStringLiteral("  %1: deleted\n").arg(domain);
            continue;
        }
        const QString diff = unified_diff(runner, domain, before.preferences.value(domain).toUtf8(),
                                          after.preferences.value(domain).toUtf8());
        if (diff.isEmpty())
            out += QStringLiteral("  %1: unchanged\n").arg(domain);
        else
            out += QStringLiteral("  %1:%2\n")
                       .arg(domain, was ? QString() : QStringLiteral(" created")) +
                   diff;
    }

    const QStringList removed = removed_entries(before.cache_entries, after.cache_entries);
    out += QStringLiteral("\nDownloads and caches removed:");
    out += removed.isEmpty() ? QStringLiteral(" none\n") : QStringLiteral("\n");
    for (const QString &entry : removed)
        out += QStringLiteral("  ") + entry + u'\n';

    out += QStringLiteral("\nKeep-blocked guard:");
    if (before.guard_files.isEmpty() && after.guard_files.isEmpty() && !before.guard_loaded &&
        !after.guard_loaded) {
        out += QStringLiteral(" not installed\n");
    } else {
        out += u'\n';
        const auto mode = [](const QString &file) { return file.section(u'\n', 0, 0); };
        for (const QString &path : GUARD_FILES) {
            const std::optional<QString> was = before.guard_files.contains(path)
                                                   ? std::optional(before.guard_files.value(path))
                                                   : std::nullopt;
            const std::optional<QString> is = after.guard_files.contains(path)
                                                  ? std::optional(after.guard_files.value(path))
                                                  : std::nullopt;
            out += QStringLiteral("  ") + path + QStringLiteral(": ");
            if (!was && !is)
                out += QStringLiteral("none\n");
            else if (!was)
                out += QStringLiteral("created, %1\n").arg(mode(*is));
            else if (!is)
                out += QStringLiteral("removed\n");
            else if (*was == *is)
                out += QStringLiteral("unchanged, %1\n").arg(mode(*is));
            else
                out += QStringLiteral("rewritten, %1 (was %2)\n").arg(mode(*is), mode(*was));
        }
        out +=
            QStringLiteral("  system/%1: %2").arg(KEEP_BLOCKED_LABEL, loaded(after.guard_loaded));
        out += after.guard_loaded == before.guard_loaded
                   ? QStringLiteral(" (unchanged)\n")
                   : QStringLiteral(" (was %1)\n").arg(loaded(before.guard_loaded));
    }

    const QStringList lines = new_log_lines(before.log, after.log);
    out += QStringLiteral("\nNew lines in %1:").arg(LOG_FILE);
    out += lines.isEmpty() ? QStringLiteral(" none\n") : QStringLiteral("\n");
    for (const QString &line : lines)
        out += QStringLiteral("  ") + line + u'\n';
    return out;
}

} // namespace stillwick::demo
