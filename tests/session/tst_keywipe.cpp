// The server key of a certificate renewal is wiped before its memory goes back to the heap:
// every block the process frees while a step runs is searched for the key's bytes.
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "session/DevNetConfig.h"
#include "session/SessionMaint.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstring>

#if !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>

extern "C" void __libc_free(void* p);

namespace {
std::atomic<bool> watching { false };
std::atomic<int> blocksWithKey { 0 };
// Unlike any other bytes of the process; the fake key repeats it.
const char kMarker[] = "k3y-M4RK3R:9f1c2e7b5a0d4c8e";
} // namespace

// Every free() of the process, Qt's included, passes here while the test watches.
extern "C" void free(void* p)
{
    if (p && watching.load(std::memory_order_relaxed)
        && memmem(p, malloc_usable_size(p), kMarker, sizeof kMarker - 1))
        blocksWithKey.fetch_add(1, std::memory_order_relaxed);
    __libc_free(p);
}
#define QUORIN_WATCHES_FREE 1
#else
namespace {
const char kMarker[] = "k3y-M4RK3R:9f1c2e7b5a0d4c8e";
}
#endif

namespace {

QByteArray fakeKey(int size)
{
    QByteArray key;
    key.reserve(size);
    while (key.size() < size)
        key += kMarker;
    key.truncate(size);
    return key;
}

// Counts the freed blocks that still held the key while `step` ran.
template<typename Step> int freedWithKey(Step step)
{
#ifdef QUORIN_WATCHES_FREE
    blocksWithKey = 0;
    watching = true;
    step();
    watching = false;
    return blocksWithKey;
#else
    step();
    return 0;
#endif
}

} // namespace

class TestKeyWipe : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
#ifndef QUORIN_WATCHES_FREE
        QSKIP("the sanitizer owns free(); this check runs in the plain build");
#endif
    }

    // The key was read, then a check of the set failed: the copy read is wiped too.
    void refusedSetWipesTheKeyItRead()
    {
        QTemporaryDir dir;
        // Unbuffered, and the test's own copy wiped: no stale key bytes in the heap before.
        auto write = [&dir](const char* name, QByteArray bytes) {
            QFile f(dir.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            QCOMPARE(f.write(bytes), qint64(bytes.size()));
            std::memset(bytes.data(), 0, size_t(bytes.size()));
        };
        write("ca.pem", "not a certificate");
        write("svr.pem", "not a certificate either");
        write("svr.key", fakeKey(1700));
        maint::RenewalFiles files;
        QString error;
        bool ok = true;
        const int found = freedWithKey([&] {
            ok = maint::readRenewalFiles(dir.filePath("ca.pem"), dir.filePath("svr.pem"),
                dir.filePath("svr.key"), files, error);
        });
        QVERIFY(!ok);
        QCOMPARE(error, dir.filePath("ca.pem") + QStringLiteral(" is not a PEM certificate."));
        QCOMPARE(found, 0);
    }

    // Each 512-byte block of the key goes out in its own request: neither the block nor the
    // request outlives it unwiped.
    void keyBlocksAreWiped_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("three blocks") << 1300;
        QTest::newRow("one short block") << 300;
    }
    void keyBlocksAreWiped()
    {
        QFETCH(int, size);
        resetProcessState();
        PromptRecorder rec;
        DeviceEntry entry;
        DevNetConfig dlg(&entry);
        int requests = 0;
        dlg.requestOverride = [&requests](const QByteArray& info, int) {
            ++requests;
            SessionReply r;
            r.outcome = SessionReply::Success;
            r.info = info.left(6);
            return r;
        };
        const QByteArray key = fakeKey(size);
        bool sent = false;
        const int found = freedWithKey([&] { sent = dlg.sendCertFile(2, key); });
        QVERIFY(sent);
        QCOMPARE(requests, int(maint::blockCount(size)));
        QCOMPARE(found, 0);
        // The caller's key is its own: only the copies made for the requests are wiped.
        QCOMPARE(key, fakeKey(size));
        QVERIFY(rec.prompts.isEmpty());
    }
};

QTEST_MAIN(TestKeyWipe)
#include "tst_keywipe.moc"
