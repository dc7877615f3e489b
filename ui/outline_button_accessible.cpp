#include "outline_button_accessible.h"

#include "outline_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <mutex>

namespace stillwick {
namespace {

class OutlineButtonAccessible : public QAccessibleWidget {
public:
    explicit OutlineButtonAccessible(OutlineButton *button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return button()->caption();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.disabled = button()->disabled();
        state.focusable = false;
        return state;
    }

    QStringList actionNames() const override {
        return button()->disabled() ? QStringList() : QStringList{pressAction()};
    }

    void doAction(const QString &action) override {
        if (action == pressAction())
            button()->activate();
    }

private:
    OutlineButton *button() const { return static_cast<OutlineButton *>(widget()); }
};

QAccessibleInterface *make_interface(const QString &class_name, QObject *object) {
    if (class_name == QLatin1String(OutlineButton::staticMetaObject.className()) &&
        object->isWidgetType())
        return new OutlineButtonAccessible(static_cast<OutlineButton *>(object));
    return nullptr;
}

} // namespace

void install_outline_button_accessibility() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(make_interface); });
}

} // namespace stillwick
