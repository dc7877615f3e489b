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

// Spain's Spanish is read in Spain, its Canary Islands, Ceuta and Melilla,
// and where no region is named; every other Spanish region reads Latin
// America's, as macOS's own Spanish (Latin America) serves them.
bool reads_spain_spanish(const QLocale &wanted) {
    switch (wanted.territory()) {
    case QLocale::Spain:
    case QLocale::CanaryIslands:
    case QLocale::CeutaAndMelilla:
    case QLocale::AnyTerritory:
        return true;
    default:
        return false;
    }
}

const QString LATIN_AMERICAN_SPANISH = QStringLiteral("es_419");

// Of the catalogues in `wanted`'s language, the one for its region: Latin
// America's for Spanish outside Spain, else the language's own (named
// without a region), else the only one there is.
QString catalogue_for(const QLocale &wanted, const QStringList &shipped) {
    QStringList matching;
    for (const QString &language : shipped) {
        if (same_language(wanted, QLocale(language)))
            matching << language;
    }
    if (matching.isEmpty())
        return {};
    if (wanted.language() == QLocale::Spanish && !reads_spain_spanish(wanted) &&
        matching.contains(LATIN_AMERICAN_SPANISH))
        return LATIN_AMERICAN_SPANISH;
    for (const QString &language : matching) {
        if (!language.contains(u'_'))
            return language;
    }
    return matching.first();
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
        const QString language = catalogue_for(wanted, shipped);
        if (!language.isEmpty())
            return language;
    }
    return ENGLISH;
}

QString install_translators(QCoreApplication &app, const QLocale &locale) {
    const QString language = pick_language(locale.uiLanguages(), shipped_languages());
    if (language != ENGLISH) {
        install(app, CATALOGUES + u'/' + OURS + language + QStringLiteral(".qm"));
        // The same language as the texts, never the next one on the list,
        // so that a box's Yes and No match its question.
        // Qt has one Spanish, which serves Latin America too.
        const QStringList qt_names = {language, language.section(u'_', 0, 0)};
        const QStringList folders = {CATALOGUES,
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
        bool installed = false;
        for (const QString &folder : folders) {
            for (const QString &name : qt_names) {
                if (!installed)
                    installed = install(app, folder + QStringLiteral("/qtbase_") + name +
                                                 QStringLiteral(".qm"));
            }
        }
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
