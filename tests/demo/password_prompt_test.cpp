// The stand-in password prompt: the texts and fields of the system's own,
// any password accepted, Cancel as the way out; and the program's exit
// status, which is all the stand-in osascript reads of it.

#include "password_prompt.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using stillwick::demo::PasswordPrompt;

class PasswordPromptTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void looks_like_the_system_prompt() {
        PasswordPrompt prompt(QStringLiteral("osascript"), QStringLiteral("tester"));
        prompt.show();
        QCOMPARE(prompt.findChild<QLabel *>(QStringLiteral("heading"))->text(),
                 QStringLiteral("osascript wants to make changes."));
        QCOMPARE(prompt.findChild<QLabel *>(QStringLiteral("request"))->text(),
                 QStringLiteral("Enter your password to allow this."));
        QCOMPARE(prompt.user_field->text(), QStringLiteral("tester"));
        QCOMPARE(prompt.password_field->echoMode(), QLineEdit::Password);
        QVERIFY(prompt.findChild<QPushButton *>(QStringLiteral("ok"))->isDefault());
        QVERIFY(prompt.findChild<QPushButton *>(QStringLiteral("cancel")));

        QDir().mkpath(QStringLiteral(STILLWICK_TEST_OUTPUT));
        QVERIFY(
            prompt.grab().save(QStringLiteral(STILLWICK_TEST_OUTPUT "/demo-password-prompt.png")));
    }

    void any_password_or_none_is_accepted_and_cancel_rejects_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("a password, OK")
            << QStringLiteral("hunter2") << QStringLiteral("ok") << int(QDialog::Accepted);
        QTest::newRow("no password, OK")
            << QString() << QStringLiteral("ok") << int(QDialog::Accepted);
        QTest::newRow("a password, Cancel")
            << QStringLiteral("hunter2") << QStringLiteral("cancel") << int(QDialog::Rejected);
    }
    void any_password_or_none_is_accepted_and_cancel_rejects() {
        QFETCH(QString, password);
        QFETCH(QString, button);
        QFETCH(int, result);
        PasswordPrompt prompt(QStringLiteral("osascript"), QStringLiteral("tester"));
        prompt.show();
        QTest::keyClicks(prompt.password_field, password);
        QTest::mouseClick(prompt.findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(prompt.result(), result);
        QVERIFY(!prompt.isVisible());
    }

    // The stand-in osascript reads the answer from the exit status alone.
    void the_program_answers_by_its_exit_status_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::newRow("OK") << QByteArray("ok") << 0;
        QTest::newRow("Cancel") << QByteArray("cancel") << 1;
    }
    void the_program_answers_by_its_exit_status() {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QProcess prompt;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("STANDIN_PROMPT_ANSWER"), QString::fromLatin1(answer));
        prompt.setProcessEnvironment(env);
        prompt.start(QStringLiteral(STILLWICK_DEMO_PROMPT),
                     {QStringLiteral("osascript"), QStringLiteral("tester")});
        QVERIFY(prompt.waitForFinished(60000));
        QCOMPARE(prompt.exitStatus(), QProcess::NormalExit);
        QCOMPARE(prompt.exitCode(), status);
    }
};

QTEST_MAIN(PasswordPromptTest)

#include "password_prompt_test.moc"
