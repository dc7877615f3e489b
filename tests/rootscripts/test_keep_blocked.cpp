#include "keep_blocked.h"
#include "scripts.h"
#include "system_paths.h"

#include <QTest>
#include <QVariant>
#include <QXmlStreamReader>

using namespace stillwick;

namespace {

// Reads the value whose start element the reader stands on: the few
// property-list types a launchd job uses. Anything else is an error.
QVariant plist_value(QXmlStreamReader &xml) {
    const QStringView name = xml.name();
    if (name == u"string")
        return xml.readElementText();
    if (name == u"integer")
        return xml.readElementText().toInt();
    if (name == u"true" || name == u"false") {
        const bool value = name == u"true";
        xml.skipCurrentElement();
        return value;
    }
    if (name == u"array") {
        QVariantList items;
        while (xml.readNextStartElement())
            items << plist_value(xml);
        return items;
    }
    if (name == u"dict") {
        // Keys in file order, for the check that nothing else is in there.
        QVariantList pairs;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"key") {
                xml.raiseError(QStringLiteral("a value without its key"));
                return {};
            }
            const QString key = xml.readElementText();
            if (!xml.readNextStartElement()) {
                xml.raiseError(QStringLiteral("a key without its value"));
                return {};
            }
            pairs << QVariant(QVariantList{key, plist_value(xml)});
        }
        return pairs;
    }
    xml.raiseError(QStringLiteral("unexpected element ") + name.toString());
    return {};
}

const QString SCRIPT_END = QStringLiteral("STILLWICK_KEEP_BLOCKED_SCRIPT");
const QString PLIST_END = QStringLiteral("STILLWICK_KEEP_BLOCKED_PLIST");

} // namespace

class TestKeepBlocked : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void the_job_is_what_launchd_needs_and_nothing_else() {
        const QString text = build_keep_blocked_plist();
        QVERIFY(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")));
        QVERIFY(text.endsWith(QStringLiteral("</plist>\n")));
        QXmlStreamReader xml(text);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), u"plist");
        QVERIFY(xml.readNextStartElement());
        const QVariant job = plist_value(xml);
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(!xml.readNextStartElement());

        auto hour = [](int h) {
            return QVariant(QVariantList{QVariant(QVariantList{QStringLiteral("Hour"), h}),
                                         QVariant(QVariantList{QStringLiteral("Minute"), 0})});
        };
        const QVariantList expected = {
            QVariant(QVariantList{QStringLiteral("Label"), KEEP_BLOCKED_LABEL}),
            QVariant(QVariantList{QStringLiteral("Program"), KEEP_BLOCKED_SCRIPT}),
            QVariant(QVariantList{QStringLiteral("RunAtLoad"), true}),
            QVariant(QVariantList{QStringLiteral("StartCalendarInterval"),
                                  QVariantList{hour(0), hour(6), hour(12), hour(18)}}),
            QVariant(QVariantList{QStringLiteral("AssociatedBundleIdentifiers"),
                                  QVariantList{APP_BUNDLE_ID}}),
        };
        QCOMPARE(job.toList(), expected);
        QCOMPARE(KEEP_BLOCKED_PLIST, QStringLiteral("/Library/LaunchDaemons/") +
                                         KEEP_BLOCKED_LABEL + QStringLiteral(".plist"));
    }

    // The guard holds exactly what the block writes: a value that differs
    // would make every run report a drift and write it back.
    void the_guard_holds_what_block_writes() {
        const QStringList block =
            build_block_script(QStringLiteral("2025-03-03 09:07:05"), 501, false).split(u'\n');
        QStringList written;
        for (const QString &line : block) {
            if (line.startsWith(QStringLiteral(
                    "defaults write /Library/Preferences/com.apple.SoftwareUpdate ")))
                written << line.section(u' ', 3, 3);
        }
        QStringList held;
        const QString guard = build_keep_blocked_script();
        for (const BlockedSetting &setting : guarded_settings()) {
            held << setting.key;
            QVERIFY2(
                block.contains(
                    QStringLiteral("defaults write /Library/Preferences/com.apple.SoftwareUpdate "
                                   "%1 %2 %3")
                        .arg(setting.key, setting.type, setting.value)),
                qPrintable(setting.key));
            QVERIFY2(guard.contains(
                         QStringLiteral("\nhold %1 %2 %3 %4\n")
                             .arg(setting.key, setting.type, setting.value, setting.reads_as)),
                     qPrintable(setting.key));
        }
        // Every setting the block writes but the catalog address, which the
        // guard leaves alone.
        written.removeAll(QStringLiteral("CatalogURL"));
        QCOMPARE(held, written);
        QVERIFY(!guard.contains(QStringLiteral("CatalogURL")));
    }

    void the_guard_trusts_nothing_it_is_handed() {
        const QString guard = build_keep_blocked_script();
        QVERIFY(guard.startsWith(QStringLiteral("#!/bin/sh\n")));
        QVERIFY(guard.endsWith(u'\n'));
        // Its first commands fix the search path and the working folder.
        QStringList commands;
        for (const QString &line : guard.split(u'\n')) {
            if (!line.isEmpty() && !line.startsWith(u'#'))
                commands << line;
        }
        QCOMPARE(commands.mid(0, 4),
                 QStringList({QStringLiteral("PATH=/usr/bin:/bin:/usr/sbin:/sbin"),
                              QStringLiteral("export PATH"), QStringLiteral("umask 022"),
                              QStringLiteral("cd / || exit 1")}));
        QVERIFY(!guard.contains(QStringLiteral("$HOME")));
        QVERIFY(!guard.contains(u'~'));
    }

    // The texts travel inside here-documents and single quotes: a line
    // equal to an end word, or a quote in a sentence, would cut them short.
    void texts_survive_their_quoting() {
        for (const QString &text : {build_keep_blocked_script(), build_keep_blocked_plist()}) {
            const QStringList lines = text.split(u'\n');
            QVERIFY(!lines.contains(SCRIPT_END));
            QVERIFY(!lines.contains(PLIST_END));
        }
        for (const QString &sentence :
             {keep_blocked_install_failure_sentence(), keep_blocked_removal_failure_sentence()}) {
            QVERIFY(!sentence.contains(u'\''));
            QVERIFY(!sentence.contains(u'\n'));
        }
        const QString install = build_keep_blocked_install_lines().join(u'\n');
        QVERIFY(install.contains(u'\n' + build_keep_blocked_script() + SCRIPT_END + u'\n'));
        QVERIFY(install.contains(u'\n' + build_keep_blocked_plist() + PLIST_END + u'\n'));
    }

    void the_removal_sentence_says_how_to_remove_it_by_hand() {
        const QString sentence = keep_blocked_removal_failure_sentence();
        QVERIFY(sentence.contains(QStringLiteral("sudo launchctl bootout system/") +
                                  KEEP_BLOCKED_LABEL));
        QVERIFY(sentence.contains(KEEP_BLOCKED_PLIST));
        QVERIFY(sentence.contains(KEEP_BLOCKED_SCRIPT));
    }
};

QTEST_GUILESS_MAIN(TestKeepBlocked)
#include "test_keep_blocked.moc"
