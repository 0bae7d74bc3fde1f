#pragma once
// A scripted device for the session fuzzers: the session steps take a request function, and this
// one answers each request with the next reply cut from the fuzz input.
//
// A reply starts with a control byte:
//   bits 0-1  0 a reply with return code 0, 1 another return code (the next byte), 2 no reply
//             within the time, 3 not sent at all
//   bit 2     the INFO starts with the request's head (7 bytes for a form-05 request, else 6), as
//             a device echoes it
// A reply with return code 0 then has a 16-bit little-endian length and that many INFO bytes
// (fewer at the end of the input). Once the input is used up no request is answered.
//
// With SESSION_FEED_TRACE set in the environment every request and its answer go to standard
// error, which is how the seeds of fuzz/make-session-seeds.py are checked.

#include "core/Logging.h"
#include "session/SessionCatalogue.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A fuzzer runs millions of inputs: their diagnostics go nowhere.
inline void quietDiagnostics()
{
    static std::FILE* quiet = std::fopen("/dev/null", "w");
    if (quiet)
        setDiagnosticStream(quiet);
}

// The initialisation of the fuzzers that need no widgets.
inline int startCoreFuzzer(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    quietDiagnostics();
    return 0;
}

inline void require(bool ok, int line = __builtin_LINE(), const char* file = __builtin_FILE())
{
    if (!ok) {
        std::fprintf(stderr, "%s:%d: check failed\n", file, line);
        std::abort();
    }
}

class SessionFeed
{
public:
    SessionFeed(const uint8_t* data, size_t size)
        : at(data)
        , end(data + size)
    { }

    bool atEnd() const { return at >= end; }
    quint8 byte() { return at < end ? *at++ : 0; }
    quint16 u16()
    {
        const quint16 low = byte();
        return quint16(low | (byte() << 8));
    }
    QByteArray bytes(size_t n)
    {
        n = std::min(n, size_t(end - at));
        const QByteArray b(reinterpret_cast<const char*>(at), qsizetype(n));
        at += n;
        return b;
    }

    static QByteArray echoedHead(const QByteArray& request)
    {
        return request.left(request.size() > 1 && quint8(request[1]) == 0x05 ? 7 : 6);
    }

    SessionReply answer(const QByteArray& request)
    {
        const SessionReply r = next(request);
        static const bool trace = std::getenv("SESSION_FEED_TRACE") != nullptr;
        if (trace)
            std::fprintf(stderr, "request %s: outcome %d, %d bytes %s\n",
                request.toHex(' ').constData(), int(r.outcome), int(r.info.size()),
                r.info.left(24).toHex(' ').constData());
        return r;
    }

    SessionRequest request()
    {
        return [this](const QByteArray& info, int) { return answer(info); };
    }

    int requests = 0;
    QByteArray lastRequest;

private:
    SessionReply next(const QByteArray& request)
    {
        ++requests;
        lastRequest = request;
        SessionReply r;
        if (atEnd())
            return r;
        const quint8 control = byte();
        switch (control & 3) {
        case 0:
            r.outcome = SessionReply::Success;
            if (control & 4)
                r.info = echoedHead(request);
            r.info += bytes(u16());
            break;
        case 1:
            r.outcome = SessionReply::ErrorCode;
            r.code = std::max(1, int(byte()));
            break;
        case 2:
            r.outcome = SessionReply::NoReply;
            break;
        default:
            r.outcome = SessionReply::Refused;
            r.refusal = QStringLiteral("Not connected.");
            break;
        }
        return r;
    }

    const uint8_t* at;
    const uint8_t* end;
};
