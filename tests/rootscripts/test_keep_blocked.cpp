#include "keep_blocked.h"
#include "root_sentences.h"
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
            QVariant(
                QVariantList{QStringLiteral("ProgramArguments"),
                             QVariantList{KEEP_BLOCKED_SCRIPT, QStringLiteral("keep-blocked")}}),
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

    // Whatever starts it, every verb's first commands fix the search path,
    // the mode of what it makes and the working folder, and nothing in the
    // file leans on a home folder.
    void the_file_trusts_nothing_it_is_handed() {
        const QString file = root_file_text();
        const qsizetype main = file.indexOf(QStringLiteral("\nstillwick_main() {"));
        QVERIFY(main > 0);
        QStringList commands;
        for (const QString &line : file.mid(main).split(u'\n').mid(2, 4))
            commands << line.trimmed();
        QCOMPARE(commands, QStringList({QStringLiteral("PATH=/usr/bin:/bin:/usr/sbin:/sbin"),
                                        QStringLiteral("export PATH"), QStringLiteral("umask 022"),
                                        QStringLiteral("cd / || exit 1")}));
        for (const QString &line : file.split(u'\n')) {
            if (!line.trimmed().startsWith(u'#'))
                QVERIFY2(!line.contains(QStringLiteral("$HOME")) && !line.contains(u'~'),
                         qPrintable(line));
        }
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
