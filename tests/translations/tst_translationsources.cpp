// The shipped translation sources against the code: lupdate run over src/ and forms/ into copies
// of the .ts files finds no new text and no text gone, and every shipped entry holds a finished
// translation of its own, not a copy of the English text.
//
// To mend a failure: cmake --build build --target quorin_lupdate, then
// scripts/ts-missing.py --export todo.json, fill in the translations and
// scripts/ts-missing.py --apply todo.json.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QString kSourceDir = QStringLiteral(QUORIN_SOURCE_DIR);
const QStringList kShippedCodes = { "de", "fr", "it", "es", "pt", "ro", "ja", "ko", "zh_CN" };

// Texts written the same in every language: protocol and algorithm names, numbers, addresses,
// the program's name, and form placeholders that the code replaces before they are shown.
const QSet<QString> kSameEverywhere = { "1", "115200", "57600", "38400", "19200", "9600",
    "192.168.0.5", "...", "AES", "DES", "DHCP", "DNS", "ID", "IP", "IPv4", "IPv6", "MAC", "MD5",
    "OK", "SHA", "SHA224", "SHA256", "SHA384", "SHA512", "SNMP", "UID", "authNoPriv", "authPriv",
    "noAuthNoPriv", "quorin", "TextLabel", "className", "settype", "DIO", "AIO", "*", "0", "6104" };

// Words that one language writes as English does.
const QMap<QString, QSet<QString>> kSameInLanguage = {
    { "de", { "Dialog", "Gateway", "Information", "Name", "Port", "System", "Version" } },
    { "fr",
        { "Continent", "Information", "Modules", "Port", "Scripts", "Type", "Type %1, %2",
            "Version" } },
    { "it", { "Gateway", "No", "Password" } },
    { "es", { "Error", "No", "Scripts" } },
    { "pt", { "Gateway", "Login", "Scripts" } },
    { "ro", { "Continent", "Dialog", "Gateway", "Port" } },
};

struct TsEntry
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "", "unfinished", "vanished" or "obsolete"
};

QString tsPath(const QString& dir, const QString& code)
{
    return dir + QStringLiteral("/quorin_") + code + QStringLiteral(".ts");
}

// <byte value="xd"/> inside a text stands for a control character; keep it in the text.
QString readText(QXmlStreamReader& xml)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            const QString v = xml.attributes().value("value").toString();
            bool ok = false;
            const uint c
                = v.startsWith(QLatin1Char('x')) ? v.mid(1).toUInt(&ok, 16) : v.toUInt(&ok);
            if (ok)
                text += QChar(c);
        } else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

QList<TsEntry> readTs(const QString& path, QString* error)
{
    QList<TsEntry> entries;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + f.errorString();
        return entries;
    }
    QXmlStreamReader xml(&f);
    QString context;
    TsEntry e;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() && !xml.isEndElement())
            continue;
        const auto name = xml.name();
        if (xml.isEndElement()) {
            if (name == QLatin1String("message")) {
                e.context = context;
                entries << e;
            }
            continue;
        }
        if (name == QLatin1String("message"))
            e = TsEntry();
        else if (name == QLatin1String("name"))
            context = readText(xml);
        else if (name == QLatin1String("source"))
            e.source = readText(xml);
        else if (name == QLatin1String("comment"))
            e.comment = readText(xml);
        else if (name == QLatin1String("translation")) {
            e.type = xml.attributes().value("type").toString();
            e.translation = readText(xml);
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return entries;
}

QString findLupdate()
{
    const QString qtBin = QLibraryInfo::path(QLibraryInfo::BinariesPath);
    for (const QString& dir : { qtBin, QStringLiteral("/usr/lib/qt6/bin") }) {
        const QString path = dir + QStringLiteral("/lupdate");
        if (QFileInfo(path).isExecutable())
            return path;
    }
    return QStandardPaths::findExecutable(QStringLiteral("lupdate"));
}

QString quoted(const TsEntry& e)
{
    QString s = e.source;
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    s.replace(QLatin1Char('"'), QLatin1String("\\\""));
    QString line = QLatin1Char('"') + s + QLatin1Char('"');
    if (!e.comment.isEmpty())
        line += QStringLiteral(" (comment: ") + e.comment + QLatin1Char(')');
    return line;
}

// One block per context, one line per text, with the languages when not all of them.
QString listByContext(
    const QMap<QString, QMap<QString, QStringList>>& texts, bool withLanguages = true)
{
    QString out;
    for (auto c = texts.cbegin(); c != texts.cend(); ++c) {
        out += QStringLiteral("\n  [") + c.key() + QLatin1Char(']');
        for (auto t = c->cbegin(); t != c->cend(); ++t) {
            out += QStringLiteral("\n    ") + t.key();
            if (withLanguages && t->size() != kShippedCodes.size())
                out += QStringLiteral("   <") + t->join(QLatin1Char(' ')) + QLatin1Char('>');
        }
    }
    return out;
}

// printf-style conversions, for the texts the code uses as a format.
QStringList printfConversions(const QString& s)
{
    static const QRegularExpression conv(
        QStringLiteral("%[-+#0]*\\d*(?:\\.\\d+)?(?:hh|h|ll|l|z)?[diouxXsc]"));
    QStringList l;
    for (auto it = conv.globalMatch(s); it.hasNext();)
        l << it.next().captured();
    return l;
}

} // namespace

