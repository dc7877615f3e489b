#pragma once

#include <QString>

namespace stillwick {

// `text` as one shell word in single quotes; a quote inside it ends the
// word, stands escaped and opens it again, so any text stays one word.
inline QString quoted(const QString &text) {
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

} // namespace stillwick
