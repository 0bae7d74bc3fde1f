// The session dialog's maintenance operations against the simulated device on loopback: SNMP v3
// users, the e-mail test's stream, certificate and password renewal, firmware upload and the
// online update, checked against what the device kept, and the log at its frame level.
#include "DevsimSession.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/Logging.h"
#include "core/Wait.h"
#include "core/WaitForm.h"
#include "editors/VEKEmailTest.h"
#include "editors/VekSnmpV3UserMng.h"
#include "session/DevNetConfig.h"
#include "session/SessionMaint.h"
#include "ui_DevNetConfig.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

namespace {

// Builds a path from a name alone, so rows can also pass names such as none.pem whose file is
// expected to be absent and then look for the same path in the error text.
QString pki(const QString& name)
{
    return DevsimSession::pki(name);
}

// An unreadable file gives an empty array, just as an empty file does. The renewal tests use the
// result for the length of the server key and for samples of its bytes.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Wraps a test's maintenance settings and its scripted replies into one device description with a
// single category, so that tests state only what they change. Either part may be empty, which
// leaves the device to answer in its ordinary way.
QJsonObject description(const QJsonObject& maint, const QJsonArray& replies)
{
    return DevsimSession::description(
        { { "categories", 1 }, { "maint", maint }, { "replies", replies } });
}

// One piece of the e-mail test's result stream. In the rows below a result of 1 in the last piece
// means the mail went out and 2 means it did not; a non-zero last ends the stream, and a non-zero
// code reports an error instead of text.
QJsonObject piece(int result, int last, const char* text, int code = 0)
{
    return { { "result", result }, { "last", last }, { "text", text }, { "code", code } };
}

// A 164-byte SNMP v3 user record: name, two passwords, four option bytes.
QByteArray snmpRecord(const QByteArray& name, const QByteArray& auth, const QByteArray& priv)
{
    // The record starts as zeros, so unused bytes of a field stay zero. The name begins at 0, the
    // passwords at 32 and 96 and the options at 160: 32 + 64 + 64 + 4 = 164. Each replace swaps as
    // many bytes as it inserts, so the length stays 164 as long as a value fits its field.
    QByteArray r(164, '\0');
    r.replace(0, name.size(), name);
    r.replace(32, auth.size(), auth);
    r.replace(96, priv.size(), priv);
    r[160] = 3;
    r[161] = 1;
    r[162] = 1;
    r[163] = 2;
    return r;
}

// Frames written to the log while it lives, at level 3.
struct LogCapture
{
    // The temporary file supplies the name and the handle for reading back, while the log writes
    // through a second, separate handle. The read position therefore stays at the start of the
    // file until finish() reads it.
    QTemporaryFile file;
    FILE* stream = nullptr;
    // The frame level is raised last, after the stream is in place, so the first frame logged
    // already lands in the file. If either open fails, stream stays null and neither the log's
    // target nor its level has been touched.
    bool open()
    {
        if (!file.open())
            return false;
        stream = fopen(file.fileName().toLocal8Bit().constData(), "w");
        if (!stream)
            return false;
        setDiagnosticStream(stream);
        appConfig().debugLevel = 3;
        return true;
    }
    // Ends the capture and returns all that was logged. The log is turned down and pointed back to
    // stdout before the stream is closed, so nothing can be written to a closed stream; fclose
    // also flushes the buffered frames, which readAll would otherwise miss.
    QByteArray finish()
    {
        appConfig().debugLevel = 0;
        setDiagnosticStream(stdout);
        if (stream)
            fclose(stream);
        // Marks the capture as ended, so the destructor does not close the same stream again.
        stream = nullptr;
        return file.readAll();
    }
    // A failed QVERIFY returns from the test at once. The destructor then puts the log back to
    // stdout and level 0, so the following tests do not write to a stream whose file is gone.
    ~LogCapture()
    {
        if (stream)
            finish();
    }
};

} // namespace

// Tests of the dialog's maintenance operations, all run on one object. A test starts the device
// and the dialog with up(), scripts the user's answers in rec, runs an operation, and then
// compares the prompts, the entry and the device's own record of what it received. Qt Test calls
// init() and cleanup() around each test and each data row, so the device, dialog, entry and
// recorder are not carried over; only the temporary directory is.
class TestMaintDevsim : public QObject
{
    Q_OBJECT
private:
    DevsimSession sim;
    std::unique_ptr<PromptRecorder> rec;
    // The dialog works on this very entry and changes its password and certificate flags. It is
    // declared before dlg so that it outlives the dialog when the members are destroyed.
    DeviceEntry entry;
    std::unique_ptr<DevNetConfig> dlg;
    QTemporaryDir dir;

    // Starts the device with its maintenance description and connects the dialog to it.
    bool up(const QJsonObject& maint = {}, const QJsonArray& replies = {})
    {
        // The dialog is connected only if the device started, and dlg is not to be used before
        // this has returned true. That is why the tests check the result with QVERIFY2, which
        // leaves the test on failure and prints sim.lastError.
        return sim.startOnLoopback(description(maint, replies)) && sim.connectDialog(dlg, entry);
    }
    QJsonObject tls() const { return sim.tls(); }
    // The device's maintenance state once it has taken `requests` requests in all.
    QJsonObject maintAfter(int requests)
    {
        // The number counts from the start of the device, not from the previous call: after two
        // additions and one clear a test asks first for 2, then for 3. Waiting is needed because
        // the tool can be done before the device's state shows the request.
        return sim
            .tlsWhen([requests](const QJsonObject& t) {
                // At least as many is enough here, so this does not show that nothing more was
                // sent. Tests that need the exact number compare requestsSent() as well.
                return t.value("requests").toArray().size() >= requests;
            })
            .value("maint")
            .toObject();
    }
    int requestCount() const { return tls().value("requests").toArray().size(); }
    // Every request the tool sent so far, without a fixed wait: counted behind a probe while the
    // session is up, or once the device has seen the connection end (after all that came before
    // it). Ends a test: the probe is a request too.
    int requestsSent()
    {
        if (dlg->transport->isConnected())
            return int(sim.requestsSentBefore(dlg->transport).size());
        return sim.tlsWhen([](const QJsonObject& t) { return t.value("open").toInt() == 0; })
            .value("requests")
            .toArray()
            .size();
    }
    // Gives the info part, as lower-case hex, of the requests of one class. It reads the state as
    // it is now and does not wait, so callers first wait with maintAfter() or, as the quit test
    // does, ask again until the request shows up.
    QStringList requestInfos(char cls) const
    {
        QStringList out;
        for (const QJsonValue r : tls().value("requests").toArray())
            if (r.toObject().value("class").toString() == QLatin1String(QByteArray(1, cls)))
                out << r.toObject().value("info").toString();
        return out;
    }
    // Returns a null string if the file cannot be opened or is not taken in full. The QFile closes
    // on return, so its buffer has been written out before the caller hands the path to the
    // dialog. An older file of the same name, perhaps from an earlier row, is truncated.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }
    // Drops the result of the wait on purpose: callers check isConnected() themselves afterwards,
    // so a session that stays up fails in the test's own line.
    void waitUntilDown()
    {
        waitUntil([this] { return !dlg->transport->isConnected(); }, DevsimSession::settleMs);
    }

private slots:
    void init()
    {
        resetProcessState();
        DevsimSession::useTestCertificates();
        // The entry is on the previous set, which the device here also takes.
        appConfig().oldCaPath = pki("ca.pem").toUtf8();
        appConfig().oldCliCertPath = pki("client.pem").toUtf8();
        appConfig().oldCliKeyPath = pki("client.key").toUtf8();
        appConfig().oldSvrCertPath = pki("svrcert.pem").toUtf8();
        rec = std::make_unique<PromptRecorder>();
        entry = DeviceEntry();
        entry.ipv4 = QStringLiteral("127.0.0.1");
        entry.password = "secret";
        // These flags tell the dialog which certificate set the device is on. A completed renewal
        // turns them into 1 and 0; the failure tests check that they stay at 0 and 1.
        entry.sameWithCurrent = 0;
        entry.sameWithPrev = 1;
    }
    // Runs after failed tests too. The dialog goes first, while the device and the recorder still
    // exist, so its closing has a live peer and any box it raised would still be recorded. The
    // time scale belongs to the whole process, so a test that shortened it must not pass that on
    // to the next one.
    void cleanup()
    {
        dlg.reset();
        sim.stop();
        rec.reset();
        Timeouts::setScalePercent(100);
    }

