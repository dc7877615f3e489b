#include "gradient_strip.h"

#include "theme.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace stillwick {

QStringList gradient_colors(int width) {
    const int n = std::max(width, 1);
    QStringList colors;
    colors.reserve(n);
    for (int x = 0; x < n; ++x) {
        // Divided by n, not n - 1: the end colour itself is never reached.
        const double ratio = static_cast<double>(x) / n;
        int channel[3];
        for (int c = 0; c < 3; ++c)
            channel[c] =
                static_cast<int>(GRADIENT_START[c] + (GRADIENT_END[c] - GRADIENT_START[c]) * ratio);
        colors.append(QStringLiteral("#%1%2%3")
                          .arg(channel[0], 2, 16, QLatin1Char('0'))
                          .arg(channel[1], 2, 16, QLatin1Char('0'))
                          .arg(channel[2], 2, 16, QLatin1Char('0')));
    }
    return colors;
}

GradientStrip::GradientStrip(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientStrip::set_lines(const QStringList &colors, int height) {
    colors_ = colors;
    height_ = height;
    update();
}

void GradientStrip::set_on_resize(std::function<void(int, int)> handler) {
    on_resize_ = std::move(handler);
    if (on_resize_ && isVisible())
        on_resize_(width(), height());
}

void GradientStrip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), color(BG_MAIN));
    for (qsizetype x = 0; x < colors_.size(); ++x)
        painter.fillRect(QRectF(x, 0, 1, height_), color(colors_.at(x)));
}

void GradientStrip::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (on_resize_)
        on_resize_(event->size().width(), event->size().height());
}

} // namespace stillwick