class TestTranslationSources : public QObject
{
    Q_OBJECT
private:
    QMap<QString, QList<TsEntry>> shipped; // by language code
    QMap<QString, QList<TsEntry>> updated; // the same after lupdate over the sources
    QString lupdateSkip;

    const QString kHowTo = QStringLiteral(
        "\nRefresh with `cmake --build build --target quorin_lupdate` and translate the list of "
        "`scripts/ts-missing.py`.");

private slots:
    void initTestCase()
    {
        QString error;
        for (const QString& code : kShippedCodes) {
            shipped[code] = readTs(tsPath(kSourceDir + "/resources/translations", code), &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }

        const QString lupdate = findLupdate();
        if (lupdate.isEmpty()) {
            lupdateSkip = QStringLiteral("lupdate not found (package qt6-l10n-tools)");
            return;
        }
        QTemporaryDir store;
        QVERIFY(store.isValid());
        QStringList args
            = { QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                  QStringLiteral("src"), QStringLiteral("forms"), QStringLiteral("-ts") };
        for (const QString& code : kShippedCodes) {
            const QString copy = tsPath(store.path(), code);
            QVERIFY(QFile::copy(tsPath(kSourceDir + "/resources/translations", code), copy));
            args << copy;
        }
        // Without -no-obsolete, so that texts gone from the code stay as vanished entries.
        QProcess p;
        p.setWorkingDirectory(kSourceDir);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(lupdate, args);
        QVERIFY2(p.waitForFinished(120000), "lupdate did not finish");
        QVERIFY2(
            p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAll().constData());
        for (const QString& code : kShippedCodes) {
            updated[code] = readTs(tsPath(store.path(), code), &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
    }

    void noSourceTextMissingFromTheFiles()
    {
        if (!lupdateSkip.isEmpty())
            QSKIP(qPrintable(lupdateSkip));
        QMap<QString, QMap<QString, QStringList>> missing;
        int count = 0;
        for (const QString& code : kShippedCodes) {
            QSet<QString> known;
            for (const TsEntry& e : shipped[code])
                known.insert(e.context + QChar(0) + e.source + QChar(0) + e.comment);
            for (const TsEntry& e : updated[code]) {
                if (known.contains(e.context + QChar(0) + e.source + QChar(0) + e.comment))
                    continue;
                QStringList& langs = missing[e.context][quoted(e)];
                count += langs.isEmpty();
                langs << code;
            }
        }
        QVERIFY2(missing.isEmpty(),
            qPrintable(
                QStringLiteral("%1 source text(s) of the code are not in the .ts files:").arg(count)
                + listByContext(missing) + kHowTo));
    }

    void noShippedTextGoneFromTheCode()
    {
        if (!lupdateSkip.isEmpty())
            QSKIP(qPrintable(lupdateSkip));
        QMap<QString, QMap<QString, QStringList>> gone;
        int count = 0;
        for (const QString& code : kShippedCodes)
            for (const TsEntry& e : updated[code])
                if (e.type == QLatin1String("vanished") || e.type == QLatin1String("obsolete")) {
                    QStringList& langs = gone[e.context][quoted(e)];
                    count += langs.isEmpty();
                    langs << code;
                }
        QVERIFY2(gone.isEmpty(),
            qPrintable(
                QStringLiteral("%1 text(s) in the .ts files are no longer in the code:").arg(count)
                + listByContext(gone) + kHowTo));
    }

    void everyEntryIsTranslated_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : kShippedCodes)
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyEntryIsTranslated()
    {
        QFETCH(QString, code);
        const QSet<QString> same = kSameEverywhere + kSameInLanguage.value(code);
        QMap<QString, QMap<QString, QStringList>> unfinished, obsolete, copied;
        for (const TsEntry& e : shipped[code]) {
            if (e.type == QLatin1String("vanished") || e.type == QLatin1String("obsolete"))
                obsolete[e.context][quoted(e)] << code;
            else if (!e.type.isEmpty() || e.translation.isEmpty())
                unfinished[e.context][quoted(e)] << code;
            else if (e.translation == e.source && !same.contains(e.source))
                copied[e.context][quoted(e)] << code;
        }
        QString report;
        if (!unfinished.isEmpty())
            report += QStringLiteral("\nUnfinished or empty:") + listByContext(unfinished, false);
        if (!obsolete.isEmpty())
            report += QStringLiteral("\nKept as obsolete:") + listByContext(obsolete, false);
        if (!copied.isEmpty())
            report += QStringLiteral("\nTranslation is the English source (translate it, or add "
                                     "a word written the same to the lists of this test):")
                + listByContext(copied, false);
        QVERIFY2(report.isEmpty(), qPrintable(code + QLatin1Char(':') + report + kHowTo));
    }

    // A translation of a printf-style format keeps its conversions in order, since the code
    // fills them with its arguments as they come; and no other text gains one.
    void printfFormatsKeepTheirConversions()
    {
        QStringList wrong;
        int formats = 0;
        for (const QString& code : kShippedCodes)
            for (const TsEntry& e : shipped[code]) {
                const QStringList conv = printfConversions(e.source);
                const QStringList translated = printfConversions(e.translation);
                if (conv.isEmpty() && translated.isEmpty())
                    continue;
                formats += !conv.isEmpty();
                if (translated != conv)
                    wrong << code + QStringLiteral(": ") + e.context + QStringLiteral(": ")
                            + quoted(e) + QStringLiteral(" -> ") + e.translation;
            }
        QVERIFY(formats > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTranslationSources)
#include "tst_translationsources.moc"