    // SNMP v3 users

    void snmpUsersKept()
    {
        QVERIFY2(up(), qPrintable(sim.lastError));
        LogCapture log;
        QVERIFY(log.open());
        const QByteArray a = snmpRecord("alpha", "authsecret1", "privsecret1");
        const QByteArray b = snmpRecord("beta", "authsecret2", "privsecret2");
        QString error;
        QVERIFY(dlg->addSnmpV3User(a, error));
        QVERIFY(dlg->addSnmpV3User(b, error));
        QVERIFY(error.isEmpty());
        // The user's passwords do not stay behind in the transport's encode buffer.
        QVERIFY(dlg->transport->sendBufferWiped());
        // Both additions are awaited, so the list must hold the two records in the order they were
        // sent, byte for byte in hex.
        QJsonObject m = maintAfter(2);
        QCOMPARE(m.value("snmpUsers").toArray(),
            QJsonArray({ QString::fromLatin1(a.toHex()), QString::fromLatin1(b.toHex()) }));
        QVERIFY(dlg->clearSnmpV3Users(error));
        m = maintAfter(3);
        QVERIFY(m.value("snmpUsers").toArray().isEmpty());
        // The capture is ended before the search, because the last frames may still sit in the
        // stream's buffer until it is closed.
        const QByteArray frames = log.finish();
        QVERIFY(frames.contains("~01000059E00202FD38"));
        // Additions are logged by their head alone: no record, no password.
        QVERIFY(frames.contains("~01000059114A..."));
        // A leaked password could show up as hex in either case or as plain bytes, so all three
        // forms are searched for.
        for (const QByteArray& secret : { QByteArray("authsecret1"), QByteArray("privsecret2") }) {
            QVERIFY(!frames.contains(secret.toHex().toUpper()));
            QVERIFY(!frames.contains(secret.toHex()));
            QVERIFY(!frames.contains(secret));
        }
        QVERIFY(!frames.contains(QByteArray("alpha").toHex().toUpper()));
    }

    // The frames as the protocol writes them, caught before the socket; the clear is answered
    // by the protocol's literal reply.
    void literalFrames()
    {
        QVERIFY2(up(), qPrintable(sim.lastError));
        QList<QByteArray> frames;
        // The sink receives the frames in place of the socket, so the device sees none of them and
        // answers none. Only the clear, recognised by its first characters, gets a reply. A timer
        // of 0 ms delivers it once the event loop runs again, that is, when the send has returned
        // and the wait for the reply has begun.
        dlg->transport->setFrameSink([this, &frames](const QByteArray& f) {
            frames << f;
            if (f.startsWith("~01000059"))
                QTimer::singleShot(
                    0, dlg.get(), [this] { dlg->transport->feedBytes("~010059000000FDB1\r"); });
        });
        QString error;
        QVERIFY2(dlg->clearSnmpV3Users(error), qPrintable(error));
        // Shortened only after the clear, which had its full time. The password frame is left
        // unanswered, so its wait must run out and would otherwise cost the test the whole limit.
        Timeouts::setScalePercent(5);
        appConfig().password = "abc";
        rec->buttonAnswers = { QMessageBox::Yes };
        dlg->UpdatePassword();
        // The sink writes to the local list, so it is taken out before the list goes out of scope.
        dlg->transport->setFrameSink(nullptr);
        QCOMPARE(frames,
            QList<QByteArray>(
                { "~01000059E00202FD38\r", "~01000053D012010400000006616263FA1D\r" }));
        // The first text is the confirmation question, which mid(1) skips. What is left must be
        // the time-out message alone, and without a reply the entry keeps its old password.
        QCOMPARE(rec->texts().mid(1), QStringList { "Change password no return." });
        QCOMPARE(entry.password, QByteArray("secret"));
    }

    // The clear answered by the literal reply of the protocol, fed in while the wait runs.
    void snmpClearAnsweredByLiteral()
    {
        // The device is told to leave the clear unanswered, so the bytes fed in after 100 ms are
        // the only thing that can end the wait with success.
        QVERIFY2(up({}, { QJsonObject { { "class", "Y" }, { "match", "02" }, { "drop", -1 } } }),
            qPrintable(sim.lastError));
        QTimer::singleShot(
            100, dlg.get(), [this] { dlg->transport->feedBytes("~010059000000FDB1\r"); });
        QString error;
        QVERIFY2(dlg->clearSnmpV3Users(error), qPrintable(error));
    }

    // Refusals and missing answers for both operations. The texts are compared in full, and the
    // wording of add and clear differs, so they are written out row by row.
    void snmpFailures_data()
    {
        QTest::addColumn<QJsonObject>("maint");
        QTest::addColumn<QJsonArray>("replies");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QString>("error");
        QTest::newRow("add refused") << QJsonObject { { "snmpAddCode", 4 } } << QJsonArray()
                                     << false << "Add snmp v3 user return error code 4";
        QTest::newRow("clear refused") << QJsonObject { { "snmpClearCode", 3 } } << QJsonArray()
                                       << true << "Clear snmp v3 user return error code 3";
        QTest::newRow("add unanswered")
            << QJsonObject() << QJsonArray { QJsonObject { { "class", "Y" }, { "drop", -1 } } }
            << false << "Add snmp v3 user no return.";
        QTest::newRow("clear unanswered")
            << QJsonObject() << QJsonArray { QJsonObject { { "class", "Y" }, { "drop", -1 } } }
            << true << "Clear snmp v3 user have no return.";
        // An 'S' reply is not the answer a 'Y' wait takes.
        QTest::newRow("add answered as 'S'")
            << QJsonObject()
            << QJsonArray { QJsonObject { { "class", "Y" }, { "replyClass", "S" } } } << false
            << "Add snmp v3 user no return.";
    }
    void snmpFailures()
    {
        QFETCH(QJsonObject, maint);
        QFETCH(QJsonArray, replies);
        QFETCH(bool, clear);
        QFETCH(QString, error);
        QVERIFY2(up(maint, replies), qPrintable(sim.lastError));
        // Set after the session is up, so that connecting keeps its full time. At 20 percent the
        // 2000 ms wait becomes 400 ms.
        Timeouts::setScalePercent(20);
        QElapsedTimer t;
        t.start();
        QString why;
        QVERIFY(clear ? !dlg->clearSnmpV3Users(why)
                      : !dlg->addSnmpV3User(snmpRecord("u", "a", "p"), why));
        QCOMPARE(why, error);
        // Only the rows without a usable answer have a text that ends in "return."; those with an
        // error code end in a digit. The bound of 350 ms leaves 50 ms of the scaled 400 ms for
        // timers that fire a little early. For the row answered as 'S' it also shows that the
        // wrong class did not cut the wait short.
        if (error.endsWith("return."))
            QVERIFY(t.elapsed() >= 350); // the whole (scaled) 2000 ms
        QVERIFY(rec->prompts.isEmpty());
        // Waits until the request is on the device's list, so an empty user list means that the
        // record arrived and was not kept, rather than that it had not arrived yet.
        QVERIFY(maintAfter(1).value("snmpUsers").toArray().isEmpty());
    }

