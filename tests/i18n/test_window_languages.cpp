// The window in each language it speaks: every text fits its box, the
// buttons are named as sentences name them, the German window shows German
// (with Qt's own Yes), and the root file's sentences reach it by id.

#include "app_fixture.h"
#include "app_texts.h"
#include "dialogs.h"
#include "keep_blocked_row.h"
#include "main_window.h"
#include "outline_button.h"
#include "presentation.h"
#include "root_messages.h"
#include "root_sentences.h"
#include "scripts.h"
#include "status_look.h"
#include "system_paths.h"
#include "system_settings_names.h"
#include "theme.h"
#include "translations.h"
#include "window_texts.h"

#include <QGlyphRun>
#include <QMessageBox>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using namespace stillwick;
using namespace stillwick::testing;

namespace {

// Only one language at a time: what an earlier test installed goes first.
QString install_for(const QLocale &locale) {
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    return install_translators(*qApp, locale);
}

void use_language(const QString &language) {
    QCOMPARE(install_for(QLocale(language)), language);
}

// A caption keeps inside the focus ring, drawn 4 px within the outline,
// which is inset 2 px, with 2 px to spare on either side.
constexpr int CAPTION_MARGIN = 2 + 4 + 2;

// The faces that draw `text`: the one asked for and those the toolkit
// falls back to for characters it lacks.
QStringList faces_drawing(const QString &text, const QFont &font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QString face = run.rawFont().familyName();
        if (!faces.contains(face))
            faces << face;
    }
    return faces;
}

// True when every character of `text` has a glyph in some face that draws it.
bool has_glyphs(const QString &text, const QFont &font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (quint32 index : run.glyphIndexes()) {
            if (index == 0)
                return false;
        }
    }
    return true;
}

struct Measured {
    QStringList clipped;
    QStringList faces;
};

// Every label and button of `window` that shows, measured against the room
// it has; what does not fit, and the faces that drew the texts.
void measure(QWidget *window, Measured &out) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const auto note = [&](const QWidget *widget, const QString &text, const QFont &font,
                          int advance, int room) {
        for (const QString &face : faces_drawing(text, font)) {
            if (!out.faces.contains(face))
                out.faces << face;
        }
        if (advance > room)
            out.clipped << QStringLiteral("%1 \"%2\": %3 px in %4")
                               .arg(widget->objectName(), text)
                               .arg(advance)
                               .arg(room);
    };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        note(label, label->text(), label->font(), metrics.horizontalAdvance(label->text()),
             room.width());
        if (metrics.height() > room.height())
            out.clipped << QStringLiteral("%1 \"%2\": %3 px high in %4")
                               .arg(label->objectName(), label->text())
                               .arg(metrics.height())
                               .arg(room.height());
    }
    for (OutlineButton *button : window->findChildren<OutlineButton *>()) {
        if (!button->isVisibleTo(window))
            continue;
        note(button, button->caption(), button->font(),
             QFontMetrics(button->font()).horizontalAdvance(button->caption()),
             button->width() - 2 * CAPTION_MARGIN);
    }
}

// The fixture's clock, and guard states whose rows say the most.
const QDateTime NOW(QDate(2025, 1, 2), QTime(3, 4, 5));

QString last_year() {
    return NOW.addDays(-300).toOffsetFromUtc(NOW.offsetFromUtc()).toString(Qt::ISODate);
}

QList<KeepBlockedState> wordy_guard_states() {
    const auto state = [](std::optional<LogEntry> run, std::optional<LogEntry> problem) {
        KeepBlockedState guard;
        guard.installed = true;
        guard.last_run = std::move(run);
        guard.last_problem = std::move(problem);
        return guard;
    };
    const auto line = [](const char *event) {
        return LogEntry{last_year(), QStringLiteral("keep-blocked"), QLatin1String(event)};
    };
    return {
        state(line("checked: nothing drifted"), {}),
        state({}, {}),
        state({}, line("managed Mac: left alone")),
        state({}, line("hosts section damaged: left alone")),
        state({}, line("hosts file could not be changed")),
        state({}, line("could not set AutomaticallyInstallMacOSUpdates (was 1)")),
    };
}

