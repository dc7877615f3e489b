#include <QProcess>
#include <QtTest>

// The program itself, started as a user would: off macOS it must refuse.
class TestEntry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refuses_off_macos() {
#ifdef Q_OS_MACOS
        QSKIP("this machine is a Mac");
#endif
        QProcess program;
        program.start(QStringLiteral(STILLWICK_APP_PATH), {QStringLiteral("--ignored")});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(program.readAllStandardOutput(), QByteArray("This tool only works on macOS.\n"));
        QCOMPARE(program.readAllStandardError(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestEntry)
#include "test_entry.moc"
