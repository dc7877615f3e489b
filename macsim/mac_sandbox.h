#pragma once

#include "command_runner.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace stillwick::testing {

// The simulated Mac that the sandbox tests run on. A test binary built with
// STILLWICK_MAC_SANDBOX_MAIN starts itself again inside a private mount
// namespace whose root is a fresh Mac (see enter-mac.sh); every path below is
// then the sandbox's own, and the stand-in macOS tools come first on PATH.
class MacSandbox {
public:
    // True when this process runs inside the sandbox's mount namespace.
    static bool inside();

    // Replaces this process with itself started inside the sandbox. Returns
    // only on failure, with the exit status to end the test with.
    static int enter(int argc, char **argv);

    // True when the sandbox was made by the real root. Made by anyone else
    // it runs in a user namespace of theirs, where every file belongs to
    // them and none can be given to another user (user 501 included).
    static bool real_root();

    // Wipes what earlier tests did and lays out a fresh Mac again.
    static bool reset();

    static QByteArray read(const QString &path);
    static bool write(const QString &path, const QByteArray &bytes);
    static bool exists(const QString &path);

    // Makes one file read-only for everyone, root included, as a locked file
    // or a read-only volume is on a Mac: a read-only bind mount of the file
    // onto itself. make_writable, or the next reset, lifts it again.
    static bool make_read_only(const QString &path);
    static bool make_writable(const QString &path);

    // One shell command in the sandbox, through the program's own runner.
    static CommandResult sh(const QString &cmd);

    // `defaults read` of one key of the system's update preferences, trimmed;
    // empty when the key is not set.
    static QString update_pref(const QString &key);

    // Whether launchd holds the service target ("system/LABEL") loaded.
    static bool loaded(const QString &target);

    // Runs the loaded system job `label` as launchd would at start-up or at
    // one of its calendar times: its Program, as root, with launchd's bare
    // environment (PATH=/usr/bin:/bin:/usr/sbin:/sbin and the job's name)
    // and / as working folder. A job that is not loaded does not run: the
    // result is then launchctl's refusal.
    static CommandResult run_job(const QString &label);

    // Which Mac the profiles stand-in describes: write one of its words
    // ("dep", "user-approved", "failing"; see macsim/bin/profiles) to this
    // file; without it the Mac is enrolled nowhere.
    static QString enrollment_file() { return QStringLiteral("/var/run/profiles-enrollment"); }

    // The Mac runs with System Integrity Protection on, as Macs ship: root
    // cannot boot out Apple's own daemons and agents (see
    // macsim/bin/launchctl). A file at this path switches SIP off, as its
    // owner can from the recovery system.
    static QString sip_off_file() { return QStringLiteral("/var/run/macsim-sip-off"); }

    // Every file, folder and link of the Mac's own folders (/etc's own files,
    // /Library, /System, /Users, /var's Mac folders) with type, mode and a
    // digest of its content: equal snapshots mean nothing changed. The run
    // lock's entries are left out; its folder is not.
    static QMap<QString, QString> snapshot();

    // The entries in which two snapshots differ, for failure messages.
    static QStringList differences(const QMap<QString, QString> &before,
                                   const QMap<QString, QString> &after);

    // The stand-in tools' folder, first on PATH.
    static QString tools_dir();

    // The stand-in osascript, for the runner to start in place of the
    // system's /usr/bin/osascript.
    static QString osascript();

    // The downloads and caches that the seeded Mac holds and a block deletes,
    // those in the home of user 501, which the block deletes as that user,
    // and their neighbours that it must leave alone.
    static QStringList update_caches();
    static QStringList user_update_caches();
    static QStringList other_caches();
};

// The exact bytes a block appends for `timestamp`.
QByteArray expected_section(const QString &timestamp);

} // namespace stillwick::testing

// main() for a sandbox test: outside the sandbox it starts itself inside,
// and fails with a clear message when that cannot be done.
#define STILLWICK_MAC_SANDBOX_MAIN(App, TestObject)                                                \
    int main(int argc, char **argv) {                                                              \
        if (!stillwick::testing::MacSandbox::inside())                                             \
            return stillwick::testing::MacSandbox::enter(argc, argv);                              \
        App app(argc, argv);                                                                       \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
