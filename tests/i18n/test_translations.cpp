#include "keep_blocked_row.h"
#include "presentation.h"
#include "system_settings_names.h"
#include "translations.h"

#include <QTranslator>
#include <QtTest>

using namespace stillwick;

namespace {

// The languages besides English as the build lists them.
QStringList built_languages() {
    return QString::fromUtf8(STILLWICK_LANGUAGES).split(u',');
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void picks_the_first_language_it_has_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("language");
        const auto row = [](const char *name, std::initializer_list<const char *> preferred,
                            const char *language) {
            QStringList list;
            for (const char *entry : preferred)
                list << QString::fromUtf8(entry);
            QTest::newRow(name) << list << QString::fromUtf8(language);
        };
        // English is one the program has, so German second never wins.
        row("English first stays English", {"en-US", "de-DE"}, "en");
        row("a region of its own still gets the language", {"de-AT", "en-US"}, "de");
        row("Swiss German", {"de-CH"}, "de");
        row("French before German", {"fr-FR", "de-DE"}, "fr");
        // Spain's Spanish in Spain, Latin America's in every other region.
        row("Spanish of Spain", {"es-ES"}, "es");
        row("Spanish without a region", {"es"}, "es");
        row("Spanish of the Canary Islands", {"es-IC"}, "es");
        row("Spanish of Mexico", {"es-MX"}, "es_419");
        row("Spanish of Argentina", {"es-AR", "en-US"}, "es_419");
        row("Spanish of the United States", {"es-US"}, "es_419");
        row("Spanish of Latin America", {"es-419"}, "es_419");
        row("Spanish of Colombia before Spain's", {"es-CO", "es-ES"}, "es_419");
        row("Japanese", {"ja-JP", "en-US"}, "ja");
        row("an unknown language gives English", {"sv-SE"}, "en");
        row("an unknown language is passed over", {"sv-SE", "de-DE"}, "de");
        row("no preferences give English", {}, "en");
        row("Simplified Chinese by script", {"zh-Hans-CN"}, "zh_CN");
        row("Simplified Chinese by region", {"zh-CN"}, "zh_CN");
        row("Simplified Chinese of Singapore", {"zh-Hans-SG"}, "zh_CN");
        // Traditional Chinese readers get no Simplified texts.
        row("Traditional Chinese gives English", {"zh-Hant-TW"}, "en");
        row("Traditional Chinese by region", {"zh-TW", "zh-HK"}, "en");
        row("Traditional Chinese, then Japanese", {"zh-Hant-TW", "ja-JP"}, "ja");
    }

    void picks_the_first_language_it_has() {
        QFETCH(QStringList, preferred);
        // English is not on the list, and counts all the same.
        QTEST(pick_language(preferred, built_languages()), "language");
    }

    // The catalogues ride in the program: what the build lists, and English.
    void every_language_is_built_in() {
        QStringList expected = built_languages() << QStringLiteral("en");
        expected.sort();
        QStringList shipped = shipped_languages();
        shipped.sort();
        QCOMPARE(shipped, expected);
    }

    // Latin America's Spanish names what a Latin-American Mac shows, and
    // its Yes and No come from Qt's one Spanish catalogue.
    void latin_american_spanish_names_its_mac() {
        QTranslator ours;
        QVERIFY(ours.load(QStringLiteral(":/i18n/stillwick_es_419.qm")));
        QCOMPARE(ours.translate("SystemSettingsNames", "System Settings"),
                 QStringLiteral("Configuraci\u00f3n del Sistema"));
        QCOMPARE(ours.translate("SystemSettingsNames", "Device Management"),
                 QStringLiteral("Administraci\u00f3n de dispositivos"));
        QVERIFY(ours.translate("Presentation", "OTA Updates are NOT blocked \u2014 Mac can update")
                    .contains(QStringLiteral("la Mac")));
        QTranslator spain;
        QVERIFY(spain.load(QStringLiteral(":/i18n/stillwick_es.qm")));
        QCOMPARE(spain.translate("SystemSettingsNames", "System Settings"),
                 QStringLiteral("Ajustes del Sistema"));
        QTranslator qt;
        QVERIFY(qt.load(QStringLiteral(":/i18n/qtbase_es.qm")));
        QCOMPARE(qt.translate("QPlatformTheme", "&Yes"), QStringLiteral("&S\u00ed"));
    }

    // English has a catalogue of its own for plural forms alone.
    void english_counts_one_domain() {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/stillwick_en.qm")));
        QCOMPARE(english.translate("Presentation", "Blocked (%n domains)", nullptr, 1),
                 QStringLiteral("Blocked (%n domain)"));
        QCOMPARE(english.translate("Presentation", "Blocked (%n domains)", nullptr, 32),
                 QStringLiteral("Blocked (%n domains)"));
        QVERIFY(english.translate("Presentation", "MODEL").isEmpty());
    }

    // Last: translators stay installed for the rest of the process.
    void german_texts_qt_buttons_and_formats() {
        QCOMPARE(install_translators(*QCoreApplication::instance(),
                                     QLocale(QLocale::German, QLocale::Germany)),
                 QStringLiteral("de"));
        // Qt's own catalogue in the same language: a box's Yes and No.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Nein"));
        QCOMPARE(QLocale().language(), QLocale::German);

        // Labels follow the language; keys stay.
        QCOMPARE(row_label(QStringLiteral("MODEL")), QStringLiteral("MODELL"));
        MacInfo info;
        info.disk_used = QStringLiteral("1.8Ti");
        info.disk_total = QStringLiteral("2.0Ti");
        info.disk_avail = QStringLiteral("228Gi");
        const StatusView view = present_status(info, OtaStatus{}, QLocale());
        QCOMPARE(view.info_rows.last().key, QStringLiteral("DISK"));
        QCOMPARE(view.info_rows.last().label, QStringLiteral("VOLUME"));
        QCOMPARE(view.info_rows.last().text, QStringLiteral("1,8Ti / 2,0Ti (228Gi frei)"));
        QCOMPARE(view.verdict.badge_text, QStringLiteral("  NICHT BLOCKIERT  "));
        QCOMPARE(view.ota_rows.first().text, QStringLiteral("Nicht blockiert"));
        OtaStatus held;
        held.majors_held = 1;
        QCOMPARE(majors_held_row(held)->text, QStringLiteral("Zurückgehalten (1 Tag)"));
        held.majors_held = 90;
        QCOMPARE(majors_held_row(held)->text, QStringLiteral("Zurückgehalten (90 Tage)"));

        // A KEEP BLOCKED date as the German window shows it.
        const QDateTime now =
            QDateTime::fromString(QStringLiteral("2026-12-17T12:00:00+01:00"), Qt::ISODate);
        const QDateTime earlier =
            QDateTime::fromString(QStringLiteral("2026-03-05T06:00:00+01:00"), Qt::ISODate);
        QCOMPARE(log_time_text(earlier, now, QLocale()), QStringLiteral("5. März 06:00"));
        QCOMPARE(log_time_text(now.addSecs(-3600), now, QLocale()), QStringLiteral("heute 11:00"));

        // System Settings as the German Mac names it.
        QCOMPARE(software_update_pane_name(), QStringLiteral("Softwareupdate"));
        QCOMPARE(privacy_security_pane_name(), QStringLiteral("Datenschutz & Sicherheit"));
        QCOMPARE(system_settings_name(), QStringLiteral("Systemeinstellungen"));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
