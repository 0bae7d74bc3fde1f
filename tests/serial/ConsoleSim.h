/*
 * Console input takes one path: loop() reads the master side on a worker thread, feed() routes
 * each byte by console state, and a complete Modbus line goes to handleFrame(), which answers from
 * the categories and file maps. The settings are filled in before run(), the other side opens
 * slavePath(), and the records are read while holding lock. The state only moves forward, from
 * login to shell to command mode, and start can skip the early stages. Item requests depend on an
 * earlier category selection, because itemAt() searches the selected category alone.
 */
#pragma once
// A device's serial console on the master side of a pseudo-terminal, written from the protocol
// text alone (its own hex, LRC and layouts; nothing of the tool's codec): the login dialogue,
// the command word, setup mode and the Modbus-ASCII configuration commands. It keeps what the
// tool writes and can be told to stay silent in chosen places.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <stdlib.h>
#include <thread>
#include <unistd.h>

struct SimItem
{
    QByteArray name;
    quint8 type = 0;
    quint8 writable = 1;
    quint16 length = 0;
    quint8 hidden = 0;
    // Raw bytes: a value read returns them as they are and an accepted write replaces them, with
    // no check against type or length.
    QByteArray value;
    QList<QByteArray> optionPieces; // the last one carries the last-piece flag
};
struct SimClassType
{
    // Sent as four two's-complement bytes, low byte first, so -2 travels as FE FF FF FF.
    qint32 id = 0;
    QByteArray name;
    QList<SimItem> items;
};
struct SimSub
{
    quint16 selectorIndex = 0;
    QList<SimClassType> types;
};
struct SimCategory
{
    // Selection works by this id, while the category and class-type queries address a category by
    // its position in the list, counted from 1.
    quint16 id = 0;
    QByteArray name;
    QList<SimItem> items;
    QList<SimSub> subs;
};
// One entry per accepted write; a silenced or refused write shows up in requests only.
struct SimWrite
{
    int object, subPage, index;
    QByteArray value;
};

class ConsoleSim
{
public:
    // SilentCommand differs from Command only in leaving a bare Enter unanswered; setup bytes and
    // frames are still handled. Dead answers nothing, though 0x02 and 0x03 still reach the trace.
    enum Start { Login, Shell, Command, SilentCommand, Dead };

    // Set before start(); read by the simulator thread afterwards under the lock.
    Start start = Login;
    QByteArray host = "quorin";
    QByteArray user = "admin";
    QByteArray password = "s3cret-Pw";
    // When false, the dialogue stops after the user name: nothing more is sent, and each further
    // line is taken as a new user name.
    bool askPassword = true;
    bool answerSetup = true;
    quint8 configVersion = 3;
    bool utf8 = true;
    QList<SimCategory> categories;
    // Matched by item number alone, so an entry applies to that number on the main page and on the
    // sub pages alike.
    QSet<int> silentWrites; // item numbers whose write gets no answer
    QSet<int> refusedWrites; // item numbers whose write the device refuses with an error code
    bool silentSave = false;
    bool refuseSave = false; // save and reboot answered with an error code
    bool refuseSelect = false; // category selection answered with an error code
    QSet<int> silentValues; // main-page item numbers whose value read gets no answer
    QSet<int> silentClassTypes; // class-type numbers (from 1) whose query gets no answer
    int replyDelayMs = 0; // before each framed answer
    QMap<quint16, QByteArray> files;
    QMap<quint16, QByteArray> fileInfo;

    // What the tool did.
    QList<QByteArray> requests; // decoded message bytes of every frame
    QList<SimWrite> writes;
    int saves = 0, reboots = 0, setupEnters = 0, setupLeaves = 0;
    // The console's view of every sequence: E an answered 0x02, e one left unanswered, F a
    // frame, L 0x03.
    QByteArray trace;
    // The worker holds it while it handles everything from one read, reply delays included, so a
    // thread looking at the records may wait that long.
    std::mutex lock;

    // slave stays empty if a step of opening the pty fails, so an empty slavePath() means there is
    // no console to connect to.
    ConsoleSim()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            slave = QString::fromLocal8Bit(ptsname(master));
        // Keeps the pty alive while the tool has the slave closed.
        if (!slave.isEmpty())
            holdFd = ::open(ptsname(master), O_RDWR | O_NOCTTY);
        // Neither read nor write may block the worker, or it would not get back to checking stop
        // and the join in the destructor would hang.
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    ~ConsoleSim()
    {
        // The thread has to end before the descriptors are closed, because loop() polls and reads
        // master. It is not joinable if run() was never called.
        stop = true;
        if (worker.joinable())
            worker.join();
        if (holdFd >= 0)
            ::close(holdFd);
        if (master >= 0)
            ::close(master);
    }
    QString slavePath() const { return slave; }
    // The state is copied before the thread exists, so the first byte already meets the chosen
    // start. Call it once per object: assigning to a std::thread that is still joinable terminates
    // the program.
    void run()
    {
        state = start;
        worker = std::thread([this] { loop(); });
    }

private:
    int master = -1;
    int holdFd = -1;
    QString slave;
    std::thread worker;
    std::atomic<bool> stop { false };
    Start state = Login;
    enum Step { AwaitEnter, AwaitUser, AwaitPassword } step = AwaitEnter;
    QByteArray pending;
    int current = -1; // selected category id

