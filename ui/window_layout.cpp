#include "window_layout.h"

#include "drawing.h"
#include "gradient_strip.h"
#include "keep_blocked_row.h"
#include "outline_button.h"
#include "presentation.h"
#include "window_texts.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <tuple>

namespace stillwick {
namespace {

// Room a label keeps around its text, so rows and columns line up as on the
// Mac the layout was made for; one more below, where the Mac's rounded-up
// font descent ends.
constexpr int LABEL_MARGIN = 2;

void pad_label(QLabel *label, int horizontal = 0, int vertical = 0) {
    label->setContentsMargins(LABEL_MARGIN + horizontal, LABEL_MARGIN + vertical,
                              LABEL_MARGIN + horizontal, LABEL_MARGIN + vertical + 1);
}

QWidget *container(QWidget *parent, const QString &name, const QString &background) {
    auto *widget = new QWidget(parent);
    widget->setObjectName(name);
    set_colors(widget, background);
    return widget;
}

template <typename Layout>
Layout *layout_for(QWidget *widget, int left = 0, int top = 0, int right = 0, int bottom = 0) {
    auto *layout = new Layout(widget);
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(0);
    return layout;
}

QLabel *label(QWidget *parent, const QString &text, const QFont &font, const QString &foreground,
              const QString &background) {
    auto *widget = new QLabel(text, parent);
    widget->setFont(font);
    pad_label(widget);
    widget->setTextFormat(Qt::PlainText);
    set_colors(widget, background, foreground);
    return widget;
}

QWidget *separator(QWidget *parent) {
    auto *line = container(parent, QStringLiteral("separator"), BORDER_CARD);
    line->setFixedHeight(1);
    return line;
}

void build_header(QWidget *root, QVBoxLayout *window_layout, const Fonts &fonts, Widgets &w) {
    w.top_bar = new GradientStrip(root);
    w.top_bar->setObjectName(QStringLiteral("top_bar"));
    w.top_bar->setFixedHeight(32);
    window_layout->addWidget(w.top_bar);
    w.top_bar->set_on_resize(
        [strip = w.top_bar](int width, int) { strip->set_lines(gradient_colors(width), 32); });

    auto *header = container(root, QStringLiteral("header"), BG_MAIN);
    auto *header_layout = layout_for<QHBoxLayout>(header, 20, 6, 20, 6);
    auto *icon_cv = new Drawing(header, 44, 44, BG_MAIN, draw_heading_icon);
    icon_cv->setObjectName(QStringLiteral("icon_cv"));
    // The program's emblem: its name, in every language.
    icon_cv->setAccessibleName(QStringLiteral("Stillwick"));
    header_layout->addWidget(icon_cv, 0, Qt::AlignVCenter);
    header_layout->addSpacing(10);
    auto *tf = container(header, QStringLiteral("tf"), BG_MAIN);
    auto *tf_layout = layout_for<QVBoxLayout>(tf);
    auto *title = label(tf, heading_text(), fonts.title, FG_WHITE, BG_MAIN);
    title->setObjectName(QStringLiteral("title"));
    tf_layout->addWidget(title);
    auto *subtitle = label(tf, subtitle_text(), fonts.subtitle, FG_LABEL, BG_MAIN);
    subtitle->setObjectName(QStringLiteral("subtitle"));
    tf_layout->addWidget(subtitle);
    header_layout->addWidget(tf, 0, Qt::AlignVCenter);
    header_layout->addStretch(1);
    window_layout->addWidget(header);
}

void build_card(QWidget *left, QVBoxLayout *left_layout, const Fonts &fonts, Widgets &w) {
    auto *card_border = container(left, QStringLiteral("card_border"), BORDER_CARD);
    auto *border_layout = layout_for<QVBoxLayout>(card_border, 1, 1, 1, 1);
    left_layout->addWidget(card_border);
    auto *card = container(card_border, QStringLiteral("card"), BG_CARD);
    auto *card_layout = layout_for<QVBoxLayout>(card, 16, 10, 16, 10);
    border_layout->addWidget(card);

    auto *card_top = container(card, QStringLiteral("card_top"), BG_CARD);
    auto *top_layout = layout_for<QHBoxLayout>(card_top);
    top_layout->addWidget(label(card_top, system_info_heading(), fonts.section, FG_WHITE, BG_CARD),
                          0, Qt::AlignVCenter);
    top_layout->addStretch(1);
    w.status_badge = label(card_top, checking_badge(), fonts.badge, YELLOW, BADGE_BG_WAITING);
    w.status_badge->setObjectName(QStringLiteral("status_badge"));
    w.status_badge->setAccessibleName(checking_badge().trimmed());
    pad_label(w.status_badge, 8 - LABEL_MARGIN / 2, 2 - LABEL_MARGIN / 2);
    top_layout->addWidget(w.status_badge, 0, Qt::AlignVCenter);
    card_layout->addWidget(card_top);
    card_layout->addSpacing(6 + 2);

    auto *icon_frame = container(card, QStringLiteral("icon_frame"), BG_CARD);
    auto *frame_layout = layout_for<QHBoxLayout>(icon_frame);
    auto *mac_cv = new Drawing(icon_frame, 120, 70, BG_CARD, draw_mac_illustration);
    mac_cv->setObjectName(QStringLiteral("mac_cv"));
    mac_cv->setAccessibleName(mac_drawing_name());
    frame_layout->addWidget(mac_cv, 0, Qt::AlignHCenter);
    card_layout->addWidget(icon_frame);

    const QFontMetrics label_metrics(fonts.label);
    const int zero = label_metrics.horizontalAdvance(u'0');
    // A group's names share one column, measured in zeros; a language whose
    // names are longer widens it, so that no name is cut.
    const auto column = [&](int columns, const QStringList &names) {
        int width = columns * zero;
        for (const QString &name : names)
            width = std::max(width, label_metrics.horizontalAdvance(row_label(name)));
        return width;
    };
    const int sys_column = column(10, SYS_FIELDS);
    const int ota_column = column(12, OTA_FIELDS + QStringList{KEEP_BLOCKED_ROW});
    // Outer paddings of neighbours add up: the separator keeps 4 px on either
    // side on top of what its neighbours keep.
    // Object names carry the row's key, the same in every language; the
    // label shows its name in the window's.
    const auto add_row = [&](const QString &name, int width, const QString &initial) {
        auto *row = container(card, QStringLiteral("row"), BG_CARD);
        auto *row_layout = layout_for<QHBoxLayout>(row, 0, 1, 0, 1);
        auto *name_label = label(row, row_label(name), fonts.label, FG_LABEL, BG_CARD);
        name_label->setObjectName(QStringLiteral("name:") + name);
        name_label->setFixedWidth(width + 2 * LABEL_MARGIN);
        row_layout->addWidget(name_label);
        auto *value = label(row, initial, fonts.value, FG_VALUE, BG_CARD);
        value->setObjectName(QStringLiteral("value:") + name);
        set_fact(value, initial);
        row_layout->addWidget(value, 1);
        card_layout->addWidget(row);
        return std::pair{row, value};
    };
    const auto add_rows = [&](int space_above, const QStringList &names, int width,
                              const QString &initial, QMap<QString, QLabel *> &map) {
        card_layout->addSpacing(space_above + 4);
        card_layout->addWidget(separator(card));
        card_layout->addSpacing(4);
        for (const QString &name : names)
            map.insert(name, add_row(name, width, initial).second);
    };
    add_rows(6, SYS_FIELDS, sys_column, loading_value(), w.info_rows);
    add_rows(0, OTA_FIELDS, ota_column, checking_value(), w.ota_rows);
    // It takes its height from the empty space below the rows, so the window
    // keeps its size and everything above stays where it was.
    std::tie(w.keep_blocked_row, w.keep_blocked_value) =
        add_row(KEEP_BLOCKED_ROW, ota_column, QString());
    w.keep_blocked_row->setObjectName(QStringLiteral("keep_blocked_row"));
    // A long key name must not widen the card and squeeze the buttons.
    w.keep_blocked_value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    w.keep_blocked_row->hide();
    // Its name is wider than the column; only this row's value moves right.
    std::tie(w.majors_held_row, w.majors_held_value) = add_row(
        MAJORS_HELD_ROW,
        std::max(ota_column, label_metrics.horizontalAdvance(row_label(MAJORS_HELD_ROW)) + zero),
        QString());
    w.majors_held_row->setObjectName(QStringLiteral("majors_held_row"));
    w.majors_held_row->hide();
    card_layout->addStretch(1);
}

void build_buttons(QWidget *content, QHBoxLayout *content_layout, const Fonts &fonts, Widgets &w) {
    auto *right = container(content, QStringLiteral("right"), BG_MAIN);
    right->setFixedWidth(220);
    right->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    auto *right_layout = layout_for<QVBoxLayout>(right);
    content_layout->addWidget(right);
    const auto add_button = [&](const QString &name, const QString &caption, const QString &accent,
                                int space_above) {
        auto *button = new OutlineButton(right, caption, accent, 200, 48, 10, fonts.button);
        button->setObjectName(name);
        right_layout->addSpacing(space_above);
        right_layout->addWidget(button, 0, Qt::AlignHCenter);
        return button;
    };
    w.btn_refresh = add_button(QStringLiteral("btn_refresh"), refresh_caption(), BLUE, 16);
    w.btn_block = add_button(QStringLiteral("btn_block"), block_caption(), GREEN, 10 + 10);
    w.btn_unblock = add_button(QStringLiteral("btn_unblock"), unblock_caption(), BLUE, 10 + 10);
    w.btn_diagnose =
        add_button(QStringLiteral("btn_diagnose"), diagnose_caption(), ORANGE, 10 + 10);
    w.btn_majors = add_button(QStringLiteral("btn_majors"), hold_majors_caption(), PURPLE, 10 + 10);
    right_layout->addStretch(1);
}

void build_status_bar(QWidget *root, QVBoxLayout *window_layout, const Fonts &fonts, Widgets &w) {
    w.bottom_bar = container(root, QStringLiteral("bottom_bar"), BG_CARD);
    auto *bar_layout = layout_for<QHBoxLayout>(w.bottom_bar, 20, 8, 20, 8);
    w.bottom_icon = new QLabel(busy_icon(), w.bottom_bar);
    w.bottom_icon->setObjectName(QStringLiteral("bottom_icon"));
    w.bottom_icon->setAccessibleName(busy_icon_name());
    w.bottom_icon->setFont(fonts.emoji);
    pad_label(w.bottom_icon);
    set_colors(w.bottom_icon, BG_CARD);
    bar_layout->addWidget(w.bottom_icon);
    bar_layout->addSpacing(8);
    w.bottom_label = label(w.bottom_bar, checking_status(), fonts.status, YELLOW, BG_CARD);
    w.bottom_label->setObjectName(QStringLiteral("bottom_label"));
    bar_layout->addWidget(w.bottom_label, 1);
    window_layout->addWidget(w.bottom_bar);

    auto *footer_frame = container(root, QStringLiteral("footer_frame"), BG_MAIN);
    auto *footer_layout = layout_for<QHBoxLayout>(footer_frame, 0, 3, 0, 3);
    auto *footer = label(footer_frame, footer_text(), fonts.footer, FG_LABEL, BG_MAIN);
    footer->setObjectName(QStringLiteral("footer"));
    footer_layout->addWidget(footer, 0, Qt::AlignHCenter);
    window_layout->addWidget(footer_frame);

    auto *bottom_border = container(root, QStringLiteral("bottom_border"), BORDER_CARD);
    bottom_border->setFixedHeight(1);
    window_layout->addWidget(bottom_border);
}

} // namespace

void set_fact(QLabel *value, const QString &text) {
    value->setText(text);
    // The row's name label is the value's neighbour on screen only; a screen
    // reader that lands on the value hears which fact it is.
    const QString key = value->objectName().section(u':', 1);
    value->setAccessibleName(text.isEmpty() ? QString() : spoken_fact(row_label(key), text));
}

void set_colors(QWidget *widget, const QString &background, const QString &foreground) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color(background));
    if (!foreground.isEmpty())
        palette.setColor(QPalette::WindowText, color(foreground));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

Widgets build_window(QWidget *root, const Fonts &fonts) {
    Widgets w;
    auto *window_layout = layout_for<QVBoxLayout>(root);
    build_header(root, window_layout, fonts, w);

    auto *content = container(root, QStringLiteral("content"), BG_MAIN);
    auto *content_layout = layout_for<QHBoxLayout>(content, 20, 6, 20, 6);
    window_layout->addWidget(content, 1);
    auto *left = container(content, QStringLiteral("left"), BG_MAIN);
    auto *left_layout = layout_for<QVBoxLayout>(left);
    content_layout->addWidget(left, 1);
    content_layout->addSpacing(12 + 12);
    build_card(left, left_layout, fonts, w);
    build_buttons(content, content_layout, fonts, w);

    build_status_bar(root, window_layout, fonts, w);
    return w;
}

} // namespace stillwick