    // The e-mail test

    void mailStream_data()
    {
        // A piece list, the time scale in percent, and what sendTestEmail must hand back. On an
        // error the message takes the place of the text collected so far: in the row with code 3,
        // "A" has been received but is not part of the result.
        QTest::addColumn<QJsonArray>("pieces");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("ok");
        QTest::newRow("A, B, C last")
            << QJsonArray { piece(1, 0, "A"), piece(1, 0, "B"), piece(1, 1, "C") } << 100 << "ABC"
            << true;
        QTest::newRow("the last piece's result counts")
            << QJsonArray { piece(1, 0, "A"), piece(1, 0, "B"), piece(2, 1, "C") } << 100 << "ABC"
            << false;
        QTest::newRow("2-byte piece ends it")
            << QJsonArray { piece(1, 0, "A"), QJsonObject { { "hex", "0100" } }, piece(1, 1, "C") }
            << 100 << "Return data length error." << false;
        QTest::newRow("code 3") << QJsonArray { piece(1, 0, "A"), piece(1, 0, "B", 3) } << 100
                                << "Send test email return error code 3" << false;
        // Neither piece is marked as last, so only the time limit can end this stream. It is cut
        // to one percent to keep the row short.
        QTest::newRow("no last piece within the limit")
            << QJsonArray { piece(1, 0, "A"), piece(1, 0, "B") } << 1
            << "Send test email have no return." << false;
        QTest::newRow("UTF-8 text")
            << QJsonArray { piece(1, 0, "Gesendet: "), piece(1, 1, "\xc3\xbc") } << 100
            << QString::fromUtf8("Gesendet: \xc3\xbc") << true;
        // The same, with every piece in one read: what follows the end changes nothing.
        QTest::newRow("one read: 2-byte piece, then a last piece")
            << QJsonArray { piece(1, 0, "A"), QJsonObject { { "hex", "0100" } }, piece(1, 1, "C") }
            << -100 << "Return data length error." << false;
        QTest::newRow("one read: code 3, then a last piece")
            << QJsonArray { piece(1, 0, "A"), piece(1, 0, "B", 3), piece(1, 1, "C") } << -100
            << "Send test email return error code 3" << false;
        QTest::newRow("one read: last piece, then another")
            << QJsonArray { piece(2, 1, "A"), piece(1, 1, "B") } << -100 << "A" << false;
    }
    void mailStream()
    {
        QFETCH(QJsonArray, pieces);
        QFETCH(int, scale);
        QFETCH(QString, result);
        QFETCH(bool, ok);
        // A negative scale: all pieces in one write, at the full time limit.
        QVERIFY2(up({ { "mail", pieces }, { "mailGapMs", scale < 0 ? 0 : 30 } }),
            qPrintable(sim.lastError));
        // The sign has done its work once the gap is chosen above: -100 gave a gap of 0 ms and now
        // becomes the plain scale 100. Dropping it earlier would send those rows with the 30 ms
        // gap, and the pieces would no longer arrive together.
        scale = qAbs(scale);
        Timeouts::setScalePercent(scale);
        QString text;
        QElapsedTimer t;
        t.start();
        QCOMPARE(dlg->sendTestEmail("subject", "content", text), ok);
        QCOMPARE(text, result);
        // Includes the rows given as -100, since the sign is gone by now. The row with scale 1 is
        // left out because there the time limit is what ends the stream.
        if (scale == 100) // ended by the stream, not by the time limit
            QVERIFY(t.elapsed() < Timeouts::scaled(maint::kMailTimeoutMs) / 4);
        // The wait form must be hidden again and carry its usual title, whatever the outcome.
        // Failures come back in the text alone, so no box may have opened.
        QVERIFY(dlg->waitForm->isHidden());
        QCOMPARE(dlg->waitForm->windowTitle(), QStringLiteral("Please wait..."));
        QVERIFY(rec->prompts.isEmpty());
    }

    // Both texts are cut by bytes to fixed fields and closed with a zero: 64 bytes for the subject
    // and 256 for the content, together 320. The 70 letters of the subject become 63 and a zero.
    // The content has 61 + 3 + 300 = 364 bytes, as the euro sign takes three in UTF-8, and is cut
    // to 255 and a zero.
    void mailFieldsOnTheWire()
    {
        QVERIFY2(up(), qPrintable(sim.lastError));
        QString text;
        QVERIFY(dlg->sendTestEmail(QString(70, QLatin1Char('s')),
            QString(61, QLatin1Char('c')) + QChar(0x20AC) + QString(300, QLatin1Char('d')), text));
        QCOMPARE(text, QStringLiteral("Mail sent."));
        const QJsonArray mails = maintAfter(1).value("mailRequests").toArray();
        QCOMPARE(mails.size(), 1);
        const QByteArray info = QByteArray::fromHex(mails.at(0).toString().toLatin1());
        QCOMPARE(info.size(), 320);
        QCOMPARE(info.left(64), QByteArray(63, 's') + QByteArray(1, '\0'));
        // The first 64 content bytes are 61 letters and the three bytes of the euro sign. The next
        // 191 letters bring the content to 255 bytes, and the last byte of the info, at 319, is
        // its closing zero.
        QCOMPARE(info.mid(64, 64).toHex(), (QByteArray(61, 'c') + "\xe2\x82\xac").toHex());
        QCOMPARE(info.mid(64 + 64, 191), QByteArray(191, 'd'));
        QCOMPARE(info.at(319), '\0');
        QVERIFY(tls().value("violations").toArray().isEmpty());
    }

    // A device that never ends its stream is cut off at 64 KiB.
    void mailResultCapped()
    {
        QJsonArray pieces;
        // Forty pieces of 2000 bytes make 80000, more than the cap of 65536. The first 32 pieces
        // hold 64000 bytes, so the 33rd, at 66000, is the one that goes over. The temporary array
        // lives until piece() has copied its text.
        for (int i = 0; i < 40; ++i)
            pieces.append(piece(1, 0, QByteArray(2000, 'x').constData()));
        QVERIFY2(up({ { "mail", pieces }, { "mailGapMs", 0 } }), qPrintable(sim.lastError));
        QString text;
        QElapsedTimer t;
        t.start();
        QVERIFY(!dlg->sendTestEmail("s", "c", text));
        // The message replaces the 64 KiB collected before it, and the quick return shows that the
        // cap ended the wait and not the time limit.
        QCOMPARE(text, QStringLiteral("Send test email return data too long."));
        QVERIFY(t.elapsed() < Timeouts::scaled(maint::kMailTimeoutMs) / 4);
        QVERIFY(dlg->waitForm->isHidden());
    }

