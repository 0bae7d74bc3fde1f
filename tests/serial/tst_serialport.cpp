// The termios serial port on a pseudo-terminal pair.
#include "platform/SerialPort.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {
// Owns the master descriptor and closes it once, at the end of the test. The slave name stays
// empty when a setup step fails, so an empty name tells a test that it has no terminal pair to
// work on.
struct Pty
{
    int master = -1;
    QString slave;
    Pty()
    {
        // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test
        // process.
        master = posix_openpt(O_RDWR | O_NOCTTY);
        // The slave cannot be opened before it is granted and unlocked, so its name is taken only
        // after both calls succeed.
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            slave = QString::fromLocal8Bit(ptsname(master));
    }
    ~Pty()
    {
        if (master >= 0)
            ::close(master);
    }
    // Collects for the full ms instead of returning at the first data, so surplus bytes behind the
    // expected ones also end up in the result and fail an exact comparison.
    QByteArray readMaster(int ms)
    {
        QByteArray out;
        QElapsedTimer t;
        t.start();
        char buf[256];
        // Without O_NONBLOCK an idle master would hold read() past the deadline. With it read()
        // fails at once and the loop sleeps 5 ms. The flag stays set on the master afterwards.
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        while (t.elapsed() < ms) {
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n > 0)
                out.append(buf, int(n));
            else
                usleep(5000);
        }
        return out;
    }
};

// Counts processor time used by the whole process, not time passed, so a sleeping thread adds
// almost nothing to the difference of two calls.
double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}
} // namespace

class TestSerialPort : public QObject
{
    Q_OBJECT
private slots:
    void rawModeAndBytes()
    {
        Pty pty;
        QVERIFY(!pty.slave.isEmpty());
        platform::SerialPort port;
        QVERIFY(port.open(pty.slave));
        QVERIFY(port.configure(115200));
        termios t {};
        QCOMPARE(tcgetattr(port.nativeHandle(), &t), 0);
        // CSIZE is a field of several bits, so the masked value is compared with CS8 instead of
        // being tested as a flag.
        QCOMPARE(t.c_cflag & CSIZE, tcflag_t(CS8));
        QVERIFY(!(t.c_cflag & PARENB));
        QVERIFY(!(t.c_cflag & CSTOPB));
        QVERIFY(!(t.c_lflag & (ICANON | ECHO)));
        QVERIFY(!(t.c_oflag & OPOST));
        QCOMPARE(cfgetospeed(&t), speed_t(B115200));

        // Bytes pass untouched both ways: no CR/LF mapping, no echo, control bytes kept.
        const QByteArray out("\x02:00\r\n\x03", 7);
        QVERIFY(port.writeAll(out));
        QCOMPARE(pty.readMaster(200), out);
        const QByteArray in("\r\nab\x03\n", 6);
        QCOMPARE(::write(pty.master, in.constData(), size_t(in.size())), ssize_t(in.size()));
        QVERIFY(port.waitReadable(1000));
        QCOMPARE(port.queuedBytes(), int(in.size()));
        QCOMPARE(port.readQueued(100), in);
        QCOMPARE(port.queuedBytes(), 0);
    }

    void bauds_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<bool>("ok");
        for (int b : { 115200, 57600, 38400, 19200, 9600 })
            QTest::newRow(qPrintable(QString::number(b))) << b << true;
        // Zero needs its own row because termios has a speed B0, which means hang up. 12345 has no
        // termios constant.
        QTest::newRow("0") << 0 << false;
        QTest::newRow("12345") << 12345 << false;
    }
    void bauds()
    {
        QFETCH(int, baud);
        QFETCH(bool, ok);
        Pty pty;
        platform::SerialPort port;
        QVERIFY(port.open(pty.slave));
        QCOMPARE(port.configure(baud), ok);
        QCOMPARE(platform::isSupportedBaud(baud), ok);
    }

    // The failed second open proves the first port holds the device exclusively, and the later
    // success proves that close() gives it back.
    void exclusiveOpen()
    {
        Pty pty;
        platform::SerialPort first;
        QVERIFY(first.open(pty.slave));
        platform::SerialPort second;
        QVERIFY(!second.open(pty.slave));
        first.close();
        QVERIFY(second.open(pty.slave));
    }

    // /dev/null exists and can be opened as a file but is no terminal, while the second path does
    // not exist. Neither failure may leave the port marked open.
    void notATerminal()
    {
        platform::SerialPort port;
        QVERIFY(!port.open(QStringLiteral("/dev/null")));
        QVERIFY(!port.open(QStringLiteral("/nonexistent/tty")));
        QVERIFY(!port.isOpen());
    }

    void devicePath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("bare name") << "ttyUSB0"
                                   << "/dev/ttyUSB0";
        QTest::newRow("absolute") << "/dev/pts/3"
                                  << "/dev/pts/3";
        // Only a name without a slash gets the /dev/ prefix, and the empty name stays empty
        // instead of becoming "/dev/".
        QTest::newRow("relative with directory") << "pts/3"
                                                 << "pts/3";
        QTest::newRow("empty") << ""
                               << "";
    }
    void devicePath()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QCOMPARE(platform::SerialPort::devicePath(name), path);
    }

    void bareNameIsNotOpenedInTheWorkingDirectory()
    {
        // From a directory without such a file, the bare name ptmx still finds /dev/ptmx.
        QTemporaryDir dir;
        const QString old = QDir::currentPath();
        QDir::setCurrent(dir.path());
        platform::SerialPort port;
        QVERIFY(port.open(QStringLiteral("ptmx")));
        port.close();
        // The working directory belongs to the whole process, so it is put back for the tests that
        // follow.
        QDir::setCurrent(old);
    }

    void purgeDropsQueuedInput()
    {
        Pty pty;
        platform::SerialPort port;
        QVERIFY(port.open(pty.slave));
        QVERIFY(port.configure(9600));
        QCOMPARE(::write(pty.master, "stale", 5), ssize_t(5));
        // Waiting first makes sure the bytes have arrived. A purge that ran before them would have
        // nothing to drop.
        QVERIFY(port.waitReadable(1000));
        port.purgeInput();
        QCOMPARE(port.queuedBytes(), 0);
    }

    void timedReadSleeps()
    {
        Pty pty;
        platform::SerialPort port;
        QVERIFY(port.open(pty.slave));
        QVERIFY(port.configure(115200));
        QElapsedTimer t;
        t.start();
        const double cpu0 = cpuSeconds();
        QVERIFY(!port.waitReadable(300));
        const qint64 elapsed = t.elapsed();
        // The limit of 290 leaves 10 ms for rounding between the timer and the wait of 300 ms.
        QVERIFY2(elapsed >= 290, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < 10000, qPrintable(QString::number(elapsed))); // ended by its time
        // A spinning wait would burn most of the 300 ms.
        QVERIFY(cpuSeconds() - cpu0 < 0.05);
    }
};

QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serialport.moc"
