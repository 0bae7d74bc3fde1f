// The message handler's line forms and the level gate of the program's own lines.
#include "core/AppConfig.h"
#include "core/Logging.h"

#include <QtTest>
#include <cstdio>

class TestLogging : public QObject
{
    Q_OBJECT
private slots:
    void lineForms_data()
    {
        // The type is carried as a number and cast back to QtMsgType in lineForms().
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("withContext");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("debug") << int(QtDebugMsg) << true << "hello"
                               << QByteArray("Debug: hello (a.cpp:12, void f())\n");
        QTest::newRow("info") << int(QtInfoMsg) << true << "i"
                              << QByteArray("Info: i (a.cpp:12, void f())\n");
        QTest::newRow("warning") << int(QtWarningMsg) << true << "w"
                                 << QByteArray("Warning: w (a.cpp:12, void f())\n");
        QTest::newRow("critical") << int(QtCriticalMsg) << true << "c"
                                  << QByteArray("Critical: c (a.cpp:12, void f())\n");
        QTest::newRow("fatal") << int(QtFatalMsg) << true << "f"
                               << QByteArray("Fatal: f (a.cpp:12, void f())\n");
        QTest::newRow("release build: no file, no function")
            << int(QtWarningMsg) << false << "" << QByteArray("Warning:  (:0, )\n");
        // The expected literal is split before the e, which would otherwise be read as part of the
        // hex escape \x9f.
        QTest::newRow("UTF-8 text") << int(QtDebugMsg) << false << "Grüße"
                                    << QByteArray("Debug: Gr\xc3\xbc\xc3\x9f"
                                                  "e (:0, )\n");
    }
    void lineForms()
    {
        QFETCH(int, type);
        QFETCH(bool, withContext);
        QFETCH(QString, text);
        QFETCH(QByteArray, line);
        const QMessageLogContext ctx
            = withContext ? QMessageLogContext("a.cpp", 12, "void f()", "c") : QMessageLogContext();
        QCOMPARE(formatMessageLine(QtMsgType(type), ctx, text), line);
    }

    void handlerWritesToItsStream()
    {
        FILE* f = std::tmpfile();
        QVERIFY(f);
        setDiagnosticStream(f);
        messageHandler(QtWarningMsg, QMessageLogContext(), QStringLiteral("x"));
        // Level 1 lets logError() through and holds back logDetail(); level 0 holds back
        // logError() too, while logAlways() still writes.
        appConfig().debugLevel = 1;
        logError("level %d\r\n", 1);
        logDetail("hidden\r\n");
        appConfig().debugLevel = 0;
        logError("hidden too\r\n");
        logAlways("always\r\n");
        // Must come before fclose(), or later output would go to a closed stream.
        setDiagnosticStream(stdout);
        // C requires a reposition between writing and reading the same stream.
        std::rewind(f);
        char buf[256] = {};
        const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        std::fclose(f);
        // messageHandler() ends its line with \n by itself; the log calls pass their own \r\n,
        // which arrives unchanged.
        QCOMPARE(QByteArray(buf, int(n)), QByteArray("Warning: x (:0, )\nlevel 1\r\nalways\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
