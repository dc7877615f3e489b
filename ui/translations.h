#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace stillwick {

// The languages the program has, as its built-in catalogues name them
// ("de", "zh_CN"); English is always one of them.
QStringList shipped_languages();

// The first of the user's preferred languages (as QLocale::uiLanguages()
// gives them, "de-AT", "zh-Hans-CN") that the program has: language and
// script must both match, so Traditional Chinese never gets the Simplified
// texts, while a region of its own (Austrian German) still gets the
// language. English when none matches.
QString pick_language(const QStringList &ui_languages, const QStringList &shipped);

// Installs the program's texts and Qt's own (Yes, No, Cancel) for the one
// language picked from `locale`'s preferred languages, and makes dates and
// numbers follow `locale`'s region in that language. Call it once, before
// the first widget and the first worker thread; returns the language.
QString install_translators(QCoreApplication &app, const QLocale &locale);

} // namespace stillwick
