#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace stillwick::demo {

// The simulated Mac's administrator prompt, in the look of the system's own:
// a padlock, "<program> wants to make changes.", a user name and a password
// field, Cancel and OK. Any password is accepted.
class PasswordPrompt : public QDialog {
public:
    PasswordPrompt(const QString &asking_program, const QString &user_name,
                   QWidget *parent = nullptr);

    QLineEdit *user_field = nullptr;
    QLineEdit *password_field = nullptr;
};

} // namespace stillwick::demo