QList<OtaStatus> every_verdict() {
    OtaStatus outdated = ota_status(true, false, 38);
    outdated.hosts_section = HostsSection::Outdated;
    OtaStatus dangling = ota_status(true, true);
    dangling.hosts_section = HostsSection::Dangling;
    OtaStatus held = ota_status(false, true, 0, QStringLiteral("enabled"), QStringLiteral("1"));
    held.majors_held = 90;
    return {ota_status(true, false),
            ota_status(true, true),
            outdated,
            dangling,
            ota_status(false, true, 0, QStringLiteral("enabled"), QStringLiteral("1")),
            held};
}

} // namespace

class TestWindowLanguages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // First, in English: the table of the root file's sentences is the root
    // file's own, id for id and word for word.
    void root_sentences_have_their_ids() {
        use_language(QStringLiteral("en"));
        QStringList in_file;
        static const QRegularExpression checked(QStringLiteral("\\$\\{(say_\\w+):\\?\\}"));
        for (const QRegularExpressionMatch &match : checked.globalMatch(root_file_text()))
            in_file << match.captured(1);
        QVERIFY(!in_file.isEmpty());
        // Every sentence the file says is one it checks it was given.
        static const QRegularExpression used(QStringLiteral("\\$(say_\\w+)"));
        for (const QRegularExpressionMatch &match : used.globalMatch(root_file_text()))
            QVERIFY2(in_file.contains(match.captured(1)), qPrintable(match.captured(1)));
        QStringList given;
        for (const RootSentence &sentence : root_sentences()) {
            given << sentence.id;
            QCOMPARE(root_sentence_text(sentence.id), sentence.text);
        }
        QStringList translated = translated_root_sentence_ids();
        in_file.sort();
        given.sort();
        translated.sort();
        QCOMPARE(given, in_file);
        QCOMPARE(translated, in_file);
    }

    void every_text_fits_data() {
        QTest::addColumn<QString>("language");
        for (const QString &language : shipped_languages())
            QTest::newRow(qPrintable(language)) << language;
    }

    // The window with the longest texts each of its states has: nothing is
    // cut, measured in the faces this machine has (which it names).
    void every_text_fits() {
        QFETCH(QString, language);
        use_language(language);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Measured measured;
        measure(&window, measured);

        // Sample texts for CJK faces: without one the measure means nothing.
        if (language == u"ja" || language == u"zh_CN") {
            if (!has_glyphs(system_info_heading(), theme_fonts().section))
                QSKIP("no font here draws this language's characters; Debian's fonts-noto-cjk "
                      "has them (scripts/install-deps.sh installs it)");
        }

        for (const MacInfo &info : {intel_t2_mac(), apple_silicon_mac()}) {
            for (const OtaStatus &ota : every_verdict()) {
                const WindowLook look = window_look(info, ota);
                window.show_look(look);
                window.show_majors_held(majors_held_row(ota), ota.majors_held.has_value());
                measure(&window, measured);
            }
        }
        OtaStatus held = ota_status(false, false);
        held.majors_held = 90;
        for (bool release : {false, true}) {
            window.show_majors_held(majors_held_row(held), release);
            measure(&window, measured);
        }
        for (const KeepBlockedState &guard : wordy_guard_states()) {
            window.show_keep_blocked(keep_blocked_row(guard, NOW, QLocale()));
            measure(&window, measured);
        }
        for (const QString &badge : {checking_badge(), loading_badge()}) {
            window.show_badge(badge, YELLOW, BADGE_BG_WAITING);
            measure(&window, measured);
        }
        for (const QString &status :
             {checking_status(), reading_status(), blocking_status(), unblocking_status(),
              diagnosing_status(), diagnosed_ok_status(), diagnosed_failed_status(),
              checking_management_status(), releasing_majors_status(),
              closing_after_change_status(), hold_majors_install_status(QStringLiteral("14.6")),
              hold_majors_install_status(QStringLiteral("15.1"))}) {
            window.show_status(busy_icon(), status, YELLOW);
            measure(&window, measured);
        }
        qInfo("%s measured with %s", qPrintable(language),
              qPrintable(measured.faces.join(QStringLiteral(", "))));

        // A picture to look at: the longest caption, a wordy guard row and the
        // longest status text.
        window.show_look(window_look(intel_t2_mac(), every_verdict().last()));
        window.show_majors_held(majors_held_row(held), true);
        window.show_keep_blocked(keep_blocked_row(wordy_guard_states().last(), NOW, QLocale()));
        window.show_status(busy_icon(), hold_majors_install_status(QStringLiteral("15.1")), YELLOW);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QDir().mkpath(QStringLiteral(STILLWICK_TEST_OUTPUT));
        QVERIFY(window.grab().save(QStringLiteral(STILLWICK_TEST_OUTPUT "/window-") + language +
                                   QStringLiteral(".png")));
        measured.clipped.removeDuplicates();
        QVERIFY2(measured.clipped.isEmpty(),
                 qPrintable(measured.clipped.join(QStringLiteral("\n"))));
    }

    void buttons_are_named_as_sentences_name_them_data() { every_text_fits_data(); }

    // "Block updates it", "click Block again": the caption says it too.
    void buttons_are_named_as_sentences_name_them() {
        QFETCH(QString, language);
        use_language(language);
        QVERIFY2(block_caption().contains(block_button_name(), Qt::CaseInsensitive),
                 qPrintable(block_caption() + QStringLiteral(" / ") + block_button_name()));
        QVERIFY2(unblock_caption().contains(unblock_button_name(), Qt::CaseInsensitive),
                 qPrintable(unblock_caption() + QStringLiteral(" / ") + unblock_button_name()));
    }

    void the_profile_pane_follows_the_version_data() { every_text_fits_data(); }

    // Where to remove a profile by hand: General › Device Management from
    // macOS 15, Privacy & Security › Profiles on 13 and 14, as the status bar
    // says after the hold; the root file says which, the window translates.
    void the_profile_pane_follows_the_version() {
        QFETCH(QString, language);
        use_language(language);
        const QString from_15 = root_sentence_text(QStringLiteral("say_hold_not_removed"));
        const QString before_15 =
            root_sentence_text(QStringLiteral("say_hold_not_removed_before_15"));
        for (const QString &name : {general_pane_name(), device_management_pane_name()})
            QVERIFY2(from_15.contains(name), qPrintable(from_15 + QStringLiteral(" / ") + name));
        for (const QString &name : {privacy_security_pane_name(), profiles_pane_name()})
            QVERIFY2(before_15.contains(name),
                     qPrintable(before_15 + QStringLiteral(" / ") + name));
        QVERIFY2(!before_15.contains(device_management_pane_name()), qPrintable(before_15));
        QVERIFY2(hold_majors_install_status(QStringLiteral("14.5")).contains(profiles_pane_name()),
                 qPrintable(hold_majors_install_status(QStringLiteral("14.5"))));
    }

    void spanish_follows_the_region_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("settings");
        const QString latin_america = QStringLiteral("Configuraci\u00f3n del Sistema");
        QTest::newRow("Mexico") << "es_MX"
                                << "es_419" << latin_america;
        QTest::newRow("Argentina") << "es_AR"
                                   << "es_419" << latin_america;
        QTest::newRow("Spain") << "es_ES"
                               << "es" << QStringLiteral("Ajustes del Sistema");
    }

    // A Mac set to Spanish of Mexico or Argentina gets Latin America's
    // names, one set to Spain's gets Spain's; Qt's Yes is Spanish in both.
    void spanish_follows_the_region() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(install_for(QLocale(locale)), language);
        QTEST(system_settings_name(), "settings");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&S\u00ed"));
        QCOMPARE(QLocale().territory(), QLocale(locale).territory());
    }

    // The window in German, offscreen: row names, a button, Qt's own Yes,
    // a KEEP BLOCKED date, and a root file sentence in an Error box.
    void the_german_window() {
        use_language(QStringLiteral("de"));
        AppFixture fixture;
        fixture.system->set_info(intel_t2_mac());
        OtaStatus ota = ota_status(true, false);
        ota.keep_blocked.installed = true;
        ota.keep_blocked.last_run =
            LogEntry{QDateTime(QDate(2024, 11, 12), QTime(6, 0))
                         .toOffsetFromUtc(NOW.offsetFromUtc())
                         .toString(Qt::ISODate),
                     QStringLiteral("keep-blocked"), QStringLiteral("checked: nothing drifted")};
        fixture.system->set_ota(ota);
        fixture.start();
        QTRY_COMPARE(fixture.button("btn_block")->look(), OutlineButton::Look::Normal);

        QCOMPARE(fixture.label("name:MODEL")->text(), QStringLiteral("MODELL"));
        QCOMPARE(fixture.label("name:SERIAL")->text(), QStringLiteral("SERIENNR."));
        QCOMPARE(fixture.button("btn_block")->caption(), QStringLiteral("OTA blockieren"));
        QCOMPARE(fixture.button("btn_refresh")->caption(), QStringLiteral("Systeminfo lesen"));
        QCOMPARE(fixture.value(QStringLiteral("HOSTS"))->text(),
                 QStringLiteral("Blockiert (32 Domains)"));
        QCOMPARE(fixture.value(KEEP_BLOCKED_ROW)->text(),
                 QStringLiteral("Ein \u00b7 gepr\u00fcft 12. Nov. 2024"));

        // A real box: its own Yes comes from Qt's German catalogue.
        QWidget owner;
        owner.show();
        MessageBoxDialogs dialogs(&owner);
        QString yes;
        QString text;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            yes = box->button(QMessageBox::Yes)->text();
            // The question below the short message, as a Mac alert has it.
            text = box->informativeText();
            box->button(QMessageBox::No)->click();
        });
        QVERIFY(!dialogs.question(block_question_title(), block_question_text()));
        QCOMPARE(yes, QStringLiteral("&Ja"));
        QVERIFY2(text.startsWith(QStringLiteral("Dies wird:\n\n\u2022 32 Apple-OTA-Domains")),
                 qPrintable(text));

        // A sentence of the root file, as osascript frames it, comes in
        // German; a line the window does not know comes as it was.
        QCOMPARE(
            script_failure_text(QStringLiteral("0:42: execution error: ") +
                                run_lock_failure_sentence() +
                                QStringLiteral(" (1)\nsomething else went wrong")),
            QStringLiteral("Fehlgeschlagen:\n\n0:42: execution error: Die Sperre, die L\u00e4ufe "
                           "voneinander trennt, lie\u00df sich in ") +
                RUN_LOCK_DIR +
                QStringLiteral(" nicht anlegen, daher wurde nichts ge\u00e4ndert. (1)\n"
                               "something else went wrong"));
        QCOMPARE(
            with_settings_record_note(unblock_success_text(), settings_record_damaged_sentence()),
            unblock_success_text() + QStringLiteral("\n\n") +
                root_sentence_text(QStringLiteral("say_record_damaged")));
        QVERIFY(root_sentence_text(QStringLiteral("say_record_damaged"))
                    .contains(QStringLiteral("Systemeinstellungen unter Softwareupdate")));
        // Every note of a block that succeeded, as osascript joins its lines.
        QCOMPARE(
            with_settings_record_note(block_success_text(), settings_record_set_aside_sentence() +
                                                                QStringLiteral("\r") +
                                                                settings_not_recorded_sentence() +
                                                                QStringLiteral("\rDONE")),
            block_success_text() + QStringLiteral("\n\n") +
                root_sentence_text(QStringLiteral("say_record_set_aside")) +
                QStringLiteral("\n\n") + root_sentence_text(QStringLiteral("say_not_recorded")));
    }
};

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    TestWindowLanguages test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_languages.moc"
