#include "majors_held.h"

#include <QFile>
#include <QXmlStreamReader>
#include <cstdint>
#include <variant>

namespace stillwick {
namespace {

const QString FORCE_KEY = QStringLiteral("forceDelayedMajorSoftwareUpdates");
const QString DELAY_KEY = QStringLiteral("enforcedSoftwareUpdateMajorOSDeferredInstallDelay");

// The two values the hold is made of; every other kind of value is kept
// only as "something else".
struct Other {};
using Value = std::variant<Other, bool, std::int64_t>;

struct Found {
    std::optional<Value> force;
    std::optional<Value> delay;
};

std::optional<int> held(const Found &found) {
    const bool *force = found.force ? std::get_if<bool>(&*found.force) : nullptr;
    if (!force || !*force)
        return std::nullopt;
    if (found.delay) {
        if (const auto *days = std::get_if<std::int64_t>(&*found.delay);
            days && *days > 0 && *days <= 365)
            return static_cast<int>(*days);
    }
    return MAJORS_DEFAULT_DELAY_DAYS;
}

// The top-level dict of an XML property list; nested values are skipped.
std::optional<Found> read_xml(const QByteArray &bytes) {
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QStringLiteral("plist"))
        return std::nullopt;
    if (!xml.readNextStartElement() || xml.name() != QStringLiteral("dict"))
        return std::nullopt;
    Found found;
    QString key;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        if (name == QStringLiteral("key")) {
            key = xml.readElementText();
            continue;
        }
        Value value = Other{};
        if (name == QStringLiteral("true") || name == QStringLiteral("false")) {
            value = name == QStringLiteral("true");
            xml.skipCurrentElement();
        } else if (name == QStringLiteral("integer")) {
            bool ok = false;
            const qlonglong number = xml.readElementText().trimmed().toLongLong(&ok);
            if (ok)
                value = std::int64_t{number};
        } else {
            xml.skipCurrentElement();
        }
        if (key == FORCE_KEY)
            found.force = value;
        else if (key == DELAY_KEY)
            found.delay = value;
        key.clear();
    }
    if (xml.hasError())
        return std::nullopt;
    return found;
}

// Binary property lists ("bplist00"): a trailer at the end gives the
// offset table; only the top-level dict's keys (ASCII or UTF-16 strings)
// and its booleans and integers are looked at.
class BinaryPlist {
public:
    explicit BinaryPlist(const QByteArray &bytes) : bytes_(bytes) {}

    std::optional<Found> read() {
        if (bytes_.size() < 8 + 32 || !bytes_.startsWith("bplist00"))
            return std::nullopt;
        const qsizetype trailer = bytes_.size() - 32;
        offset_size_ = byte(trailer + 6);
        ref_size_ = byte(trailer + 7);
        const auto objects = number(trailer + 8, 8);
        const auto top = number(trailer + 16, 8);
        table_ = number(trailer + 24, 8).value_or(-1);
        if (!objects || !top || offset_size_ < 1 || offset_size_ > 8 || ref_size_ < 1 ||
            ref_size_ > 8 || *objects > bytes_.size() || *top >= *objects || table_ < 8 ||
            table_ + *objects * offset_size_ > trailer)
            return std::nullopt;
        objects_ = *objects;

        const auto start = object_start(*top);
        if (!start || (byte(*start) >> 4) != 0xd)
            return std::nullopt;
        const auto count = length(*start);
        if (!count)
            return std::nullopt;
        Found found;
        for (std::int64_t i = 0; i < count->first; ++i) {
            const auto key_ref = number(count->second + i * ref_size_, ref_size_);
            const auto value_ref =
                number(count->second + (count->first + i) * ref_size_, ref_size_);
            if (!key_ref || !value_ref)
                return std::nullopt;
            const std::optional<QString> key = string(*key_ref);
            if (!key)
                return std::nullopt;
            if (*key == FORCE_KEY)
                found.force = value(*value_ref);
            else if (*key == DELAY_KEY)
                found.delay = value(*value_ref);
        }
        return found;
    }

private:
    int byte(qsizetype at) const {
        return at >= 0 && at < bytes_.size() ? static_cast<unsigned char>(bytes_[at]) : -1;
    }

