// Feeds arbitrary bytes to the hosts-file readers and checks them against a
// plain reference of the line and field rules: no crash, no sanitizer report,
// and the same host names in the same order.

#include "hosts_block.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace stillwick;

namespace {

bool breaks_line(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x1C || c == 0x1D ||
           c == 0x1E || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool blank(char32_t c) {
    return c == U' ' || c == U'\t' || breaks_line(c) || c == 0x1F || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::u32string utf32(const QString &text) {
    std::u32string out;
    for (char32_t c : text.toUcs4())
        out.push_back(c);
    return out;
}

std::vector<std::u32string> reference_domains(const QString &text) {
    const std::u32string all = utf32(text);
    const std::u32string start = utf32(MARKER_START);
    const std::u32string end = utf32(MARKER_END);
    std::vector<std::u32string> lines;
    std::u32string line;
    for (size_t i = 0; i < all.size(); ++i) {
        if (!breaks_line(all[i])) {
            line.push_back(all[i]);
            continue;
        }
        lines.push_back(line);
        line.clear();
        if (all[i] == U'\r' && i + 1 < all.size() && all[i + 1] == U'\n')
            ++i;
    }
    if (!line.empty())
        lines.push_back(line);

    std::vector<std::u32string> out;
    bool in_block = false;
    for (const std::u32string &l : lines) {
        if (l.find(start) != std::u32string::npos) {
            in_block = true;
            continue;
        }
        if (l.find(end) != std::u32string::npos) {
            in_block = false;
            continue;
        }
        if (!in_block)
            continue;
        std::vector<std::u32string> fields;
        std::u32string field;
        for (char32_t c : l + U' ') {
            if (!blank(c)) {
                field.push_back(c);
            } else if (!field.empty()) {
                fields.push_back(field);
                field.clear();
            }
        }
        if (fields.empty() || fields[0][0] == U'#' || fields.size() < 2)
            continue;
        out.push_back(fields[1]);
    }
    return out;
}

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString text = QString::fromUtf8(bytes);

    check(text_contains_block(text) == text.contains(MARKER_START));
    const QStringList domains = blocked_domains_in_text(text);
    const std::vector<std::u32string> expected = reference_domains(text);
    check(static_cast<size_t>(domains.size()) == expected.size());
    for (qsizetype i = 0; i < domains.size(); ++i)
        check(utf32(domains[i]) == expected[static_cast<size_t>(i)]);

    // The file readers decode strictly: bytes that are not UTF-8 read as a
    // file without a block, everything else as the text readers see it.
    // Writing a file is slow next to the rest, so one input in eight takes
    // that road (the seeds all do, being replayed first).
    static unsigned calls = 0;
    if (calls++ >= 64 && calls % 8 != 0)
        return 0;
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hosts"));
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(bytes) == bytes.size());
    file.close();
    QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = strict.decode(bytes);
    const bool valid = !strict.hasError();
    check(hosts_contains_block(path) == (valid && text_contains_block(decoded)));
    check(get_blocked_domains(path) == (valid ? blocked_domains_in_text(decoded) : QStringList()));
    return 0;
}