    void send(const QByteArray& b)
    {
        // Only framed answers begin with a colon, so prompts and the login dialogue are never
        // delayed.
        if (replyDelayMs > 0 && b.startsWith(':'))
            std::this_thread::sleep_for(std::chrono::milliseconds(replyDelayMs));
        (void)!::write(master, b.constData(), size_t(b.size()));
    }

    void loop()
    {
        char buf[4096];
        while (!stop) {
            pollfd p { master, POLLIN, 0 };
            // The 20 ms timeout bounds how long an idle loop takes to notice stop.
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n <= 0) {
                // poll() may report the descriptor again at once although nothing can be read, so
                // a short sleep keeps the loop from spinning.
                usleep(10000);
                continue;
            }
            std::lock_guard<std::mutex> g(lock);
            for (ssize_t i = 0; i < n; ++i)
                feed(buf[i]);
        }
    }

    // pending holds the typed line before command mode and the open frame once in it. It is
    // emptied before a typed line is acted on, so no shell text ends up in the first frame.
    void feed(char c)
    {
        // A control byte counts only when no line or frame is under way. In the login and shell
        // stages it is traced and then still joins the typed line, so a stray 0x02 in front of
        // brcmd keeps that command from matching.
        if (pending.isEmpty() && c == '\x02')
            trace.append((state == Command || state == SilentCommand) && answerSetup ? 'E' : 'e');
        if (pending.isEmpty() && c == '\x03')
            trace.append('L');
        if (state == Dead)
            return;
        if (state == Command || state == SilentCommand) {
            if (pending.isEmpty() && c == '\x02') {
                ++setupEnters;
                if (answerSetup)
                    send(frame(setupAnswer()));
                return;
            }
            if (pending.isEmpty() && c == '\x03') {
                ++setupLeaves;
                return;
            }
            if (pending.isEmpty() && c == '\r') {
                if (state == Command)
                    send("\r\n>");
                return;
            }
            // Outside a frame everything but the opening colon is dropped. Once a frame is open,
            // all bytes are collected, CR included, until LF closes it.
            if (pending.isEmpty() && c != ':')
                return;
            pending.append(c);
            if (c == '\n') {
                handleFrame(pending);
                pending.clear();
            }
            return;
        }
        // Enter is CR, so a CR LF pair ends one line and not two.
        if (c == '\n')
            return;
        if (c != '\r') {
            pending.append(c);
            return;
        }
        const QByteArray line = pending;
        pending.clear();
        if (state == Shell) {
            if (line == "brcmd") {
                state = Command;
                send("\r\ncommand mode\r\n>");
            } else {
                send("\r\n[root@" + host + " ~]# ");
            }
            return;
        }
        switch (step) {
        // Whatever was typed before the first CR is discarded; it only brings up the login prompt.
        case AwaitEnter:
            send("\r\n" + host + " login: ");
            step = AwaitUser;
            break;
        case AwaitUser:
            lastUser = line;
            if (askPassword) {
                send("\r\nPassword: ");
                step = AwaitPassword;
            }
            break;
        case AwaitPassword:
            if (line == password && lastUser == user) {
                state = Shell;
                send("\r\n[root@" + host + " ~]# ");
            } else {
                // The new prompt goes out with the rejection, so the next line is the user name
                // and no extra Enter is needed.
                send("\r\nLogin incorrect\r\n" + host + " login: ");
                step = AwaitUser;
            }
            break;
        }
    }
    QByteArray lastUser;

    // ---- the frame, from the protocol text ----
    static QByteArray frame(const QByteArray& msg)
    {
        static const char digits[] = "0123456789ABCDEF";
        QByteArray out(":");
        unsigned sum = 0;
        for (char ch : msg) {
            const unsigned v = quint8(ch);
            sum += v;
            out.append(digits[v >> 4]).append(digits[v & 15]);
        }
        // The LRC is the two's complement of the byte sum: 00 43 03 adds up to 0x46 and gives BA.
        // The outer mask turns 0x100 into 00 when the low byte of the sum is zero.
        const unsigned lrc = (0x100 - (sum & 0xFF)) & 0xFF;
        out.append(digits[lrc >> 4]).append(digits[lrc & 15]).append("\r\n");
        return out;
    }
    static bool unframe(const QByteArray& line, QByteArray& msg)
    {
        // The shortest line is a colon, one message byte, the LRC and CR LF, seven characters.
        // Whole hex pairs plus the other three characters always make an odd length.
        if (line.size() < 7 || line.size() % 2 == 0 || !line.endsWith("\r\n"))
            return false;
        const QByteArray hex = line.mid(1, line.size() - 3);
        msg = QByteArray::fromHex(hex);
        // fromHex() skips characters that are not hex digits, so a result that is too short gives
        // them away.
        if (msg.size() * 2 != hex.size())
            return false;
        // The LRC is still in msg here, which is why a good frame sums to 0 modulo 256; it is cut
        // off afterwards.
        unsigned sum = 0;
        for (char ch : msg)
            sum += quint8(ch);
        if ((sum & 0xFF) != 0)
            return false;
        msg.chop(1);
        return true;
    }
    // Low byte first. A field that reaches past the end reads as 0.
    static quint16 u16(const QByteArray& b, int at)
    {
        return b.size() >= at + 2 ? quint16(quint8(b[at]) | quint8(b[at + 1]) << 8) : 0;
    }
    static QByteArray le(quint64 v, int width)
    {
        QByteArray b;
        for (int i = 0; i < width; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
        return b;
    }
    // Name fields are exactly 48 bytes, filled with NULs; longer text is cut, and then no NUL ends
    // it.
    static QByteArray padded(const QByteArray& text) { return text.leftJustified(48, '\0', true); }

    QByteArray setupAnswer() const
    {
        QByteArray b;
        b.append('\0').append('\x11').append(char(configVersion)).append('\x07');
        b.append(QByteArray::fromHex("a1b2c3d4e5f6"));
        b.append("SIM-1");
        return b;
    }

    // Answers echo the first 11 request bytes. A category query has only 8 and is filled up with
    // zeros, so the answer's own fields still begin at offset 11.
    QByteArray head(const QByteArray& req) const
    {
        QByteArray h = req.left(11).leftJustified(11, '\0', true);
        h[1] = '\x43';
        return h;
    }

    const SimCategory* currentCategory() const
    {
        for (const SimCategory& c : categories)
            if (c.id == current)
                return &c;
        return nullptr;
    }
    // number counts from 1. subPage 0 is the main page and ignores index; otherwise subPage picks
    // a sub from 1 and index one of its types from 0, so (2, 1, 0) is the second item of the first
    // type in the first sub. The pointer leads into categories, so a value stored through it is
    // what later reads return.
    SimItem* itemAt(int number, int subPage, int index)
    {
        for (SimCategory& c : categories) {
            if (c.id != current)
                continue;
            QList<SimItem>* list = &c.items;
            if (subPage > 0) {
                if (subPage > c.subs.size() || index >= c.subs[subPage - 1].types.size())
                    return nullptr;
                list = &c.subs[subPage - 1].types[index].items;
            }
            return number >= 1 && number <= list->size() ? &(*list)[number - 1] : nullptr;
        }
        return nullptr;
    }

    void handleFrame(const QByteArray& line)
    {
        QByteArray req;
        // A damaged frame or another function code gets no answer and leaves no record.
        if (!unframe(line, req) || req.size() < 3 || quint8(req[1]) != 0x43)
            return;
        requests.append(req);
        trace.append('F');
        const int op = quint8(req[2]);
        if (op == 2 || op == 3) {
            // Silence wins over refusal, and neither changes the counters. A refused save is 00 C3
            // 03 85, with the code after the operation byte; the other refusals put the code in
            // place of that byte.
            if (silentSave)
                return;
            if (refuseSave) {
                QByteArray r = req.left(3);
                r[1] = char(0xC3);
                send(frame(r + QByteArray(1, char(0x85))));
                return;
            }
            (op == 2 ? reboots : saves)++;
            send(frame(req.left(3)));
            return;
        }
        const int object = u16(req, 5);
        if (req.size() == 7) { // configure header
            QByteArray r = req.left(7);
            r[1] = '\x43';
            // Seven echoed bytes, five 16-bit numbers, four single bytes and the flag byte make an
            // answer of 22 bytes.
            r += le(quint64(categories.size()), 2) + le(4, 2) + le(3, 2) + le(2, 2) + le(1, 2);
            r += QByteArray::fromHex("05060708");
            r.append(char(utf8 ? 0x80 : 0x00));
            send(frame(r));
            return;
        }
        const int selector = quint8(req[7]);
        if (req.size() == 8 && selector == 0xFF) {
            if (object < 1 || object > categories.size())
                return;
            const SimCategory& c = categories[object - 1];
            QByteArray r = head(req) + le(0, 2) + le(c.id, 2) + padded(c.name)
                + padded(c.name + "-en") + le(quint64(c.items.size()), 2)
                + le(quint64(c.subs.size()), 2);
            send(frame(r));
            return;
        }
        const int subPage = u16(req, 8);
        const int index = quint8(req[10]);
        if (selector == 0xFD) {
            // Here subPage counts from 0, unlike in itemAt(). Index 0 asks for the number of types
            // and the selector, 1 and up for a single type, and an index beyond the last type gets
            // no answer.
            if (object < 1 || object > categories.size()
                || subPage >= categories[object - 1].subs.size())
                return;
            const SimSub& s = categories[object - 1].subs[subPage];
            if (index == 0) {
                send(frame(head(req) + le(quint64(s.types.size()), 2) + le(s.selectorIndex, 2)));
            } else if (silentClassTypes.contains(index)) {
                return;
            } else if (index <= s.types.size()) {
                const SimClassType& t = s.types[index - 1];
                send(frame(head(req) + le(quint64(t.items.size()), 2) + le(quint32(t.id), 4)
                    + padded(t.name) + padded(t.name + "-en")));
            }
            return;
        }
        if (selector == 0xFE && op == 1) {
            if (refuseSelect) {
                QByteArray r = head(req);
                r[1] = char(0xC3);
                r[2] = char(0x85);
                send(frame(r));
                return;
            }
            // Taken without a lookup: after an id that no category has, item requests are refused
            // because itemAt() finds nothing.
            current = object;
            send(frame(head(req)));
            return;
        }
        if (selector == 0x04) {
            const quint16 fileId = u16(req, 11);
            const quint32 block = quint32(u16(req, 13)) | quint32(u16(req, 15)) << 16;
            if (op == 0) {
                // Block 2 starts at byte 1024. Past the end, or for an unknown file, mid() yields
                // nothing and the answer is the bare 11-byte head.
                send(frame(head(req) + files.value(fileId).mid(int(block) * 512, 512)));
            } else {
                const int len = u16(req, 17);
                // Block 0 starts the file afresh. Later blocks are appended as they arrive,
                // whatever their number, so they have to come in order.
                if (block == 0)
                    files[fileId].clear();
                files[fileId].append(req.mid(19, len));
                send(frame(head(req)));
            }
            return;
        }
        if (selector == 0x03) {
            send(frame(head(req) + fileInfo.value(u16(req, 11))));
            return;
        }
        // Category and file requests have been dealt with above and need no selection; the item
        // requests from here on do.
        SimItem* item = itemAt(object, subPage, index);
        if (!item) {
            QByteArray r = head(req);
            r[1] = char(0xC3);
            r[2] = char(0x85);
            send(frame(r));
            return;
        }
        if (op == 1 && selector == 0x00) {
            if (silentWrites.contains(object))
                return;
            if (refusedWrites.contains(object)) {
                QByteArray r = head(req);
                r[1] = char(0xC3);
                r[2] = char(0x85);
                send(frame(r));
                return;
            }
            writes.append({ object, subPage, index, req.mid(11) });
            item->value = req.mid(11);
            send(frame(head(req)));
            return;
        }
        switch (selector) {
        case 0x01: {
            QByteArray r = head(req) + padded(item->name) + padded(item->name + "-en");
            r.append(char(item->type)).append(char(item->writable)) += le(item->length, 2);
            float lo = 0, hi = 65535;
            char f[8];
            // The limits are copied in the host's byte order, unlike the integers, which le() lays
            // out itself.
            memcpy(f, &lo, 4);
            memcpy(f + 4, &hi, 4);
            r.append(f, 8);
            r.append(char(item->hidden));
            send(frame(r));
            break;
        }
        case 0x02: {
            // Pieces count from 1. An item without pieces therefore never answers this query.
            const int piece = quint8(req[12]);
            if (piece < 1 || piece > item->optionPieces.size())
                return;
            QByteArray r = head(req);
            r.append('\0').append(piece == item->optionPieces.size() ? '\x01' : '\0');
            send(frame(r + item->optionPieces[piece - 1]));
            break;
        }
        case 0x00:
            // Applies to the main page only, unlike silentWrites; the same number on a sub page is
            // still answered.
            if (subPage == 0 && silentValues.contains(object))
                break;
            send(frame(head(req) + item->value));
            break;
        }
    }
};
