// The texts the program hands to root: the facts it writes above the root
// file, the file carried once, and the verb; and the file's hosts part run
// by the shell on files of the test's own.

#include "fake_runner.h"
#include "hosts_block.h"
#include "keep_blocked.h"
#include "root_parts.h"
#include "root_sentences.h"
#include "script_messages.h"
#include "scripts.h"
#include "shell_words.h"
#include "system_paths.h"
#include "temp_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace stillwick;
using stillwick::testing::BLOCK_FAILED;
using stillwick::testing::block_hosts_part;
using stillwick::testing::FakeRunner;
using stillwick::testing::read_all;
using stillwick::testing::UNBLOCK_FAILED;
using stillwick::testing::unblock_hosts_part;
using stillwick::testing::write_all;

namespace {

const QString TIME = QStringLiteral("2025-03-03 09:07:05");
// What the text function `function` of a verb's `script` prints, run by
// the shell in place of the script's last line (the eval), or "(none)".
QString carried(const QString &script, const QString &function) {
    if (!script.contains(u'\n' + function + QStringLiteral("() {")))
        return QStringLiteral("(none)");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("carried.sh"));
    write_all(file, (script.left(script.lastIndexOf(u'\n') + 1) + function).toUtf8());
    ProcessRunner runner;
    const CommandResult r = runner.run(QStringLiteral("/bin/sh ") + quoted(file));
    return r.returncode == 0 ? r.out : QStringLiteral("(failed: %1)").arg(r.err);
}

// The value of a fact line NAME='VALUE' of `text`, unquoted.
QString fact(const QString &text, const QString &name) {
    for (const QString &line : text.split(u'\n')) {
        if (line.startsWith(name + u'='))
            return line.mid(name.size() + 1).remove(u'\'');
    }
    return QStringLiteral("(missing)");
}

} // namespace

class TestScripts : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    CommandResult run(const QString &part) {
        const QString script = dir_.filePath(QStringLiteral("part.sh"));
        write_all(script, part.toUtf8());
        ProcessRunner runner;
        return runner.run(QStringLiteral("/bin/sh '%1'").arg(script));
    }

    QByteArray expected_section() {
        return "\n" + build_hosts_section_lines(TIME).join(u'\n').toUtf8() + "\n";
    }

