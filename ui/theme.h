#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace stillwick {

// The one dark theme. Colours stay texts so that what the window shows can be
// compared with them directly; color() turns one into a QColor.
inline const QString BG_MAIN = QStringLiteral("#1e2233");
inline const QString BG_CARD = QStringLiteral("#252a3a");
inline const QString BORDER_CARD = QStringLiteral("#3a4060");
inline const QString FG_WHITE = QStringLiteral("#ffffff");
inline const QString FG_LABEL = QStringLiteral("#8890a8");
inline const QString FG_VALUE = QStringLiteral("#e0e4f0");
inline const QString GREEN = QStringLiteral("#4cd964");
inline const QString RED = QStringLiteral("#ff3b30");
inline const QString BLUE = QStringLiteral("#5b7fff");
inline const QString ORANGE = QStringLiteral("#ff9500");
inline const QString YELLOW = QStringLiteral("#ffd60a");
inline const QString PURPLE = QStringLiteral("#7c5cff");
// Around the button that has the keyboard's focus.
inline const QString FOCUS_RING = QStringLiteral("#b3ffffff");

// Badge backgrounds: one per verdict; the partial one also stands behind the
// yellow badges shown while the window checks or loads.
inline const QString BADGE_BG_BLOCKED = QStringLiteral("#1a2e20");
inline const QString BADGE_BG_WAITING = QStringLiteral("#3a3520");
inline const QString BADGE_BG_NOT_BLOCKED = QStringLiteral("#2e1a1a");

// The ends of the strip at the top of the window; the strip never quite
// reaches the end colour.
inline constexpr int GRADIENT_START[3] = {99, 102, 241};
inline constexpr int GRADIENT_END[3] = {139, 92, 246};

inline const QString FONT_SANS = QStringLiteral("Helvetica Neue");
inline const QString FONT_MONO = QStringLiteral("Menlo");
inline const QString FONT_EMOJI = QStringLiteral("Apple Color Emoji");

inline QColor color(const QString &text) {
    return QColor(text);
}

// A font of the theme. The style hint picks a face of the same kind where the
// Mac family is missing; the emoji family falls back to a colour emoji face.
QFont theme_font(const QString &family, int points, bool bold = false);

// The window's fonts. They name the Mac's families rather than the system
// font on purpose: the layout is measured in them, pixel for pixel.
struct Fonts {
    QFont title;
    QFont subtitle;
    QFont section;
    QFont label;
    QFont value;
    QFont button;
    QFont status;
    QFont footer;
    QFont badge;
    QFont emoji;
};

Fonts theme_fonts();

} // namespace stillwick
