// Feeds arbitrary script bodies to the AppleScript wrapping and reads the
// string literal back by AppleScript's own rules: the shell must receive the
// body exactly, whatever it holds.

#include "command_runner.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

using namespace stillwick;

namespace {

const QString HEAD = QStringLiteral("do shell script \"");
const QString TAIL = QStringLiteral(" with administrator privileges");

void check(bool condition) {
    if (!condition)
        std::abort();
}

// The string literal that opens at `text[open]`, decoded; `end` gets the
// index after its closing quote. Empty when AppleScript would refuse it.
std::optional<QString> read_literal(const QString &text, qsizetype open, qsizetype *end) {
    QString out;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            *end = i + 1;
            return out;
        }
        if (c != u'\\') {
            out.append(c);
            continue;
        }
        if (++i >= text.size())
            return std::nullopt;
        switch (text[i].unicode()) {
        case u'\\': out.append(u'\\'); break;
        case u'"': out.append(u'"'); break;
        case u'n': out.append(u'\n'); break;
        case u'r': out.append(u'\r'); break;
        case u't': out.append(u'\t'); break;
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString body = QString::fromUtf8(reinterpret_cast<const char *>(data),
                                           static_cast<qsizetype>(size));
    const QString script = build_admin_applescript(body);
    check(script.startsWith(HEAD));
    check(script.endsWith(TAIL));
    qsizetype end = -1;
    const std::optional<QString> read = read_literal(script, HEAD.size() - 1, &end);
    check(read.has_value());
    check(end == script.size() - TAIL.size());
    check(*read == body);
    return 0;
}
