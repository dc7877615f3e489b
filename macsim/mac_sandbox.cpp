#include "mac_sandbox.h"

#include "hosts_block.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace stillwick::testing {
namespace {

const char *const NAMESPACE_MARK = "STILLWICK_MAC_SANDBOX";

// The files made read-only by a test, so that reset can lift the mounts a
// failed test left behind; seed-mac.sh cannot replace a mounted file.
QStringList &read_only_files() {
    static QStringList files;
    return files;
}

QString shell_quoted(const QString &path) {
    return u'\'' + QString(path).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

bool root_is_sandbox_tmpfs() {
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : mounts.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 2 && fields[0] == "stillwick-mac" && fields[1] == "/")
            return true;
    }
    return false;
}

QString entry_of(const QFileInfo &info) {
    const QString mode = QString::number(static_cast<int>(info.permissions()), 16);
    if (info.isSymLink())
        return QStringLiteral("link ") + info.symLinkTarget();
    if (info.isDir())
        return QStringLiteral("dir ") + mode;
    QFile file(info.filePath());
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (file.open(QIODevice::ReadOnly))
        digest.addData(&file);
    return QStringLiteral("file %1 %2 %3")
        .arg(mode)
        .arg(info.size())
        .arg(QString::fromLatin1(digest.result().toHex()));
}

} // namespace

bool MacSandbox::inside() {
    return qEnvironmentVariableIsSet(NAMESPACE_MARK) && root_is_sandbox_tmpfs();
}

int MacSandbox::enter(int argc, char **argv) {
    if (qEnvironmentVariableIsSet(NAMESPACE_MARK)) {
        std::fprintf(stderr, "mac sandbox: started as inside the sandbox, but / is not the "
                             "sandbox's tmpfs; refusing to run against the real system\n");
        return 1;
    }
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        std::perror("mac sandbox: cannot find this test's own path");
        return 1;
    }
    self[n] = '\0';
    std::vector<const char *> args = {"/bin/sh", STILLWICK_MAC_SANDBOX_DIR "/enter-mac.sh",
                                      STILLWICK_SOURCE_DIR, STILLWICK_BUILD_DIR, self};
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    std::fflush(nullptr);
    ::execv("/bin/sh", const_cast<char *const *>(args.data()));
    std::perror("mac sandbox: cannot start /bin/sh");
    return 1;
}

bool MacSandbox::real_root() {
    return qgetenv("STILLWICK_MAC_MODE") == "root";
}

QString MacSandbox::tools_dir() {
    return QStringLiteral(STILLWICK_MAC_SANDBOX_DIR "/bin");
}

QString MacSandbox::osascript() {
    return tools_dir() + QStringLiteral("/osascript");
}

bool MacSandbox::reset() {
    if (!inside())
        return false;
    const QStringList locked = read_only_files();
    for (const QString &path : locked) {
        if (!make_writable(path))
            return false;
    }
    const CommandResult seeded = ProcessRunner::execute(
        QStringLiteral("/bin/sh"),
        {QStringLiteral(STILLWICK_MAC_SANDBOX_DIR "/seed-mac.sh"), QStringLiteral("/")});
    if (seeded.returncode != 0)
        std::fprintf(stderr, "%s", qPrintable(seeded.err));
    return seeded.returncode == 0;
}

