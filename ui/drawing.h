#pragma once

#include <QPainter>
#include <QWidget>
#include <functional>

namespace stillwick {

// A fixed-size surface on a plain background whose items are painted by
// `draw`, antialiased and in device-independent pixels, so they stay sharp
// on a high-density screen. Screen readers see a picture, named by its
// accessible name.
class Drawing : public QWidget {
    Q_OBJECT

public:
    Drawing(QWidget *parent, int width, int height, const QString &background,
            std::function<void(QPainter &)> draw);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString background_;
    std::function<void(QPainter &)> draw_;
};

// Text centred on a point, the way a canvas anchors it.
void draw_centred_text(QPainter &painter, QPointF centre, const QString &text);

// The heading's round shield icon, 44 by 44.
void draw_heading_icon(QPainter &painter);
// The card's computer with its check mark, 120 by 70.
void draw_mac_illustration(QPainter &painter);

} // namespace stillwick