    // A big-endian unsigned number of `size` bytes at `at`.
    std::optional<std::int64_t> number(qsizetype at, int size) const {
        if (at < 0 || size < 1 || size > 8 || at + size > bytes_.size())
            return std::nullopt;
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i)
            value = (value << 8) | static_cast<unsigned char>(bytes_[at + i]);
        if (value > static_cast<std::uint64_t>(INT64_MAX))
            return std::nullopt;
        return static_cast<std::int64_t>(value);
    }

    std::optional<qsizetype> object_start(std::int64_t ref) const {
        if (ref < 0 || ref >= objects_)
            return std::nullopt;
        const auto at = number(table_ + ref * offset_size_, offset_size_);
        if (!at || *at < 8 || *at >= table_)
            return std::nullopt;
        return *at;
    }

    // The length in a marker's low half, or in the integer after it when
    // that half is 0xf; and where the object's content begins.
    std::optional<std::pair<std::int64_t, qsizetype>> length(qsizetype at) const {
        const int low = byte(at) & 0xf;
        if (low != 0xf)
            return std::pair{std::int64_t{low}, at + 1};
        const int marker = byte(at + 1);
        if ((marker >> 4) != 0x1 || (marker & 0xf) > 3)
            return std::nullopt;
        const int size = 1 << (marker & 0xf);
        const auto value = number(at + 2, size);
        if (!value || *value > bytes_.size())
            return std::nullopt;
        return std::pair{*value, at + 2 + size};
    }

    std::optional<QString> string(std::int64_t ref) const {
        const auto at = object_start(ref);
        if (!at)
            return std::nullopt;
        const int kind = byte(*at) >> 4;
        const auto count = length(*at);
        if (!count)
            return std::nullopt;
        if (kind == 0x5 && count->second + count->first <= table_)
            return QString::fromLatin1(bytes_.mid(count->second, count->first));
        if (kind == 0x6 && count->second + 2 * count->first <= table_) {
            QString text;
            for (std::int64_t i = 0; i < count->first; ++i)
                text += QChar(
                    char16_t((byte(count->second + 2 * i) << 8) | byte(count->second + 2 * i + 1)));
            return text;
        }
        return std::nullopt;
    }

    Value value(std::int64_t ref) const {
        const auto at = object_start(ref);
        if (!at)
            return Other{};
        const int marker = byte(*at);
        if (marker == 0x08 || marker == 0x09)
            return marker == 0x09;
        // Integers of 1, 2, 4 or 8 bytes; the 8-byte ones are signed.
        if ((marker >> 4) == 0x1 && (marker & 0xf) <= 3) {
            const int size = 1 << (marker & 0xf);
            if (*at + 1 + size > table_)
                return Other{};
            std::uint64_t raw = 0;
            for (int i = 0; i < size; ++i)
                raw = (raw << 8) | static_cast<unsigned>(byte(*at + 1 + i));
            return static_cast<std::int64_t>(raw);
        }
        return Other{};
    }

    const QByteArray &bytes_;
    int offset_size_ = 0;
    int ref_size_ = 0;
    std::int64_t objects_ = 0;
    qsizetype table_ = -1;
};

} // namespace

std::optional<int> parse_majors_held(const QByteArray &plist) {
    const std::optional<Found> found =
        plist.startsWith("bplist") ? BinaryPlist(plist).read() : read_xml(plist);
    return found ? held(*found) : std::nullopt;
}

bool enrollment_is_managed(const CommandResult &result) {
    if (result.returncode != 0)
        return true;
    for (QStringView line : QStringView(result.out).split(u'\n')) {
        const QStringView trimmed = line.trimmed();
        for (const QString &key :
             {QStringLiteral("Enrolled via DEP:"), QStringLiteral("MDM enrollment:")}) {
            if (trimmed.startsWith(key) && trimmed.mid(key.size()).trimmed().startsWith(u"Yes"))
                return true;
        }
        if (trimmed.contains(QStringLiteral("MDM server")))
            return true;
    }
    return false;
}

std::optional<int> read_majors_held(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Restrictions are a few hundred bytes; a megabyte is no such file.
    return parse_majors_held(file.read(1 << 20));
}

} // namespace stillwick
