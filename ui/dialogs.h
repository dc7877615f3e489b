#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace stillwick {

// The three modal boxes the actions show; the controller reaches them only
// through this, so tests can answer them.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // True only when the user answered Yes.
    virtual bool question(const QString &title, const QString &text) = 0;
    virtual void information(const QString &title, const QString &text) = 0;
    virtual void error(const QString &title, const QString &text) = 0;
};

// The toolkit's message boxes, owned by `owner` (the main window).
class MessageBoxDialogs final : public Dialogs {
public:
    explicit MessageBoxDialogs(QWidget *owner) : owner_(owner) {}

    bool question(const QString &title, const QString &text) override;
    void information(const QString &title, const QString &text) override;
    void error(const QString &title, const QString &text) override;

private:
    QPointer<QWidget> owner_;
};

} // namespace stillwick
