#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace stillwick::testing {

// Writes `text` as UTF-8 to `name` inside `dir`; the empty text when the
// file cannot be written, which the callers' checks then trip over.
inline QString write_temp_file(const QTemporaryDir &dir, const QString &name,
                               const QString &text) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(text.toUtf8());
    return path;
}

} // namespace stillwick::testing
