// termios implementation of the serial port; works on ttys and pseudo-terminals alike.
#include "platform/SerialPort.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

namespace {
// B0 doubles as "unknown rate". Set on a line it would mean hang up, so configure() tests for it
// and never applies it.
speed_t speedOf(int baud)
{
    switch (baud) {
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    default:
        return B0;
    }
}
} // namespace

bool isSupportedBaud(int baud)
{
    return speedOf(baud) != B0;
}

SerialPort::SerialPort(QObject* parent)
    : QObject(parent)
{ }

SerialPort::~SerialPort()
{
    close();
}

QString SerialPort::devicePath(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return name;
    return QStringLiteral("/dev/") + name;
}

bool SerialPort::open(const QString& path)
{
    // A port already held is released first, even if the new path then fails to open.
    close();
    const QByteArray native = devicePath(path).toUtf8();
    // O_NOCTTY keeps the port from becoming the controlling terminal. O_NONBLOCK keeps the open
    // from waiting for a carrier and makes a full output queue report EAGAIN, which writeAll()
    // relies on.
    int h = ::open(native.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (h < 0)
        return false;
    // TIOCEXCL refuses later openers (other than root); an already exclusive port refuses us
    // above with EBUSY.
    // The lock refuses a second opener in this or another process even where TIOCEXCL does
    // not (a privileged process passes TIOCEXCL).
    if (!isatty(h) || ::flock(h, LOCK_EX | LOCK_NB) != 0 || ::ioctl(h, TIOCEXCL) != 0) {
        ::close(h);
        return false;
    }
    // Stored only after all checks passed, so isOpen() is true only for a locked terminal.
    fd = h;
    return true;
}

bool SerialPort::configure(int baud)
{
    if (fd < 0)
        return false;
    termios t {};
    if (tcgetattr(fd, &t) != 0)
        return false;
    cfmakeraw(&t);
    t.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    // CLOCAL ignores the modem control lines, so a cable without them works; CREAD enables the
    // receiver.
    t.c_cflag |= CS8 | CLOCAL | CREAD;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    // With both at 0 a read returns at once with what is queued, possibly nothing.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    const speed_t speed = speedOf(baud);
    if (speed != B0) {
        cfsetispeed(&t, speed);
        cfsetospeed(&t, speed);
    }
    // For an unknown rate the raw mode is still applied and only the speed stays; the result is
    // false all the same.
    return tcsetattr(fd, TCSANOW, &t) == 0 && speed != B0;
}

void SerialPort::close()
{
    // Does nothing on a closed port, so open() and the destructor may call it at any time.
    if (fd >= 0) {
        ::ioctl(fd, TIOCNXCL);
        ::flock(fd, LOCK_UN);
        ::close(fd);
        fd = -1;
    }
}

void SerialPort::purgeInput()
{
    if (fd >= 0)
        tcflush(fd, TCIFLUSH);
}

int SerialPort::queuedBytes() const
{
    if (fd < 0)
        return -1;
    int n = 0;
    if (::ioctl(fd, FIONREAD, &n) != 0)
        return -1;
    return n;
}

QByteArray SerialPort::readQueued(int maxBytes)
{
    QByteArray out;
    if (fd < 0 || maxBytes <= 0)
        return out;
    out.resize(maxBytes);
    ssize_t n;
    do {
        n = ::read(fd, out.data(), size_t(maxBytes));
    } while (n < 0 && errno == EINTR);
    // Shrinks the buffer to what arrived; an error and an empty queue both give an empty array.
    out.resize(n > 0 ? int(n) : 0);
    return out;
}

bool SerialPort::writeAll(const QByteArray& bytes)
{
    if (fd < 0)
        return false;
    qsizetype done = 0;
    // A write may take only part: if 60 of 100 bytes went out, the next pass starts at byte 60
    // with 40 left.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            // The output queue is full, so wait up to a second for room. The limit applies to each
            // wait, not to the whole transfer.
            pollfd p { fd, POLLOUT, 0 };
            if (::poll(&p, 1, 1000) <= 0)
                return false;
            continue;
        }
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool SerialPort::waitReadable(int ms) const
{
    if (fd < 0)
        return false;
    pollfd p { fd, POLLIN, 0 };
    int r;
    do {
        // poll takes a negative time as "wait forever"; it is turned into 0 to keep the wait
        // bounded.
        r = ::poll(&p, 1, ms < 0 ? 0 : ms);
    } while (r < 0 && errno == EINTR);
    // poll also wakes for a hang-up or an error, which alone does not count as input.
    return r > 0 && (p.revents & POLLIN);
}

} // namespace platform
