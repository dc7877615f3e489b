// stillwick-demo-prompt PROGRAM USER: the simulated Mac's password prompt,
// started by its stand-in osascript. Exits 0 for OK and 1 for Cancel, as
// the stand-in reads it.

#include "password_prompt.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fputs("usage: stillwick-demo-prompt PROGRAM USER\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    stillwick::demo::PasswordPrompt prompt(QString::fromLocal8Bit(argv[1]),
                                           QString::fromLocal8Bit(argv[2]));
    prompt.show();

    // For the demo's own test: the prompt opens and answers by itself.
    const QByteArray answer = qgetenv("STANDIN_PROMPT_ANSWER");
    if (answer == "ok") {
        prompt.password_field->setText(QStringLiteral("any password"));
        QTimer::singleShot(0, &prompt, &QDialog::accept);
    } else if (answer == "cancel") {
        QTimer::singleShot(0, &prompt, &QDialog::reject);
    }
    return prompt.exec() == QDialog::Accepted ? 0 : 1;
}
