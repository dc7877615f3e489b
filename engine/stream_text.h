#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

namespace stillwick {

// Every CR LF pair and every lone CR becomes one LF.
QString normalize_line_ends(QString text);

// Turns one captured stream into text as its bytes arrive, so that a large
// output is held once, as text, and never also as a second copy in bytes.
// The text never depends on how the pipe cut the stream into reads: a
// character split between two reads is joined again, and a byte-order mark
// is a character like any other, wherever it falls. Invalid UTF-8 becomes
// U+FFFD, since callers need text in every case. Line ends come out as line
// feeds.
class StreamText {
public:
    void add(const char *bytes, qsizetype size);
    QString finish();

private:
    void add_complete(const char *bytes, qsizetype size);
    void decode(const char *bytes, qsizetype size);

    // Stateful, and told to keep a leading mark: a decoder that starts afresh
    // on every read drops a mark at the start of each one.
    QStringDecoder decoder_{QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom};
    QString text_;
    QByteArray pending_;
    bool saw_cr_ = false;
};

} // namespace stillwick
