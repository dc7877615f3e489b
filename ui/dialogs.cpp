#include "dialogs.h"

#include <QCheckBox>
#include <QMessageBox>

namespace stillwick {
namespace {

using Button = QMessageBox::StandardButton;

// Shows a box laid out as a Mac alert: a short message (the title, which a
// Mac alert shows nowhere else) above the long text, Return on the first
// answer and Escape on the last. True when the first answer was chosen.
bool ask(QMessageBox &box, const QString &text, Button return_answer, Button escape_answer) {
    box.setText(box.windowTitle());
    box.setInformativeText(text);
    box.setStandardButtons(return_answer | escape_answer);
    box.setDefaultButton(return_answer);
    box.setEscapeButton(escape_answer);
    box.exec();
    return box.clickedButton() == box.button(return_answer);
}

} // namespace

bool MessageBoxDialogs::question(const QString &title, const QString &text) {
    QMessageBox box(QMessageBox::Question, title, {}, QMessageBox::NoButton, owner_);
    return ask(box, text, QMessageBox::Yes, QMessageBox::No);
}

Dialogs::CheckedAnswer MessageBoxDialogs::question_with_check(const QString &title,
                                                              const QString &text,
                                                              const QString &check_text,
                                                              bool checked) {
    QMessageBox box(QMessageBox::Question, title, {}, QMessageBox::NoButton, owner_);
    // Owned by the box.
    auto *check = new QCheckBox(check_text);
    check->setObjectName(QStringLiteral("keep_blocked_check"));
    check->setChecked(checked);
    box.setCheckBox(check);
    const bool yes = ask(box, text, QMessageBox::Yes, QMessageBox::No);
    return {yes, check->isChecked()};
}

void MessageBoxDialogs::information(const QString &title, const QString &text) {
    QMessageBox box(QMessageBox::Information, title, {}, QMessageBox::NoButton, owner_);
    ask(box, text, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBoxDialogs::error(const QString &title, const QString &text) {
    QMessageBox box(QMessageBox::Critical, title, {}, QMessageBox::NoButton, owner_);
    ask(box, text, QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace stillwick
