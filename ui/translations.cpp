#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace stillwick {
namespace {

const QString CATALOGUES = QStringLiteral(":/i18n");
const QString OURS = QStringLiteral("stillwick_");
const QString ENGLISH = QStringLiteral("en");

bool same_language(const QLocale &wanted, const QLocale &have) {
    // QLocale fills in the likely script, so "zh-CN" and "zh-Hans" both
    // read as Simplified Chinese and "zh-TW" as Traditional.
    return wanted.language() == have.language() && wanted.script() == have.script();
}

bool install(QCoreApplication &app, const QString &file) {
    auto *translator = new QTranslator(&app);
    if (!translator->load(file)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace

QStringList shipped_languages() {
    QStringList languages;
    const QStringList files =
        QDir(CATALOGUES).entryList({OURS + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages << file.mid(OURS.size()).chopped(3);
    if (!languages.contains(ENGLISH))
        languages.prepend(ENGLISH);
    return languages;
}

QString pick_language(const QStringList &ui_languages, const QStringList &shipped) {
    for (const QString &name : ui_languages) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage)
            continue;
        if (same_language(wanted, QLocale(ENGLISH)))
            return ENGLISH;
        for (const QString &language : shipped) {
            if (same_language(wanted, QLocale(language)))
                return language;
        }
    }
    return ENGLISH;
}

QString install_translators(QCoreApplication &app, const QLocale &locale) {
    const QString language = pick_language(locale.uiLanguages(), shipped_languages());
    if (language != ENGLISH) {
        install(app, CATALOGUES + u'/' + OURS + language + QStringLiteral(".qm"));
        // The same language as the texts, never the next one on the list,
        // so that a box's Yes and No match its question.
        const QString qt = QStringLiteral("qtbase_") + language + QStringLiteral(".qm");
        if (!install(app, CATALOGUES + u'/' + qt))
            install(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u'/' + qt);
    } else {
        // Plural forms: "1 domain", not "1 domains".
        install(app, CATALOGUES + u'/' + OURS + ENGLISH + QStringLiteral(".qm"));
    }

    // Formats follow the region; month and day names the language shown,
    // which differs from the region's where it has no translation.
    const QLocale chosen(language);
    if (same_language(locale, chosen))
        QLocale::setDefault(locale);
    else
        QLocale::setDefault(QLocale(chosen.language(), chosen.script(), locale.territory()));
    return language;
}

} // namespace stillwick
