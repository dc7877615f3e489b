#include "outline_button.h"

#include "theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <array>

namespace stillwick {

QPainterPath outline_button_path(int w, int h, int r) {
    const double x1 = 2, y1 = 2, x2 = w - 2, y2 = h - 2;
    const std::array<QPointF, 12> points = {{{x1 + r, y1},
                                             {x2 - r, y1},
                                             {x2, y1},
                                             {x2, y1 + r},
                                             {x2, y2 - r},
                                             {x2, y2},
                                             {x2 - r, y2},
                                             {x1 + r, y2},
                                             {x1, y2},
                                             {x1, y2 - r},
                                             {x1, y1 + r},
                                             {x1, y1}}};
    const auto mid = [](QPointF a, QPointF b) { return (a + b) / 2.0; };
    const std::size_t n = points.size();
    QPainterPath path;
    // Each arc runs from the midpoint of the segment arriving at a control
    // point to the midpoint of the segment leaving it, bent by the point.
    path.moveTo(mid(points[n - 1], points[0]));
    for (std::size_t i = 0; i < n; ++i)
        path.quadTo(points[i], mid(points[i], points[(i + 1) % n]));
    path.closeSubpath();
    return path;
}

OutlineButton::OutlineButton(QWidget *parent, const QString &text, const QString &color, int width,
                             int height, int radius, std::optional<QFont> font_obj)
    : QAbstractButton(parent), color(color), w(width), h(height), r(radius) {
    // The caption and its font are the button's own text() and font(); the
    // focus policy is the style's for buttons, as QAbstractButton sets it:
    // on a Mac, Tab only, and only while keyboard navigation is on.
    setText(text);
    setFixedSize(w, h);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_Hover, false);
    setCursor(Qt::PointingHandCursor);
    if (font_obj)
        setFont(*font_obj);
    _draw_normal();
}

void OutlineButton::changeEvent(QEvent *event) {
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled()) {
            unsetCursor();
            _draw_disabled();
        } else {
            // Normal even when the pointer rests on the button: hover comes
            // back only with the next enter.
            setCursor(Qt::PointingHandCursor);
            _draw_normal();
        }
    }
    QAbstractButton::changeEvent(event);
}

void OutlineButton::_draw_normal() {
    look_ = Look::Normal;
    _draw_btn(color, BG_CARD, color);
}

void OutlineButton::_draw_hover() {
    look_ = Look::Hover;
    _draw_btn(color, color, BG_MAIN);
}

void OutlineButton::_draw_disabled() {
    look_ = Look::Disabled;
    _draw_btn(QStringLiteral("#555"), BG_CARD, QStringLiteral("#555"));
}

void OutlineButton::_draw_btn(const QString &outline, const QString &fill,
                              const QString &text_fill) {
    outline_ = outline;
    fill_ = fill;
    text_fill_ = text_fill;
    update();
}

void OutlineButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), stillwick::color(BG_MAIN));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(stillwick::color(outline_), 2));
    painter.setBrush(stillwick::color(fill_));
    painter.drawPath(outline_button_path(w, h, r));

    if (hasFocus()) {
        // The keyboard's place: a light ring just inside the outline, which
        // shows on every accent, filled or not, and keeps the button's size.
        painter.setPen(QPen(stillwick::color(FOCUS_RING), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline_button_path(w - 8, h - 8, r - 3).translated(4, 4));
    }

    painter.setPen(stillwick::color(text_fill_));
    painter.setFont(font());
    // Centred on the floor-divided midpoint, as the caption's anchor.
    const QPointF centre(w / 2, h / 2);
    painter.drawText(QRectF(centre.x() - w, centre.y() - h, 2.0 * w, 2.0 * h), Qt::AlignCenter,
                     text());
}

void OutlineButton::enterEvent(QEnterEvent *event) {
    if (isEnabled())
        _draw_hover();
    QAbstractButton::enterEvent(event);
}

void OutlineButton::leaveEvent(QEvent *event) {
    if (isEnabled())
        _draw_normal();
    QAbstractButton::leaveEvent(event);
}

void OutlineButton::keyPressEvent(QKeyEvent *event) {
    // Space comes from the base class; Return and Enter press the focused
    // button too, as the Mac's keyboard navigation does, once per press: a
    // held key repeats nothing.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void OutlineButton::focusInEvent(QFocusEvent *event) {
    QAbstractButton::focusInEvent(event);
    update();
}

void OutlineButton::focusOutEvent(QFocusEvent *event) {
    QAbstractButton::focusOutEvent(event);
    update();
}

} // namespace stillwick
