#pragma once

#include <QString>
#include <QStringList>

namespace stillwick {

// The root file says its sentences in English: it runs as root, without
// the user's language, and its output is read back. The window finds each
// of them by its id (the name of the fact that carries it, say_lock_busy)
// and shows it in the window's language.

// The sentence with this id in the window's language; empty for an id the
// window does not know.
QString root_sentence_text(const QString &id);

// The ids root_sentence_text knows.
QStringList translated_root_sentence_ids();

// A script's output with each line that is one of the root file's
// sentences in the window's language. osascript's frame around the error
// ("0:123: execution error: ... (1)") and every other line stay as they
// came, so an unknown message is shown as it came.
QString translated_root_output(const QString &text);

} // namespace stillwick