    // The transport's own account of the stream: what follows its end is no part of it, and
    // an endless stream is cut off at the same cap.
    void transportMailStream_data()
    {
        // Here the transport's result is looked at before the dialog turns it into a message.
        // After an error code it still holds the text received up to then, "A", while a stream
        // over the cap yields no text, the status NoReply and the tooLong mark.
        QTest::addColumn<QJsonArray>("pieces");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("mailOk");
        QTest::addColumn<bool>("tooLong");
        QTest::newRow("last piece, then another")
            << QJsonArray { piece(2, 1, "A"), piece(1, 1, "B") }
            << int(SessionTransport::RequestStatus::Ok) << QByteArray("A") << false << false;
        QTest::newRow("code 3, then a last piece")
            << QJsonArray { piece(1, 0, "A"), piece(1, 0, "B", 3), piece(1, 1, "C") }
            << int(SessionTransport::RequestStatus::DeviceError) << QByteArray("A") << false
            << false;
        QJsonArray endless;
        for (int i = 0; i < 40; ++i)
            endless.append(piece(1, 0, QByteArray(2000, 'x').constData()));
        QTest::newRow("endless") << endless << int(SessionTransport::RequestStatus::NoReply)
                                 << QByteArray() << false << true;
    }
    void transportMailStream()
    {
        QFETCH(QJsonArray, pieces);
        QFETCH(int, status);
        QFETCH(QByteArray, text);
        QFETCH(bool, mailOk);
        QFETCH(bool, tooLong);
        QVERIFY2(up({ { "mail", pieces }, { "mailGapMs", 0 } }), qPrintable(sim.lastError));
        SessionTransport* t = dlg->transport;
        // Taken before the first mail, so that frames read while the session was set up do not
        // count towards the rounds below.
        const quint32 before = t->frameStats().framesIn;
        QElapsedTimer elapsed;
        elapsed.start();
        // The second round shows that pieces left over from the first do not leak into it: its
        // status, text and marks must come out the same.
        for (int round = 0; round < 2; ++round) {
            const SessionTransport::MailOutcome o
                = t->sendMailAndWait(QByteArray(320, '\0'), 120000);
            QCOMPARE(int(o.status), status);
            QCOMPARE(o.text, text);
            QCOMPARE(o.mailOk, mailOk);
            QCOMPARE(o.tooLong, tooLong);
            // Every piece of this round read, those after the end too: the next request starts
            // a stream of its own.
            const quint32 expected = before + quint32((round + 1) * pieces.size());
            // For the endless stream the count to reach is 40 frames after the first round and 80
            // after the second. Going on earlier would let late pieces of one round be read as the
            // start of the next.
            QVERIFY(waitUntil([t, expected] { return t->frameStats().framesIn >= expected; },
                DevsimSession::settleMs));
        }
        QVERIFY(elapsed.elapsed() < 120000 / 2); // the cap ends a stream, not the time limit
    }

    // The SNMP v3 and e-mail cells' dialogs reach the device through the session.
    void cellsUseTheSession()
    {
        QVERIFY2(up(), qPrintable(sim.lastError));
        VekSnmpV3UserMng users(QString(), dlg.get());
        // The user dialog is driven directly, as its cell would open it: the network mode and the
        // session together make btnClear() act on the device. The session is the connected dialog,
        // so the clear and the later mail share one connection.
        users.networkMode = 1;
        users.session = dlg.get();
        rec->buttonAnswers = { QMessageBox::Yes };
        users.btnClear();
        QCOMPARE(rec->titles(), QStringList { "Confirm" });
        QVERIFY(users.deviceChanged());
        VEKEmailTest mail(dlg.get());
        mail.networkMode = 1;
        mail.session = dlg.get();
        // The widgets are found by object name, so renaming them in the dialog makes this lookup
        // return null.
        mail.findChild<QLineEdit*>("edtSubject")->setText("hello");
        mail.btnSend();
        QCOMPARE(mail.findChild<QPlainTextEdit*>("txtResult")->toPlainText(),
            QStringLiteral("Mail sent."));
        const QJsonObject m = maintAfter(2);
        QCOMPARE(m.value("snmpClears").toInt(), 1);
        // The hex digits are "hello" and a zero byte, so the subject reached the device from the
        // edit field and is closed right after its last letter.
        QCOMPARE(m.value("mailRequests").toArray().at(0).toString().left(12),
            QStringLiteral("68656c6c6f00"));
        // Still only the question before the clear: the mail's outcome is shown in its own text
        // field and raises no box.
        QCOMPARE(rec->prompts.size(), 1);
    }