QByteArray MacSandbox::read(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool MacSandbox::write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

bool MacSandbox::exists(const QString &path) {
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

bool MacSandbox::make_read_only(const QString &path) {
    if (!inside())
        return false;
    const QString p = shell_quoted(path);
    const CommandResult mounted = sh(QStringLiteral("mount --bind %1 %1 && "
                                                    "mount -o remount,bind,ro %1")
                                         .arg(p));
    if (mounted.returncode != 0) {
        std::fprintf(stderr, "%s", qPrintable(mounted.err));
        sh(QStringLiteral("umount %1 2>/dev/null").arg(p));
        return false;
    }
    read_only_files().append(path);
    return true;
}

bool MacSandbox::make_writable(const QString &path) {
    if (!read_only_files().contains(path))
        return true;
    const CommandResult unmounted = sh(QStringLiteral("umount ") + shell_quoted(path));
    if (unmounted.returncode != 0) {
        std::fprintf(stderr, "%s", qPrintable(unmounted.err));
        return false;
    }
    read_only_files().removeOne(path);
    return true;
}

CommandResult MacSandbox::sh(const QString &cmd) {
    ProcessRunner runner(osascript());
    return runner.run(cmd);
}

QString MacSandbox::update_pref(const QString &key) {
    return sh(QStringLiteral("defaults read /Library/Preferences/com.apple.SoftwareUpdate ") + key +
              QStringLiteral(" 2>/dev/null"))
        .out.trimmed();
}

bool MacSandbox::loaded(const QString &target) {
    return sh(QStringLiteral("launchctl print ") + target + QStringLiteral(" >/dev/null 2>&1"))
               .returncode == 0;
}

CommandResult MacSandbox::run_job(const QString &label) {
    const QString target = QStringLiteral("system/") + label;
    const CommandResult printed = sh(QStringLiteral("launchctl print ") + shell_quoted(target));
    if (printed.returncode != 0)
        return printed;
    // As launchd does: ProgramArguments where the job has them (their first
    // is the program's own name), else Program alone.
    QString program;
    QStringList arguments;
    bool in_arguments = false;
    for (const QString &line : printed.out.split(u'\n')) {
        const QString field = line.trimmed();
        if (in_arguments && field == u'}')
            in_arguments = false;
        else if (in_arguments)
            arguments << field;
        else if (field == QStringLiteral("arguments = {"))
            in_arguments = true;
        else if (field.startsWith(QStringLiteral("program = ")))
            program = field.mid(10);
    }
    if (program.isEmpty())
        return {1, {}, target + QStringLiteral(" names no program\n")};
    QStringList args = {QStringLiteral("-c"),
                        QStringLiteral("label=$1; shift; cd / && exec /usr/bin/env -i "
                                       "PATH=/usr/bin:/bin:/usr/sbin:/sbin "
                                       "XPC_SERVICE_NAME=\"$label\" \"$@\""),
                        QStringLiteral("launchd"), label, program};
    args << arguments.mid(1);
    return ProcessRunner::execute(QStringLiteral("/bin/sh"), args);
}

QMap<QString, QString> MacSandbox::snapshot() {
    QMap<QString, QString> entries;
    QDirIterator etc(QStringLiteral("/etc"), QDir::Files | QDir::Hidden | QDir::System);
    while (etc.hasNext()) {
        etc.next();
        entries.insert(etc.filePath(), entry_of(etc.fileInfo()));
    }
    for (const char *top : {"/Library", "/System", "/Users", "/var/db", "/var/folders", "/var/run",
                            "/var/root", "/var/tmp"}) {
        const QString path = QString::fromLatin1(top);
        entries.insert(path, entry_of(QFileInfo(path)));
        QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            // The run lock (the root file's run_lock), which every run of a
            // verb takes, and so makes, whatever else it does.
            if (it.filePath() == QStringLiteral("/var/run/stillwick.lock") ||
                it.filePath().startsWith(QStringLiteral("/var/run/stillwick.lock/")))
                continue;
            entries.insert(it.filePath(), entry_of(it.fileInfo()));
        }
    }
    return entries;
}

QStringList MacSandbox::differences(const QMap<QString, QString> &before,
                                    const QMap<QString, QString> &after) {
    QSet<QString> keys;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        keys.insert(it.key());
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        keys.insert(it.key());
    QStringList out;
    for (const QString &key : keys) {
        if (before.value(key) != after.value(key))
            out << key + QStringLiteral(": ") + before.value(key, QStringLiteral("(none)")) +
                       QStringLiteral(" -> ") + after.value(key, QStringLiteral("(none)"));
    }
    out.sort();
    return out;
}

QStringList MacSandbox::update_caches() {
    return {QStringLiteral("/Library/Updates/062-01234/InstallAssistant.pkg"),
            QStringLiteral("/Library/Updates/index.plist"),
            QStringLiteral("/Library/Caches/com.apple.SoftwareUpdate"),
            QStringLiteral("/Library/Caches/com.apple.SoftwareUpdateNotificationManager.db"),
            QStringLiteral("/var/folders/zz/zyxvpxvq6csfxvn_n0000000000000/C/"
                           "com.apple.SoftwareUpdate"),
            QStringLiteral("/var/folders/zz/zyxvpxvq6csfxvn_n0000000000000/T/"
                           "com.apple.softwareupdated.7Qa2"),
            QStringLiteral("/var/db/softwareupdate/SoftwareUpdateAttempt.plist"),
            QStringLiteral("/var/db/softwareupdate/journal.plist")};
}

QStringList MacSandbox::user_update_caches() {
    return {QStringLiteral("/Users/tester/Library/Caches/com.apple.SoftwareUpdate")};
}

QStringList MacSandbox::other_caches() {
    return {
        QStringLiteral("/Library/Caches/com.apple.iconservices.store/store.index"),
        QStringLiteral("/Users/tester/Library/Caches/com.apple.Safari/Cache.db"),
        QStringLiteral("/var/folders/zz/zyxvpxvq6csfxvn_n0000000000000/C/com.apple.Safari/cache"),
        QStringLiteral("/var/db/softwareupdate/notes.txt"),
        QStringLiteral("/Library/Updates"),
        QStringLiteral("/var/db/softwareupdate")};
}

QByteArray expected_section(const QString &timestamp) {
    return "\n" + build_hosts_section_lines(timestamp).join(u'\n').toUtf8() + "\n";
}

} // namespace stillwick::testing
