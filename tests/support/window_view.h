#pragma once

#include "outline_button.h"

#include <QAnyStringView>
#include <QLabel>
#include <QWidget>
#include <QtGlobal>

namespace stillwick::testing {

// Reaches the window's widgets by their object names, as assistive
// technologies and tests see them: a button "btn_block", a row's value
// "value:MODEL" through value("MODEL"), a label "bottom_label".
class WindowView {
public:
    explicit WindowView(const QWidget *window = nullptr) : window_(window) {}

    template <typename T = QWidget> T *widget(QAnyStringView name) const {
        auto *found = window_ ? window_->findChild<T *>(name.toString()) : nullptr;
        if (!found)
            qFatal("the window has no widget %s", qPrintable(name.toString()));
        return found;
    }
    OutlineButton *button(QAnyStringView name) const { return widget<OutlineButton>(name); }
    QLabel *label(QAnyStringView name) const { return widget<QLabel>(name); }
    QLabel *value(QAnyStringView row) const {
        return label(QStringLiteral("value:") + row.toString());
    }
    // Shown in the window, whatever the window itself is doing.
    bool shown(QAnyStringView name) const { return !widget(name)->isHidden(); }

protected:
    const QWidget *window_;
};

} // namespace stillwick::testing
