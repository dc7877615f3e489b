#include "theme.h"

#include <QStringList>

namespace stillwick {

QFont theme_font(const QString &family, int points, bool bold) {
    QFont font(family, points, bold ? QFont::Bold : QFont::Normal);
    if (family == FONT_MONO) {
        font.setStyleHint(QFont::TypeWriter);
    } else if (family == FONT_EMOJI) {
        font.setFamilies({FONT_EMOJI, QStringLiteral("Noto Color Emoji")});
    } else {
        font.setStyleHint(QFont::SansSerif);
    }
    return font;
}

Fonts theme_fonts() {
    return {theme_font(FONT_SANS, 16, true), theme_font(FONT_SANS, 11),
            theme_font(FONT_SANS, 13, true), theme_font(FONT_SANS, 11),
            theme_font(FONT_MONO, 11, true), theme_font(FONT_SANS, 13, true),
            theme_font(FONT_SANS, 12, true), theme_font(FONT_SANS, 10),
            theme_font(FONT_SANS, 10, true), theme_font(FONT_EMOJI, 12)};
}

} // namespace stillwick
