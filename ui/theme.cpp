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

} // namespace stillwick
