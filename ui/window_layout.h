#pragma once

#include "theme.h"

#include <QLabel>
#include <QMap>
#include <QString>
#include <QWidget>

namespace stillwick {

class GradientStrip;
class OutlineButton;

// The widgets the window changes after it is built.
struct Widgets {
    GradientStrip *top_bar = nullptr;
    QLabel *status_badge = nullptr;
    QMap<QString, QLabel *> info_rows;
    QMap<QString, QLabel *> ota_rows;
    OutlineButton *btn_refresh = nullptr;
    OutlineButton *btn_block = nullptr;
    OutlineButton *btn_unblock = nullptr;
    OutlineButton *btn_diagnose = nullptr;
    // Below the four, so that they keep their places.
    OutlineButton *btn_majors = nullptr;
    // Shown only while a profile holds back major upgrades.
    QWidget *majors_held_row = nullptr;
    QLabel *majors_held_value = nullptr;
    // The fifth status row, shown only while the keep-blocked guard is
    // installed; not one of ota_rows, which holds the four that always show.
    QWidget *keep_blocked_row = nullptr;
    QLabel *keep_blocked_value = nullptr;
    QWidget *bottom_bar = nullptr;
    QLabel *bottom_icon = nullptr;
    QLabel *bottom_label = nullptr;
};

// Fills `root` with the window's widgets, each named after its place.
Widgets build_window(QWidget *root, const Fonts &fonts);

// A row's value, `value:KEY`, showing `text`; a screen reader reads it with
// the row's name.
void set_fact(QLabel *value, const QString &text);

// A plain background, and the text's colour unless `foreground` is empty.
void set_colors(QWidget *widget, const QString &background, const QString &foreground = {});

} // namespace stillwick