private Q_SLOTS:
    // Each verb's script: the facts of the run, the root file as the text
    // the guard is written from, then the verb, run once.
    void verbScripts_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("keep");
        QTest::newRow("block") << build_block_script(TIME, 501) << "block" << TIME << false;
        QTest::newRow("block, box ticked")
            << build_block_script(TIME, 501, true) << "block" << TIME << true;
        QTest::newRow("unblock") << build_unblock_script(501) << "unblock" << QString() << false;
        QTest::newRow("release-majors")
            << build_release_majors_script(501) << "release-majors" << QString() << false;
    }

    void verbScripts() {
        QFETCH(QString, script);
        QFETCH(QString, verb);
        QFETCH(QString, time);
        QFETCH(bool, keep);
        QCOMPARE(script.trimmed(), script);
        QVERIFY(script.startsWith(QStringLiteral("# Stillwick: ") + verb + QStringLiteral(",")));
        const QStringList lines = script.split(u'\n');
        QVERIFY(lines.contains(QStringLiteral("run_user=501")));
        QVERIFY(lines.contains(QStringLiteral("run_time='") + time + u'\''));
        QVERIFY(lines.contains(keep ? QStringLiteral("run_keep=1") : QStringLiteral("run_keep=0")));
        QCOMPARE(lines.mid(lines.size() - 2),
                 QStringList({QStringLiteral("set -- ") + verb,
                              QStringLiteral("eval \"$stillwick_root_text\"")}));
        // The guard's text, carried once and byte for byte; the job only
        // where it is installed. Both as quoted words, never a here-document,
        // which the shell would first write to a temporary file.
        QCOMPARE(carried(script, QStringLiteral("stillwick_root_text")),
                 build_keep_blocked_script());
        QCOMPARE(carried(script, QStringLiteral("guard_job_text")),
                 keep ? build_keep_blocked_plist() : QStringLiteral("(none)"));
        QCOMPARE(script.count(QStringLiteral("\nrun_lock() {")), 1);
        QCOMPARE(script.count(QStringLiteral("\nstillwick_main() {")), 1);
    }

    // The guard is the file with its facts and a last line that runs the
    // verb it is given: the file byte for byte, its first line first.
    void theGuardIsTheFileWithItsFacts() {
        const QString file = root_file_text();
        QVERIFY(file.startsWith(QStringLiteral("#!/bin/sh\n# Stillwick's root file")));
        const QString guard = build_keep_blocked_script();
        QVERIFY(guard.startsWith(QStringLiteral("#!/bin/sh\n# The facts of this Mac's")));
        QVERIFY(guard.endsWith(file.mid(file.indexOf(u'\n') + 1) +
                               QStringLiteral("stillwick_main \"${1:-keep-blocked}\"\n")));
        QCOMPARE(build_root_library() + QStringLiteral("stillwick_main \"${1:-keep-blocked}\"\n"),
                 guard);
    }

    // The facts come from the one table the readers use too.
    void theFactsAreTheTable() {
        const QString library = build_root_library();
        QCOMPARE(fact(library, QStringLiteral("hosts_names")), APPLE_OTA_DOMAINS.join(u' '));
        QCOMPARE(fact(library, QStringLiteral("hosts_start")), MARKER_START);
        QCOMPARE(fact(library, QStringLiteral("update_daemons")), UPDATE_DAEMONS.join(u' '));
        QCOMPARE(fact(library, QStringLiteral("update_agents")), UPDATE_AGENTS.join(u' '));
        QStringList keys;
        QStringList words;
        QStringList reenabled;
        QStringList removed;
        for (const UpdateSetting &setting : UPDATE_SETTINGS) {
            keys << setting.key;
            words << setting.key << setting.type << setting.value
                  << (setting.guarded_as.isEmpty() ? QStringLiteral("-") : setting.guarded_as);
            (setting.reenabled ? reenabled : removed) << setting.key;
        }
        QCOMPARE(fact(library, QStringLiteral("recorded_settings")), keys.join(u' '));
        QCOMPARE(fact(library, QStringLiteral("block_settings")), words.join(u' '));
        QCOMPARE(fact(library, QStringLiteral("reenabled_settings")), reenabled.join(u' '));
        QCOMPARE(fact(library, QStringLiteral("removed_settings")), removed.join(u' '));
        // The guard holds the six the block switches off, and leaves the
        // catalog address alone.
        QCOMPARE(words.mid(words.size() - 4),
                 QStringList({QStringLiteral("CatalogURL"), QStringLiteral("-string"),
                              LOOPBACK_CATALOG_URL, QStringLiteral("-")}));
        // Only a block points the catalog at the loopback address: the
        // setting that holds it is named apart.
        QCOMPARE(fact(library, QStringLiteral("catalog_setting")), QStringLiteral("CatalogURL"));
        QCOMPARE(fact(library, QStringLiteral("say_record_damaged")),
                 settings_record_damaged_sentence());
        QCOMPARE(fact(library, QStringLiteral("lock_dir")), RUN_LOCK_DIR);
        QCOMPARE(fact(library, QStringLiteral("guard_actor")), LOG_GUARD_ACTOR);
    }

    // The sentences travel inside single quotes, as facts, and again inside
    // the quoted file: a quote in one would cut it short. (That the file
    // comes through its quoting byte for byte, verbScripts checks.)
    void textsSurviveTheirQuoting() {
        for (const QString &sentence :
             {block_failure_sentence(), unblock_failure_sentence(), run_lock_busy_sentence(),
              run_lock_failure_sentence(), log_folder_untrusted_sentence(),
              settings_record_damaged_sentence(), settings_not_recorded_sentence(),
              settings_folder_untrusted_sentence(), settings_record_not_copied_sentence(),
              settings_record_set_aside_sentence(), keep_blocked_install_failure_sentence(),
              keep_blocked_removal_failure_sentence(), hold_majors_removal_failure_sentence(),
              hold_majors_removal_failure_sentence_before_15()}) {
            QVERIFY2(!sentence.contains(u'\'') && !sentence.contains(u'"') &&
                         !sentence.contains(u'\n'),
                     qPrintable(sentence));
        }
    }

    // What osascript hands the shell is what the script says: the wrapping
    // escapes quotes and backslashes and nothing else.
    void scriptsSurviveTheAppleScriptWrapping() {
        for (const QString &script : {build_block_script(TIME), build_block_script(TIME, 501, true),
                                      build_unblock_script(), build_release_majors_script()}) {
            const QString wrapped = build_admin_applescript(script);
            const qsizetype open = wrapped.indexOf(u'"');
            const qsizetype close = wrapped.lastIndexOf(u'"');
            QVERIFY(open >= 0 && close > open);
            const QString body = wrapped.mid(open + 1, close - open - 1);
            QString unescaped;
            for (qsizetype i = 0; i < body.size(); ++i) {
                if (body[i] == u'\\' && i + 1 < body.size())
                    ++i;
                else
                    QVERIFY2(body[i] != u'"', "an unescaped double quote");
                unescaped += body[i];
            }
            QCOMPARE(unescaped, script);
        }
    }

    // What a person reads before trusting a script, printed with each run.
    // The one that installs the guard carries the file once, so it is only
    // the job's few lines longer than the plain block.
    void scriptSizes() {
        const qsizetype file = root_file_text().toUtf8().size();
        const qsizetype block = build_block_script(TIME).toUtf8().size();
        const qsizetype keep = build_block_script(TIME, 501, true).toUtf8().size();
        const qsizetype unblock = build_unblock_script().toUtf8().size();
        const qsizetype guard = build_keep_blocked_script().toUtf8().size();
        const qsizetype release = build_release_majors_script().toUtf8().size();
        qInfo("sizes in bytes: the file %lld; block %lld, block --keep %lld, unblock %lld, "
              "keep-blocked %lld, release-majors %lld",
              static_cast<long long>(file), static_cast<long long>(block),
              static_cast<long long>(keep), static_cast<long long>(unblock),
              static_cast<long long>(guard), static_cast<long long>(release));
        QVERIFY2(keep - block < build_keep_blocked_plist().toUtf8().size() + 200,
                 qPrintable(QString::number(keep - block)));
        QVERIFY(guard < block);
    }

    void theScriptsNameTheUserTheyActFor() {
        QVERIFY(
            build_block_script(TIME, 502).split(u'\n').contains(QStringLiteral("run_user=502")));
        QVERIFY(build_unblock_script(0).split(u'\n').contains(QStringLiteral("run_user=0")));
        QVERIFY(!build_block_script(TIME, 502).contains(QStringLiteral("501")));
    }

    void doBlockReadsTheClockOnceAndRunsTheTrimmedScript() {
        FakeRunner runner;
        runner.answer_root({1, {}, QStringLiteral("execution error: User canceled. (-128)\n")});
        int reads = 0;
        const Clock clock = [&reads] {
            ++reads;
            return QDateTime(QDate(2025, 3, 3), QTime(9, 7, 5));
        };
        const CommandResult result = do_block(runner, clock, 501);
        QCOMPARE(reads, 1);
        QCOMPARE(result.returncode, 1);
        QCOMPARE(result.err, QStringLiteral("execution error: User canceled. (-128)\n"));
        QCOMPARE(runner.root_calls(), QStringList{build_block_script(TIME, 501)});
        QVERIFY(runner.calls().isEmpty());
    }

    void doRunsEachVerbsScript() {
        FakeRunner runner;
        runner.answer_root({0, QStringLiteral("DONE\n"), {}});
        const Clock clock = [] { return QDateTime(QDate(2025, 3, 3), QTime(9, 7, 5)); };
        QCOMPARE(do_block(runner, clock, 501, true).returncode, 0);
        QCOMPARE(do_unblock(runner, 501).returncode, 0);
        QCOMPARE(do_release_majors(runner, 501).returncode, 0);
        QCOMPARE(runner.root_calls(),
                 QStringList({build_block_script(TIME, 501, true), build_unblock_script(501),
                              build_release_majors_script(501)}));
    }

    // A run counts as done only when it went to its end: authorised, status
    // 0 and the root file's DONE as its last line. A script whose text never
    // came to run also ends with 0, and says nothing.
    void runCompleted_data() {
        QTest::addColumn<int>("returncode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<bool>("done");
        QTest::newRow("DONE") << 0 << QStringLiteral("DONE\n") << true;
        QTest::newRow("a note, then DONE") << 0 << QStringLiteral("Not recorded.\nDONE\n") << true;
        QTest::newRow("as osascript prints it")
            << 0 << QStringLiteral("Not recorded.\rDONE") << true;
        QTest::newRow("nothing ran") << 0 << QString() << false;
        QTest::newRow("blank lines only") << 0 << QStringLiteral("\n\n") << false;
        QTest::newRow("a note and no DONE") << 0 << QStringLiteral("Not recorded.\n") << false;
        QTest::newRow("DONE, then more") << 0 << QStringLiteral("DONE\nmore\n") << false;
        QTest::newRow("DONE inside a line") << 0 << QStringLiteral("NOT DONE\n") << false;
        QTest::newRow("DONE, status 1") << 1 << QStringLiteral("DONE\n") << false;
        QTest::newRow("killed") << -15 << QStringLiteral("DONE\n") << false;
    }
    void runCompleted() {
        QFETCH(int, returncode);
        QFETCH(QString, out);
        QFETCH(bool, done);
        QCOMPARE(run_completed({returncode, out, QString()}), done);
    }

    // A verb the file does not know changes nothing and says how to run it.
    // (No verb at all is the guard's check: that runs on the simulated Mac.)
    void anUnknownVerbIsRefused() {
        const QString guard = dir_.filePath(QStringLiteral("guard.sh"));
        write_all(guard, build_keep_blocked_script().toUtf8());
        ProcessRunner runner;
        for (const QString &args : {QStringLiteral("guard"), QStringLiteral("'block;'")}) {
            const CommandResult r = runner.run(QStringLiteral("/bin/sh '%1' %2").arg(guard, args));
            QCOMPARE(r.returncode, 2);
            QCOMPARE(r.out, QString());
            QVERIFY2(r.err.startsWith(QStringLiteral("usage: ")), qPrintable(r.err));
        }
    }

    // Block's hosts part appends exactly the section to a file without one.
    void blockAppendsExactlyTheSection_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("ends with a line feed") << QByteArray("127.0.0.1 localhost\n");
        QTest::newRow("no final line feed") << QByteArray("127.0.0.1 localhost");
        QTest::newRow("empty file") << QByteArray();
    }

    void blockAppendsExactlyTheSection() {
        QFETCH(QByteArray, before);
        const QString hosts = dir_.filePath(QStringLiteral("hosts-block"));
        write_all(hosts, before);
        const CommandResult r = run(block_hosts_part(hosts, TIME));
        QCOMPARE(r.returncode, 0);
        QCOMPARE(read_all(hosts), before + expected_section());
        QCOMPARE(get_blocked_domains(hosts), APPLE_OTA_DOMAINS);
    }

    // What block's hosts part leaves and how it ends.
    void blockOutcome_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("appends");
        QTest::addColumn<bool>("succeeds");
        const QByteArray section = expected_section();
        const QByteArray start = MARKER_START.toUtf8() + "\n";
        const QByteArray end = MARKER_END.toUtf8() + "\n";
        const QByteArray mine = "127.0.0.1 localhost\n";
        QTest::newRow("no section") << mine << true << true;
        QTest::newRow("empty file") << QByteArray() << true << true;
        QTest::newRow("section present") << mine + section << false << true;
        QTest::newRow("stray end line") << mine + end + "10.0.0.1 nas\n" << true << true;
        QTest::newRow("start marker inside a longer line")
            << mine + "x " + start + end << true << true;
        QTest::newRow("dangling start") << mine + start + "10.0.0.2 printer\n" << false << false;
        QTest::newRow("section, then a dangling start") << mine + section + start + "10.0.0.3 tv\n"
                                                        << false << false;
    }

    void blockOutcome() {
        QFETCH(QByteArray, before);
        QFETCH(bool, appends);
        QFETCH(bool, succeeds);
        const QString hosts = dir_.filePath(QStringLiteral("hosts-block-outcome"));
        write_all(hosts, before);
        const CommandResult r = run(block_hosts_part(hosts, TIME));
        QCOMPARE(read_all(hosts), appends ? before + expected_section() : before);
        QCOMPARE(r.returncode, succeeds ? 0 : 1);
        QCOMPARE(r.out, succeeds ? QStringLiteral("DONE\n") : QString());
        QCOMPARE(r.err, succeeds ? QString() : BLOCK_FAILED + u'\n');
        QCOMPARE(hosts_contains_block(hosts), succeeds);
    }

    // Root writes to a read-only file, so the paths that cannot be written
    // here are ones no file can be created at.
    void blockOnAPathThatCannotBeWritten_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("in a missing folder") << QStringLiteral("missing/hosts");
    }

    void blockOnAPathThatCannotBeWritten() {
        QFETCH(QString, name);
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("folder")));
        const CommandResult r = run(block_hosts_part(dir_.filePath(name), TIME));
        QCOMPARE(r.returncode, 1);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, BLOCK_FAILED + u'\n');
    }

    // What unblock's hosts part leaves and how it ends.
    void unblockOutcome_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("succeeds");
        const QByteArray section = expected_section();
        const QByteArray start = MARKER_START.toUtf8() + "\n";
        const QByteArray end = MARKER_END.toUtf8() + "\n";
        const QByteArray mine = "127.0.0.1 localhost\n";
        QTest::newRow("section present") << mine + section << mine << true;
        QTest::newRow("two sections and lines between")
            << mine + section + "10.0.0.1 nas\n" + section + "# tail\n"
            << mine + "10.0.0.1 nas\n# tail\n"
            << true;
        QTest::newRow("no section") << mine << mine << true;
        QTest::newRow("stray end line") << mine + end + "1.1.1.1 x\n"
                                        << mine + end + "1.1.1.1 x\n"
                                        << true;
        QTest::newRow("start marker again inside a section")
            << mine + start + start + "0.0.0.0 a\n" + end + "10.0.0.5 kept\n"
            << mine + "10.0.0.5 kept\n"
            << true;
        QTest::newRow("dangling start") << mine + start + "10.0.0.2 printer\n"
                                        << mine + start + "10.0.0.2 printer\n"
                                        << false;
        QTest::newRow("section, then a dangling start") << mine + section + start + "10.0.0.3 tv\n"
                                                        << mine + section + start + "10.0.0.3 tv\n"
                                                        << false;
    }

    void unblockOutcome() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(bool, succeeds);
        const QString hosts = dir_.filePath(QStringLiteral("hosts-unblock-outcome"));
        write_all(hosts, before);
        const CommandResult r = run(unblock_hosts_part(hosts));
        QCOMPARE(read_all(hosts), after);
        QCOMPARE(r.returncode, succeeds ? 0 : 1);
        QCOMPARE(r.out, succeeds ? QStringLiteral("DONE\n") : QString());
        QCOMPARE(r.err, succeeds ? QString() : UNBLOCK_FAILED + u'\n');
    }

    // The library stops before anything runs where a fact is missing.
    void aMissingFactStopsTheFile() {
        QString library = build_root_library();
        library.replace(QStringLiteral("\nlock_dir="), QStringLiteral("\nnot_the_lock_dir="));
        const CommandResult r = run(library + QStringLiteral("echo ran\n"));
        QVERIFY(r.returncode != 0);
        QVERIFY(!r.out.contains(QStringLiteral("ran")));
        QVERIFY2(r.err.contains(QStringLiteral("lock_dir")), qPrintable(r.err));
    }
};

QTEST_GUILESS_MAIN(TestScripts)
#include "test_scripts.moc"