    // Closing the dialog ends a running wait at once, and no box follows.
    void quitDuringAWait_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QJsonArray>("replies");
        // One rule that leaves a request unanswered, chosen by its class and the first digits of
        // its info. The test reads the same rule to recognise the moment to close, so the row
        // states it once. An empty match fits any request of the class.
        const auto dropped = [](const char* cls, const char* match) {
            return QJsonArray { QJsonObject {
                { "class", cls }, { "match", match }, { "drop", -1 } } };
        };
        QTest::newRow("e-mail test") << "mail" << dropped("Z", "");
        QTest::newRow("certificate apply") << "renew" << dropped("S", "000400030005");
        QTest::newRow("firmware verify") << "firmware" << dropped("S", "01040001000c");
        QTest::newRow("update download") << "update" << dropped("X", "02");
    }
    void quitDuringAWait()
    {
        QFETCH(QString, operation);
        QFETCH(QJsonArray, replies);
        QVERIFY2(up({ { "update", QJsonObject { { "parts", 1 } } } }, replies),
            qPrintable(sim.lastError));
        // Yes serves for the renewal question and the update consent, and the file answer for the
        // firmware chooser. They are set for all rows, since each operation takes just what it
        // asks for.
        rec->buttonAnswers = { QMessageBox::Yes };
        rec->fileAnswers = { writeFile("fw.bin", QByteArray(10, 'f')) };
        appConfig().updateSite = "https://u.example/";
        dlg->ui->tableCategory->setRowCount(1);
        // Closed once the device holds the request it will never answer; the waits last ten
        // times their time, so only the close can end them early.
        Timeouts::setScalePercent(1000);
        const QJsonObject row = replies.at(0).toObject();
        QTimer closeOnceAsked;
        // Fires inside the operation's own wait, as the calls below do not return before they are
        // finished. It looks every 20 ms whether the device has the unanswered request, and only
        // then closes the dialog, so the close falls into the wait the row is about.
        connect(&closeOnceAsked, &QTimer::timeout, dlg.get(), [&] {
            for (const QString& info : requestInfos(row.value("class").toString().at(0).toLatin1()))
                if (info.startsWith(row.value("match").toString())) {
                    // Stopped before the dialog closes, so it cannot close it a second time. That
                    // it is no longer active is also checked below as proof that the operation got
                    // as far as the awaited request.
                    closeOnceAsked.stop();
                    dlg->done(QDialog::Rejected);
                    return;
                }
        });
        closeOnceAsked.start(20);
        QElapsedTimer t;
        t.start();
        if (operation == "mail") {
            QString text;
            QVERIFY(!dlg->sendTestEmail("s", "c", text));
        } else if (operation == "renew") {
            dlg->UpdateCerts();
        } else if (operation == "firmware") {
            dlg->btnUpgradeClick();
        } else {
            dlg->btnCheckUpdateClick();
        }
        QVERIFY(!closeOnceAsked.isActive());
        QVERIFY(t.elapsed() < Timeouts::scaled(maint::kRenewTimeoutMs) / 2);
        // Questions and the file chooser may have been shown on the way to the wait; only a result
        // box, titled Error or Information, would mean that the operation went on after the close.
        for (const PromptRecorder::Prompt& p : std::as_const(rec->prompts))
            QVERIFY2(p.title != QLatin1String("Error") && p.title != QLatin1String("Information"),
                qPrintable(p.text));
        QVERIFY(dlg->waitForm->isHidden());
    }

    // Certificate renewal

    void certificateBlocks_data()
    {
        // Sizes at and just over a block of 512 bytes: a full block is not followed by an empty
        // one, a single byte more gets its own block, and 1300 splits into 512 + 512 + 276.
        QTest::addColumn<int>("size");
        QTest::addColumn<QJsonArray>("blocks");
        QTest::newRow("512") << 512 << QJsonArray { 512 };
        QTest::newRow("513") << 513 << QJsonArray { 512, 1 };
        QTest::newRow("1300") << 1300 << QJsonArray { 512, 512, 276 };
    }
    void certificateBlocks()
    {
        QFETCH(int, size);
        QFETCH(QJsonArray, blocks);
        QVERIFY2(up(), qPrintable(sim.lastError));
        QByteArray data(size, '\0');
        for (int i = 0; i < size; ++i)
            data[i] = char('a' + i % 26);
        QVERIFY(dlg->sendCertFile(0, data));
        // File 0 is the CA certificate, which the device lists first in certFiles. There is one
        // request per block, so the wait below is for as many requests as the row has blocks.
        const QJsonObject m = maintAfter(int(blocks.size()));
        const QJsonObject ca = m.value("certFiles").toArray().at(0).toObject();
        QCOMPARE(ca.value("blockSizes").toArray(), blocks);
        QCOMPARE(ca.value("size").toInt(), size);
        QCOMPARE(
            requestInfos('S').first().left(28), QStringLiteral("0004000000050000000000020000"));
        QVERIFY(rec->prompts.isEmpty());
    }

    void renewal()
    {
        // The files named here are the ones the device compares the received blocks with; it
        // reports the outcome as "matches" for each.
        QVERIFY2(up({ { "certFiles",
                     QJsonArray { pki("ca.pem"), pki("svrcert.pem"), pki("svrcert.key") } } }),
            qPrintable(sim.lastError));
        QVERIFY(dlg->ui->rbPrev->isChecked());
        rec->buttonAnswers = { QMessageBox::Yes };
        dlg->ui->btnRenewCert->click();
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts.at(0).title, QStringLiteral("Confirm"));
        QCOMPARE(rec->prompts.at(0).text,
            QStringLiteral("After renew to current certificates, device will disconnect.All "
                           "changes not saved will lost.  Continue? "));
        QCOMPARE(rec->prompts.at(0).buttons, QMessageBox::Yes | QMessageBox::Cancel);
        // Three blocks of the CA certificate, three of the server certificate and four of the key,
        // then one request to apply them: 11 in all. The later tests count with the same numbers.
        const QJsonObject m = maintAfter(3 + 3 + 4 + 1);
        for (const QJsonValue f : m.value("certFiles").toArray())
            QVERIFY(f.toObject().value("matches").toBool());
        QCOMPARE(m.value("certApplies").toInt(), 1);
        // The flags change places and the radio button follows, so the next connection to this
        // device uses the current set.
        QCOMPARE(entry.sameWithCurrent, quint8(1));
        QCOMPARE(entry.sameWithPrev, quint8(0));
        QVERIFY(dlg->ui->rbCurrent->isChecked());
        QVERIFY(dlg->waitForm->isHidden());
        // A completed renewal ends the session, since the device now expects the new set. The wait
        // comes first because the connection may close only after UpdateCerts has returned.
        waitUntilDown();
        QVERIFY(!dlg->transport->isConnected());
        QVERIFY(dlg->ui->panelSys->isHidden());
        QVERIFY(tls().value("violations").toArray().isEmpty());
    }

    // The message counts files from 1 and the device's description from 0, so file 1 is "cert2". A
    // refused block ends the renewal: for block 1 of the server certificate the device has seen
    // three CA blocks and two of the certificate, and no byte of the key. Only the refused apply
    // comes after all ten blocks.
    void renewalFailures_data()
    {
        QTest::addColumn<QJsonObject>("maint");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("keySize"); // server key bytes the device got
        QTest::addColumn<int>("requests");
        QTest::newRow("server certificate block 1 refused with 7") << QJsonObject {
            { "certRefuse", QJsonObject { { "file", 1 }, { "block", 1 }, { "code", 7 } } }
        } << "Renew cert2 return error code 7." << 0 << 3 + 2;
        QTest::newRow("CA block 0 refused with 1") << QJsonObject { { "certRefuse",
            QJsonObject { { "file", 0 }, { "block", 0 }, { "code", 1 } } } }
                                                   << "Renew cert1 return error code 1." << 0 << 1;
        QTest::newRow("apply refused with 5")
            << QJsonObject { { "certApplyCode", 5 } }
            << "Apply new certificates return error code 5."
            << int(fileBytes(pki("svrcert.key")).size()) << 3 + 3 + 4 + 1;
    }
    void renewalFailures()
    {
        QFETCH(QJsonObject, maint);
        QFETCH(QString, box);
        QFETCH(int, keySize);
        QFETCH(int, requests);
        QVERIFY2(up(maint), qPrintable(sim.lastError));
        rec->buttonAnswers = { QMessageBox::Yes };
        dlg->UpdateCerts();
        QCOMPARE(rec->texts().mid(1), QStringList { box });
        QCOMPARE(rec->titles().mid(1), QStringList { "Error" });
        // The session is ended after a failure too, as part of the new set may already be on the
        // device.
        waitUntilDown();
        QVERIFY(!dlg->transport->isConnected());
        const QJsonObject m = maintAfter(requests);
        // maintAfter only waits for the expected requests; this one shows that none followed the
        // refusal.
        QCOMPARE(requestsSent(), requests);
        QCOMPARE(m.value("certFiles").toArray().at(2).toObject().value("size").toInt(), keySize);
        QCOMPARE(m.value("certApplies").toInt(), 0);
        // Only the row whose message is about the apply gets that far. In the other rows the apply
        // request must be missing altogether, so the device cannot switch to an incomplete set.
        const bool applyAsked = box.startsWith("Apply");
        QCOMPARE(m.value("certApplyRefusals").toInt(), applyAsked ? 1 : 0);
        QCOMPARE(requestInfos('S').contains("000400030005"), applyAsked);
        // As the device has not taken the new set, the entry must stay on the previous one, or the
        // next connection would use the wrong certificates.
        QCOMPARE(entry.sameWithCurrent, quint8(0));
        QCOMPARE(entry.sameWithPrev, quint8(1));
        QVERIFY(dlg->ui->rbPrev->isChecked());
        QVERIFY(dlg->waitForm->isHidden());
    }

    // Only the question appears. Cancel leaves the session open and sends nothing, unlike a failed
    // renewal, which ends the session.
    void renewalCancelled()
    {
        QVERIFY2(up(), qPrintable(sim.lastError));
        rec->buttonAnswers = { QMessageBox::Cancel };
        dlg->UpdateCerts();
        QCOMPARE(rec->prompts.size(), 1);
        QVERIFY(dlg->transport->isConnected());
        QCOMPARE(requestsSent(), 0);
    }

    // A set that would leave the device without a usable key is refused before the question.
    void renewalFilesChecked_data()
    {
        // One file of each set is wrong and the last column is the path the message must name. In
        // the last row all files can be read, but the key does not belong to the certificate, so
        // checking each file by itself would not be enough.
        QTest::addColumn<QString>("ca");
        QTest::addColumn<QString>("cert");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("named");
        QTest::newRow("CA missing")
            << pki("none.pem") << pki("svrcert.pem") << pki("svrcert.key") << pki("none.pem");
        QTest::newRow("certificate not PEM")
            << pki("ca.pem") << pki("notpem.pem") << pki("svrcert.key") << pki("notpem.pem");
        QTest::newRow("key missing")
            << pki("ca.pem") << pki("svrcert.pem") << pki("none.key") << pki("none.key");
        QTest::newRow("key of another certificate")
            << pki("ca.pem") << pki("svrcert.pem") << pki("lookalike.key") << pki("lookalike.key");
    }
    void renewalFilesChecked()
    {
        QFETCH(QString, ca);
        QFETCH(QString, cert);
        QFETCH(QString, key);
        QFETCH(QString, named);
        QVERIFY2(up(), qPrintable(sim.lastError));
        appConfig().caPath = ca.toUtf8();
        appConfig().svrCertPath = cert.toUtf8();
        appConfig().svrKeyPath = key.toUtf8();
        // A Yes is prepared although no question is expected: were one asked, the renewal would go
        // ahead and show up as extra prompts and requests.
        rec->buttonAnswers = { QMessageBox::Yes };
        dlg->UpdateCerts();
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts.at(0).title, QStringLiteral("Error"));
        QVERIFY2(rec->prompts.at(0).text.contains(named), qPrintable(rec->prompts.at(0).text));
        QVERIFY(dlg->transport->isConnected());
        QCOMPARE(requestsSent(), 0);
        QCOMPARE(entry.sameWithCurrent, quint8(0));
    }

    // Password renewal

    void passwordChanged()
    {
        QVERIFY2(up(), qPrintable(sim.lastError));
        appConfig().password = "abc";
        rec->buttonAnswers = { QMessageBox::Yes };
        dlg->UpdatePassword();
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts.at(0).title, QStringLiteral("Confirm"));
        QCOMPARE(rec->prompts.at(0).text,
            QStringLiteral("Change device password to current used password? "));
        const QJsonObject m = maintAfter(1);
        QCOMPARE(m.value("password").toString(), QStringLiteral("abc"));
        // The info ends with 616263, the three bytes of "abc" in hex.
        QCOMPARE(requestInfos('S'), QStringList { "010400000006616263" });
        // At once, so that the main window's next save keeps it.
        QCOMPARE(entry.password, QByteArray("abc"));
        QCOMPARE(dlg->password, QStringLiteral("abc"));
        QCOMPARE(dlg->ui->edtCurPwd->text(), QStringLiteral("abc"));
        // The button offers the change only while the device's password differs from the current
        // one, so it goes once the two are equal.
        QVERIFY(dlg->ui->btnChgPwd->isHidden());
        QVERIFY(dlg->transport->isConnected());
    }

    void passwordRefusals_data()
    {
        // The limit is counted in UTF-8 bytes: 40 letters are refused, while 13 euro signs of
        // three bytes each make 39 and pass. A missing or too long password is reported before the
        // question, so those rows have no confirm text and send nothing.
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QJsonObject>("maint");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("sent");
        const QString confirm = QStringLiteral("Change device password to current used password? ");
        QTest::newRow("not set") << QByteArray() << QJsonObject()
                                 << QStringList { "The password used by all devices in the current "
                                                  "project has not been set yet. Please set it in "
                                                  "the system menu of the main interface." }
                                 << false;
        QTest::newRow("40 bytes") << QByteArray(40, 'p') << QJsonObject()
                                  << QStringList { "The current password is longer than 39 bytes, "
                                                   "which a device cannot take." }
                                  << false;
        // 13 three-byte characters: 39 bytes, taken.
        QTest::newRow("39 bytes") << QString(13, QChar(0x20AC)).toUtf8() << QJsonObject()
                                  << QStringList { confirm } << true;
        QTest::newRow("refused with 4")
            << QByteArray("abc") << QJsonObject { { "passwordCode", 4 } }
            << QStringList { confirm, "Change password return error code 4." } << true;
    }
    void passwordRefusals()
    {
        QFETCH(QByteArray, password);
        QFETCH(QJsonObject, maint);
        QFETCH(QStringList, texts);
        QFETCH(bool, sent);
        QVERIFY2(up(maint), qPrintable(sim.lastError));
        appConfig().password = password;
        rec->buttonAnswers = { QMessageBox::Yes };
        dlg->UpdatePassword();
        QCOMPARE(rec->texts(), texts);
        QCOMPARE(requestsSent(), sent ? 1 : 0);
        // The password is taken only if it was sent and the device had no refusal scripted. The
        // row with code 4 is sent but not taken, so the entry keeps "secret" and the button stays.
        const bool taken = sent && maint.isEmpty();
        QCOMPARE(entry.password, taken ? password : QByteArray("secret"));
        QCOMPARE(dlg->ui->btnChgPwd->isHidden(), taken);
    }

    // No key block, password or SNMP v3 user record reaches the frame log.
    void secretsStayOutOfTheLog()
    {
        QVERIFY2(up(), qPrintable(sim.lastError));
        LogCapture log;
        QVERIFY(log.open());
        QString error;
        QVERIFY(dlg->addSnmpV3User(snmpRecord("gamma", "authsecret3", "privsecret3"), error));
        appConfig().password = "abc";
        // One Yes for the password question and one for the renewal question, in the order of the
        // calls below.
        rec->buttonAnswers = { QMessageBox::Yes, QMessageBox::Yes };
        dlg->UpdatePassword();
        dlg->UpdateCerts();
        const QByteArray frames = log.finish();
        // One user, one password, the ten certificate blocks and the apply make 13 requests. This
        // shows that the secrets really were sent, without which their absence from the log would
        // mean nothing.
        QCOMPARE(maintAfter(1 + 1 + 3 + 3 + 4 + 1).value("certApplies").toInt(), 1);
        // The frame level is on: the CA's blocks are there.
        QVERIFY(frames.contains(QByteArray("-----BEGIN CERTIFICATE-----").toHex().toUpper()));
        QVERIFY(frames.contains("~01000053D012..."));
        const QByteArray key = fileBytes(pki("svrcert.key"));
        QList<QByteArray> secrets { "~01000053D012010400000006616263FA1D", "010400000006616263",
            "PRIVATE KEY", "authsecret3", "privsecret3" };
        // Samples of 16 bytes at every 256th byte put two into each full 512-byte block, at its
        // start and its middle, so one block written to the log is enough to be found. The
        // condition keeps a shorter sample at the end of the key out of the list.
        for (int at = 0; at + 16 <= key.size(); at += 256)
            secrets << key.mid(at, 16);
        for (const QByteArray& s : std::as_const(secrets)) {
            QVERIFY2(!frames.contains(s), s.constData());
            QVERIFY2(!frames.contains(s.toHex().toUpper()), s.constData());
            QVERIFY2(!frames.contains(s.toHex()), s.constData());
        }
    }

    // Firmware

    void firmware()
    {
        QVERIFY2(up(), qPrintable(sim.lastError));
        // Two full blocks and one byte. The pattern of 251 does not divide 512, so the blocks
        // begin with different values, 0, 10 and 20, and a repeated or swapped block would change
        // the digest.
        QByteArray image(1025, '\0');
        for (int i = 0; i < image.size(); ++i)
            image[i] = char(i % 251);
        rec->fileAnswers = { writeFile("fw.bin", image) };
        dlg->setNetSessionEnabled(true); // as after Detect
        // The upgrade does nothing while the category table is empty, so the tests that need it
        // give the table a row.
        dlg->ui->tableCategory->setRowCount(1);
        dlg->ui->btnUpgrade->click();
        QCOMPARE(rec->prompts.size(), 2);
        QCOMPARE(rec->prompts.at(0).title, QStringLiteral("Select upgrade file"));
        QCOMPARE(rec->prompts.at(1).title, QStringLiteral("Information"));
        QCOMPARE(rec->prompts.at(1).text,
            QStringLiteral("Upgrade file send to device, reboot to apply!"));
        const QJsonObject fw = maintAfter(4).value("firmware").toObject();
        QCOMPARE(fw.value("blockSizes").toArray(), QJsonArray({ 512, 512, 1 }));
        // sha256sum of the 1025 bytes i % 251.
        QCOMPARE(fw.value("sha256").toString(),
            QStringLiteral("bc0b6b10b89b9487a12fda2a8cc13194e7091c217aabf8b92846274026f4bcd0"));
        QCOMPARE(fw.value("verifyCodes").toArray(), QJsonArray({ 0 }));
        const QStringList sent = requestInfos('S');
        QCOMPARE(sent.size(), 4);
        // The third block carries a single byte, image[1024]. Its value is 1024 % 251 = 20, the 14
        // at the end of the info.
        QCOMPARE(sent.at(2), QStringLiteral("01040000000c02000000010014"));
        // The digest travels as 64 characters of hex text, not as 32 raw bytes. The device lists
        // infos in hex, so the text is turned into hex once more for the comparison.
        QCOMPARE(sent.at(3),
            QStringLiteral("01040001000c")
                + QString::fromLatin1(
                    QByteArray("bc0b6b10b89b9487a12fda2a8cc13194e7091c217aabf8b92846274026f4bcd0")
                        .toHex()));
        QVERIFY(dlg->waitForm->isHidden());
    }

    // Code 8 is the device's answer for an image that does not match and has its own message;
    // another code is given as a number. Blocks are counted from 0, so a refusal of block 1 comes
    // after two requests and no verify follows. The others make three blocks and the verify.
    void firmwareFailures_data()
    {
        QTest::addColumn<QJsonObject>("maint");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("requests");
        QTest::newRow("verify code 8")
            << QJsonObject { { "verifyCode", 8 } } << "Upgrade file verify fail, abort!" << 4;
        QTest::newRow("verify code 5") << QJsonObject { { "verifyCode", 5 } }
                                       << "Upgrade file verify return error code 5." << 4;
        QTest::newRow("block 1 refused with 6")
            << QJsonObject { { "firmwareRefuse", QJsonObject { { "block", 1 }, { "code", 6 } } } }
            << "Send upgrade file block 1 return error code 6." << 2;
    }
    void firmwareFailures()
    {
        QFETCH(QJsonObject, maint);
        QFETCH(QString, box);
        QFETCH(int, requests);
        QVERIFY2(up(maint), qPrintable(sim.lastError));
        rec->fileAnswers = { writeFile("fw.bin", QByteArray(1025, 'f')) };
        dlg->ui->tableCategory->setRowCount(1);
        dlg->btnUpgradeClick();
        QCOMPARE(rec->texts().mid(1), QStringList { box });
        QCOMPARE(rec->titles().mid(1), QStringList { "Error" });
        QCOMPARE(requestsSent(), requests);
        QVERIFY(dlg->waitForm->isHidden());
    }

    void firmwareUnanswered()
    {
        // The block is answered late (as on a busy machine), well within its own time.
        QVERIFY2(
            up({},
                { QJsonObject { { "class", "S" }, { "match", "01040001000c" }, { "drop", -1 } },
                    QJsonObject {
                        { "class", "S" }, { "match", "01040000000c" }, { "delayMs", 200 } } }),
            qPrintable(sim.lastError));
        // Only the verify, which is never answered, runs on a short time: it starts once the
        // block's reply is in, so the block keeps its full time however slow the device is.
        connect(dlg->transport, &SessionTransport::frameReceived, dlg.get(),
            [] { Timeouts::setScalePercent(2); });
        // Ten bytes fit into one block, so the first reply, which shortens the time, is followed
        // by the verify alone. A larger image would send its later blocks on the short time.
        rec->fileAnswers = { writeFile("fw.bin", QByteArray(10, 'f')) };
        dlg->ui->tableCategory->setRowCount(1);
        dlg->btnUpgradeClick();
        QCOMPARE(rec->texts().mid(1), QStringList { "Upgrade file verify no return." });
    }

    // Images refused before anything is sent (or read).
    void firmwareRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("box"); // %1: the path
        QTest::newRow("cannot be opened") << "missing"
                                          << "Cannot open file %1.";
        QTest::newRow("a folder") << "folder"
                                  << "Cannot open file %1.";
        QTest::newRow("empty") << "empty"
                               << "The upgrade file %1 is empty.";
        QTest::newRow("above 256 MiB") << "huge"
                                       << "The upgrade file %1 is larger than 256 MiB.";
    }
    void firmwareRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, box);
        QVERIFY2(up(), qPrintable(sim.lastError));
        QString path;
        if (kind == "missing") {
            path = dir.filePath("none.bin");
        } else if (kind == "folder") {
            path = dir.path();
        } else if (kind == "empty") {
            path = writeFile("empty.bin", QByteArray());
        } else {
            // The file must exist before it can be resized; QFile::resize works on it by name and
            // needs no open. One byte more than 256 MiB is the smallest size to be refused.
            path = writeFile("huge.bin", QByteArray());
            QFile f(path);
            // Sparse: no disk is spent on it.
            QVERIFY(f.resize(qint64(256) * 1024 * 1024 + 1));
        }
        rec->fileAnswers = { path };
        dlg->ui->tableCategory->setRowCount(1);
        dlg->btnUpgradeClick();
        // The first prompt is the file chooser, which mid(1) leaves out. The message must name the
        // path as it was chosen.
        QCOMPARE(rec->texts().mid(1), QStringList { box.arg(path) });
        QCOMPARE(requestsSent(), 0);
    }

    void firmwareNeedsTheCatalogue()
    {
        QVERIFY2(up(), qPrintable(sim.lastError));
        rec->fileAnswers = { writeFile("fw.bin", QByteArray(10, 'f')) };
        // Without a category row not even the file chooser opens. With one it does, and the null
        // path that stands for a cancelled chooser ends the operation with no message and no
        // request.
        dlg->btnUpgradeClick();
        QVERIFY(rec->prompts.isEmpty());
        rec->fileAnswers = { QString() };
        dlg->ui->tableCategory->setRowCount(1);
        dlg->btnUpgradeClick();
        QCOMPARE(rec->prompts.size(), 1); // the chooser, cancelled
        QCOMPARE(requestsSent(), 0);
    }

    // Online update

    void onlineUpdate_data()
    {
        // Downloads lists the parts asked for, counted from 0, while the message counts from 1, so
        // failPart 1 is "part2". After a complete download the apply goes out with flag 1; after a
        // failed part it still goes out, with flag 0, and the third part is no longer asked for. A
        // refused consent sends neither.
        QTest::addColumn<QByteArray>("site");
        QTest::addColumn<QJsonObject>("update");
        QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
        QTest::addColumn<QStringList>("texts"); // after the consent text, when one was asked
        QTest::addColumn<QJsonArray>("downloads");
        QTest::addColumn<QJsonArray>("applyFlags");
        const QByteArray site = "https://u.example/";
        const QList<QMessageBox::StandardButton> yes { QMessageBox::Yes };
        QTest::newRow("site not set") << QByteArray() << QJsonObject() << yes
                                      << QStringList { "The online update site is not set "
                                                       "(Config/UpdateSite in quorin.ini)." }
                                      << QJsonArray() << QJsonArray();
        QTest::newRow("no parts") << site << QJsonObject { { "parts", 0 } } << yes
                                  << QStringList { "No updates available." } << QJsonArray()
                                  << QJsonArray();
        QTest::newRow("1-byte query reply")
            << site << QJsonObject { { "queryHex", "01" } } << yes
            << QStringList { "Query update command reply too short (1 bytes, 2 expected)." }
            << QJsonArray() << QJsonArray();
        QTest::newRow("two parts")
            << site << QJsonObject { { "parts", 2 }, { "vendor", "Vendor <b>v2</b>" } } << yes
            << QStringList { "Updates applied to device, reboot to take effect!" }
            << QJsonArray { 0, 1 } << QJsonArray { 1 };
        QTest::newRow("part 2 fails with fw.bin")
            << site
            << QJsonObject { { "parts", 3 }, { "vendor", "Vendor <b>v2</b>" }, { "failPart", 1 },
                   { "failFile", "fw.bin" } }
            << yes << QStringList { "Downloading part2 file fw.bin failed!" } << QJsonArray { 0, 1 }
            << QJsonArray { 0 };
        QTest::newRow("consent refused")
            << site << QJsonObject { { "parts", 2 }, { "vendor", "Vendor <b>v2</b>" } }
            << QList<QMessageBox::StandardButton> { QMessageBox::No } << QStringList()
            << QJsonArray() << QJsonArray();
        QTest::newRow("apply refused")
            << site << QJsonObject { { "parts", 1 }, { "vendor", "v" }, { "applyCode", 9 } } << yes
            << QStringList { "Applying updates return error code 9" } << QJsonArray { 0 }
            << QJsonArray { 1 };
    }
    void onlineUpdate()
    {
        QFETCH(QByteArray, site);
        QFETCH(QJsonObject, update);
        QFETCH(QList<QMessageBox::StandardButton>, answers);
        QFETCH(QStringList, texts);
        QFETCH(QJsonArray, downloads);
        QFETCH(QJsonArray, applyFlags);
        QVERIFY2(up({ { "update", update } }), qPrintable(sim.lastError));
        appConfig().updateSite = site;
        rec->buttonAnswers = answers;
        dlg->btnCheckUpdateClick();
        QStringList got = rec->texts();
        // A positive number of parts is what makes the dialog ask for consent. Rows without the
        // value, such as the one with the short reply, read as 0 and must go without the question.
        const int parts = update.value("parts").toInt();
        if (parts > 0) {
            QVERIFY(!got.isEmpty());
            // Takes the consent text out of the list, so that what remains can be compared with
            // the row's texts in every case.
            const QString consent = got.takeFirst();
            QCOMPARE(rec->prompts.at(0).title, QStringLiteral("Confirm"));
            QCOMPARE(rec->prompts.at(0).buttons, QMessageBox::Yes | QMessageBox::No);
            QVERIFY(consent.startsWith("Normally, there is no need to update the product"));
            // The vendor text must stand at the end exactly as the device sent it, tags included.
            QVERIFY(consent.endsWith(QStringLiteral("\r\n%1 parts will be updated, vendor "
                                                    "information is:\r\n%2")
                                         .arg(parts)
                                         .arg(update.value("vendor").toString())));
        }
        QCOMPARE(got, texts);
        // Without a site not even the query is sent. For two parts the sum is one query, two
        // downloads and one apply, four requests in all.
        const int queries = site.isEmpty() ? 0 : 1;
        const int sent = queries + int(downloads.size()) + int(applyFlags.size());
        const QJsonObject u = maintAfter(sent).value("update").toObject();
        QVERIFY(tls().value("violations").toArray().isEmpty());
        QCOMPARE(requestsSent(), sent);
        QCOMPARE(u.value("queries").toInt(), queries);
        QCOMPARE(u.value("downloads").toArray(), downloads);
        QCOMPARE(u.value("applyFlags").toArray(), applyFlags);
        if (queries) {
            // The site goes out in a field of 128 bytes filled up with zeros: 18 bytes of address
            // and 110 zeros here. Each field the device noted is compared in full, so stray bytes
            // after the address would be seen.
            const QByteArray field = site + QByteArray(128 - site.size(), '\0');
            for (const QJsonValue s : u.value("sites").toArray())
                QCOMPARE(s.toString(), QString::fromLatin1(field.toHex()));
        }
        QVERIFY(dlg->waitForm->isHidden());
        QVERIFY(tls().value("violations").toArray().isEmpty());
    }

    void updateSiteCut()
    {
        QVERIFY2(up({ { "update", QJsonObject { { "parts", 0 } } } }), qPrintable(sim.lastError));
        // 208 bytes, longer than the field of 128. It is cut to 127 so that the closing zero still
        // fits, and the query is sent all the same.
        const QByteArray site = "https://" + QByteArray(200, 'u');
        appConfig().updateSite = site;
        dlg->btnCheckUpdateClick();
        const QJsonArray sites = maintAfter(1).value("update").toObject().value("sites").toArray();
        QCOMPARE(sites.size(), 1);
        QCOMPARE(sites.at(0).toString(),
            QString::fromLatin1((site.left(127) + QByteArray(1, '\0')).toHex()));
    }

    void updateUnanswered()
    {
        QVERIFY2(up({ { "update", QJsonObject { { "parts", 0 } } } },
                     { QJsonObject { { "class", "X" }, { "drop", -1 } } }),
            qPrintable(sim.lastError));
        // Shortened after the session is up. The query is never answered, so the wait has to run
        // out before the message appears, and the message is the only prompt because no parts are
        // known to ask about.
        Timeouts::setScalePercent(5);
        appConfig().updateSite = "https://u.example/";
        dlg->btnCheckUpdateClick();
        QCOMPARE(rec->texts(), QStringList { "Query update command have no return." });
    }
};

// Creates the QApplication that the dialogs and the event loops of the waits need, then runs the
// tests. The moc output is included below because the class with Q_OBJECT is defined in a source
// file and not in a header.
QTEST_MAIN(TestMaintDevsim)
#include "tst_maintdevsim.moc"
