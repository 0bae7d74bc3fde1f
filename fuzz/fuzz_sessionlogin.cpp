// What a device sends over the session before and after the login, through the transport's line
// cutting and frame handling: the challenge, the login result (the device information record),
// keep-alives and replies of every class. The input is a series of pieces, each led by a byte:
//   bit 7 set  raw bytes: a length byte, then that many bytes, fed as they are
//   bit 7 clear  a frame: CID1, CID2, a 16-bit little-endian INFO length (at most 2047) and the
//              INFO, framed with a valid checksum and fed in two parts cut where the rest of the
//              lead byte says
// Every frame the transport answers with goes to a sink.
#include "SessionFeed.h"
#include "core/Logging.h"
#include "session/SessionModules.h"
#include "session/SessionTransport.h"

#include <QCoreApplication>

namespace {

void checkDevInfo(const DevInfo& info)
{
    // The record is the 24 bytes, nothing more.
    const QByteArray bytes = info.toBytes();
    require(bytes.size() == DevInfo::kSize);
    require(DevInfo::fromInfo(bytes).toBytes() == bytes);
    const ModuleInfo unit = session::mainUnitRecord(info, false);
    require(unit.address == 0 && unit.pointCount(0) == info.dioCount
        && unit.pointCount(1) == info.aioCount && unit.pointCount(2) == info.strCount
        && unit.pointCount(3) == info.enumCount && unit.settingCount(3) == info.enumItems);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return startCoreFuzzer(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Any record at all, read as far as it goes.
    checkDevInfo(DevInfo::fromInfo(QByteArray(reinterpret_cast<const char*>(data),
        qsizetype(std::min(size, size_t(DevInfo::kSize + 8))))));

    SessionFeed feed(data, size);
    SessionTransport transport;
    int answers = 0;
    transport.setFrameSink([&answers](const QByteArray& frame) {
        require(frame.endsWith('\r'));
        ++answers;
    });
    int accepted = 0;
    QObject::connect(&transport, &SessionTransport::loginAccepted, [&](const DevInfo& info) {
        ++accepted;
        require(transport.isLoggedIn());
        require(transport.loginResultLength() > 0);
        checkDevInfo(info);
    });
    int refused = 0;
    QObject::connect(&transport, &SessionTransport::loginRefused, [&] { ++refused; });

    quint32 frames = 0;
    bool raw = false;
    while (!feed.atEnd()) {
        const quint8 lead = feed.byte();
        if (lead & 0x80) {
            transport.feedBytes(feed.bytes(feed.byte()));
            raw = true;
            continue;
        }
        CfgFrameHeader h;
        h.CID1 = feed.byte();
        h.CID2 = feed.byte();
        const QByteArray info = feed.bytes(std::min<size_t>(feed.u16(), kCfgFrameMaxInfo));
        const QByteArray frame = h.encodeCfgFrame(info);
        require(frame.size() == 2 * info.size() + kCfgFrameOverhead);
        ++frames;
        const qsizetype cut = lead % (frame.size() + 1);
        transport.feedBytes(frame.left(cut));
        transport.feedBytes(frame.mid(cut));
    }
    const SessionFrameStats& stats = transport.frameStats();
    // However a frame is cut, it is taken whole; raw bytes may of course spoil the next one.
    require(raw || stats.framesIn == frames);
    require(stats.keepAlives <= stats.framesIn && quint32(answers) <= stats.framesIn);
    require(!transport.isLoggedIn() || accepted > 0);
    return 0;
}
