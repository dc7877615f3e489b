#pragma once

#include <QString>
#include <QVariant>
#include <QXmlStreamReader>
#include <optional>

namespace stillwick::testing {

// An XML property list read back into Qt values, as strictly as macOS reads
// one: dict to QVariantMap (each key once), array to QVariantList, string to
// QString, integer to qlonglong, true and false to bool. Anything else, a
// key without a value, or text after the one top-level value reads as
// nothing, so a test sees the difference between a well-formed file and one
// that merely contains the right words.
class PlistReader {
public:
    static std::optional<QVariant> parse(const QString &text) {
        PlistReader reader(text);
        return reader.document();
    }

private:
    explicit PlistReader(const QString &text) : xml_(text) {}

    std::optional<QVariant> document() {
        if (!next_element() || xml_.name() != QStringLiteral("plist"))
            return std::nullopt;
        if (!next_element())
            return std::nullopt;
        std::optional<QVariant> value = read_value();
        if (!value)
            return std::nullopt;
        // Only </plist> may follow.
        while (!xml_.atEnd()) {
            xml_.readNext();
            if (xml_.isStartElement() || (xml_.isCharacters() && !xml_.isWhitespace()))
                return std::nullopt;
        }
        if (xml_.hasError())
            return std::nullopt;
        return value;
    }

    bool next_element() {
        while (!xml_.atEnd()) {
            xml_.readNext();
            if (xml_.isStartElement())
                return true;
            if (xml_.isEndElement() || (xml_.isCharacters() && !xml_.isWhitespace()))
                return false;
        }
        return false;
    }

    // At a start element; leaves the reader at its end element.
    std::optional<QVariant> read_value() {
        const QString name = xml_.name().toString();
        if (name == QStringLiteral("string"))
            return QVariant(xml_.readElementText());
        if (name == QStringLiteral("integer")) {
            bool ok = false;
            const qlonglong number = xml_.readElementText().toLongLong(&ok);
            return ok ? std::optional<QVariant>(QVariant(number)) : std::nullopt;
        }
        if (name == QStringLiteral("true") || name == QStringLiteral("false")) {
            const bool value = name == QStringLiteral("true");
            if (!xml_.readElementText().isEmpty())
                return std::nullopt;
            return QVariant(value);
        }
        if (name == QStringLiteral("array")) {
            QVariantList list;
            while (next_element()) {
                std::optional<QVariant> item = read_value();
                if (!item)
                    return std::nullopt;
                list.append(*item);
            }
            if (!xml_.isEndElement() || xml_.name() != QStringLiteral("array"))
                return std::nullopt;
            return QVariant(list);
        }
        if (name == QStringLiteral("dict")) {
            QVariantMap map;
            while (next_element()) {
                if (xml_.name() != QStringLiteral("key"))
                    return std::nullopt;
                const QString key = xml_.readElementText();
                if (map.contains(key) || !next_element())
                    return std::nullopt;
                std::optional<QVariant> value = read_value();
                if (!value)
                    return std::nullopt;
                map.insert(key, *value);
            }
            if (!xml_.isEndElement() || xml_.name() != QStringLiteral("dict"))
                return std::nullopt;
            return QVariant(map);
        }
        return std::nullopt;
    }

    QXmlStreamReader xml_;
};

} // namespace stillwick::testing
