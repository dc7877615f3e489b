#include "drawing.h"

#include "theme.h"

#include <QAccessibleWidget>
#include <QPolygonF>

namespace stillwick {
namespace {

// A screen reader takes a plain widget for a container and passes over it;
// a drawing is a picture, read by its accessible name.
QAccessibleInterface *drawing_accessible(const QString &class_name, QObject *object) {
    if (class_name == QLatin1String(Drawing::staticMetaObject.className()) &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

Drawing::Drawing(QWidget *parent, int width, int height, const QString &background,
                 std::function<void(QPainter &)> draw)
    : QWidget(parent), background_(background), draw_(std::move(draw)) {
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(drawing_accessible);
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Drawing::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), color(background_));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw_(painter);
}

void draw_centred_text(QPainter &painter, QPointF centre, const QString &text) {
    const qreal span = 200;
    painter.drawText(QRectF(centre.x() - span / 2, centre.y() - span / 2, span, span),
                     Qt::AlignCenter, text);
}

void draw_heading_icon(QPainter &painter) {
    painter.setPen(QPen(color(QStringLiteral("#6650d8")), 2));
    painter.setBrush(color(PURPLE));
    painter.drawEllipse(QRectF(QPointF(2, 2), QPointF(42, 42)));
    painter.setFont(theme_font(FONT_EMOJI, 18));
    draw_centred_text(painter, {22, 22}, QStringLiteral("\U0001F6E1"));
}

void draw_mac_illustration(QPainter &painter) {
    const QColor panel = color(QStringLiteral("#2d2850"));
    painter.setPen(QPen(color(PURPLE), 2));
    painter.setBrush(panel);
    painter.drawRect(QRectF(QPointF(25, 5), QPointF(95, 45)));

    painter.setFont(theme_font(FONT_EMOJI, 18));
    draw_centred_text(painter, {60, 25}, QStringLiteral("\U0001F5A5"));

    painter.setPen(QPen(color(PURPLE), 2));
    painter.setBrush(panel);
    painter.drawPolygon(QPolygonF({{15, 50}, {105, 50}, {100, 60}, {20, 60}}));

    painter.setPen(QPen(color(QStringLiteral("#6650d8")), 2));
    painter.setBrush(color(PURPLE));
    painter.drawEllipse(QRectF(QPointF(70, 30), QPointF(94, 54)));

    painter.setPen(color(FG_WHITE));
    painter.setFont(theme_font(FONT_SANS, 11, true));
    draw_centred_text(painter, {82, 42}, QStringLiteral("\u2713"));
}

} // namespace stillwick
