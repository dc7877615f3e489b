#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QPainterPath>
#include <QString>
#include <optional>

namespace stillwick {

// The closed quadratic B-spline through the twelve control points of a
// rounded rectangle inset 2 px in a w by h surface: straight along the edges,
// a parabola of r/2 either side of every corner.
QPainterPath outline_button_path(int w, int h, int r);

// The window's only kind of button: a self-drawn rounded outline that fills
// with its accent while the pointer is over it and turns grey while disabled.
// As a Mac button does, it acts when the primary button is released over it
// (a press dragged off does nothing), and on Space or Return once it has the
// focus, which Tab gives it where the Mac's keyboard navigation is on.
class OutlineButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Look { Normal, Hover, Disabled };

    explicit OutlineButton(QWidget *parent, const QString &text = QString(),
                           const QString &color = QStringLiteral("#4cd964"), int width = 200,
                           int height = 44, int radius = 10,
                           std::optional<QFont> font_obj = std::nullopt);

    Look look() const { return look_; }
    QString caption() const { return text(); }
    // The colours of the current drawing: outline, fill, caption.
    QString outline_color() const { return outline_; }
    QString fill_color() const { return fill_; }
    QString text_color() const { return text_fill_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void _draw_normal();
    void _draw_hover();
    void _draw_disabled();
    void _draw_btn(const QString &outline, const QString &fill, const QString &text_fill);

    const QString color;
    const int w;
    const int h;
    const int r;

    Look look_ = Look::Normal;
    QString outline_;
    QString fill_;
    QString text_fill_;
};

} // namespace stillwick
