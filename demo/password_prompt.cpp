#include "password_prompt.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace stillwick::demo {
namespace {

// The padlock the system's prompt shows beside its text.
class Padlock : public QWidget {
public:
    explicit Padlock(QWidget *parent) : QWidget(parent) { setFixedSize(64, 64); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x8e, 0x8e, 0x93), 6));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(18, 6, 28, 34), 0, 180 * 16);
        p.drawLine(QPointF(18, 23), QPointF(18, 30));
        p.drawLine(QPointF(46, 23), QPointF(46, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd4, 0xa0, 0x17));
        p.drawRoundedRect(QRectF(10, 28, 44, 32), 6, 6);
        p.setBrush(QColor(0x5a, 0x45, 0x0a));
        p.drawEllipse(QRectF(28, 37, 8, 8));
        p.drawRect(QRectF(30.5, 43, 3, 9));
    }
};

} // namespace

PasswordPrompt::PasswordPrompt(const QString &asking_program, const QString &user_name,
                               QWidget *parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("password_prompt"));
    setWindowTitle(QStringLiteral("Password (simulated Mac)"));
    setModal(true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(16);
    layout->addWidget(new Padlock(this), 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->setSpacing(8);
    layout->addLayout(column, 1);

    auto *heading = new QLabel(asking_program + QStringLiteral(" wants to make changes."), this);
    heading->setObjectName(QStringLiteral("heading"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    column->addWidget(heading);
    auto *request = new QLabel(QStringLiteral("Enter your password to allow this."), this);
    request->setObjectName(QStringLiteral("request"));
    column->addWidget(request);

    auto *form = new QFormLayout;
    user_field = new QLineEdit(user_name, this);
    user_field->setObjectName(QStringLiteral("user_field"));
    password_field = new QLineEdit(this);
    password_field->setObjectName(QStringLiteral("password_field"));
    password_field->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("User Name:"), user_field);
    form->addRow(QStringLiteral("Password:"), password_field);
    column->addLayout(form);

    // Said here because nothing else on screen tells this prompt from the
    // real one, and no real password should be typed into it.
    auto *note = new QLabel(
        QStringLiteral("Simulated Mac: any password is accepted; no real password is needed."),
        this);
    note->setObjectName(QStringLiteral("note"));
    note->setStyleSheet(QStringLiteral("color: #8e8e93;"));
    column->addWidget(note);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    column->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    password_field->setFocus();
}

} // namespace stillwick::demo
