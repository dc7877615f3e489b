#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

namespace stillwick {

// The colour of every pixel column of a strip `width` wide, left to right.
// A width below 1 still gets one column.
QStringList gradient_colors(int width);

// The strip at the top of the window: one vertical line per pixel column.
// Whoever owns it repaints the lines through on_resize whenever its width
// changes, which includes the first layout.
class GradientStrip : public QWidget {
    Q_OBJECT

public:
    explicit GradientStrip(QWidget *parent);

    void set_lines(const QStringList &colors, int height);
    void set_on_resize(std::function<void(int width, int height)> handler);

    QStringList lines() const { return colors_; }
    int line_height() const { return height_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QStringList colors_;
    int height_ = 0;
    std::function<void(int, int)> on_resize_;
};

} // namespace stillwick
