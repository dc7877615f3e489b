#include "stream_text.h"

#include <cstring>

namespace stillwick {
namespace {

// How many bytes at the end of `bytes` begin a multi-byte sequence that the
// read cut in two.
qsizetype incomplete_tail(const char *bytes, qsizetype size) {
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const auto c = static_cast<unsigned char>(bytes[size - back]);
        if ((c & 0xC0) == 0x80)
            continue;
        const qsizetype needed = (c & 0xE0) == 0xC0   ? 2
                                 : (c & 0xF0) == 0xE0 ? 3
                                 : (c & 0xF8) == 0xF0 ? 4
                                                      : 1;
        return needed > back ? back : 0;
    }
    return 0;
}

} // namespace

QString normalize_line_ends(QString text) {
    const qsizetype n = text.size();
    qsizetype i = text.indexOf(u'\r');
    if (i < 0)
        return text;
    // In place: the text only ever gets shorter, so writing never overtakes
    // reading.
    QChar *data = text.data();
    qsizetype w = i;
    for (; i < n; ++i) {
        const QChar c = data[i];
        if (c != u'\r') {
            data[w++] = c;
            continue;
        }
        data[w++] = u'\n';
        if (i + 1 < n && data[i + 1] == u'\n')
            ++i;
    }
    text.truncate(w);
    return text;
}

void StreamText::add(const char *bytes, qsizetype size) {
    // Looked for while the chunk is still in the cache: a scan of the whole
    // text afterwards would cost as much as decoding it.
    if (!saw_cr_)
        saw_cr_ = std::memchr(bytes, '\r', static_cast<size_t>(size)) != nullptr;
    if (!pending_.isEmpty()) {
        pending_.append(bytes, size);
        const QByteArray joined = std::move(pending_);
        pending_.clear();
        add_complete(joined.constData(), joined.size());
        return;
    }
    add_complete(bytes, size);
}

QString StreamText::finish() {
    // A sequence cut off by the end of the stream is invalid. The decoder
    // would keep its bytes waiting for more, so they go through one that
    // does not wait.
    if (!pending_.isEmpty()) {
        QStringDecoder rest(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
        text_ += rest.decode(pending_);
    }
    pending_.clear();
    if (!saw_cr_)
        return std::move(text_);
    return normalize_line_ends(std::move(text_));
}

// Hands the decoder whole sequences only; the first bytes of one that the read
// cut in two wait for the rest, so that what is left at the end is known.
void StreamText::add_complete(const char *bytes, qsizetype size) {
    const qsizetype cut = size - incomplete_tail(bytes, size);
    decode(bytes, cut);
    if (cut < size)
        pending_.append(bytes + cut, size - cut);
}

void StreamText::decode(const char *bytes, qsizetype size) {
    if (size == 0)
        return;
    const qsizetype old = text_.size();
    text_.resize(old + decoder_.requiredSpace(size));
    QChar *end = decoder_.appendToBuffer(text_.data() + old, QByteArrayView(bytes, size));
    text_.truncate(end - text_.constData());
}

} // namespace stillwick
