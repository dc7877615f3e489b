#include "dialogs.h"

#include <QMessageBox>

namespace stillwick {

bool MessageBoxDialogs::question(const QString &title, const QString &text) {
    return QMessageBox::question(owner_, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void MessageBoxDialogs::information(const QString &title, const QString &text) {
    QMessageBox::information(owner_, title, text);
}

void MessageBoxDialogs::error(const QString &title, const QString &text) {
    QMessageBox::critical(owner_, title, text);
}

} // namespace stillwick
