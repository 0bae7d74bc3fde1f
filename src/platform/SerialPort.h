#pragma once
// A serial port as the serial page uses it: exclusive raw 8N1 access, a receive purge, the count
// of queued bytes and a bounded wait for input. Waits block in the kernel (poll), never spin.

#include <QByteArray>
#include <QObject>
#include <QString>

namespace platform {

class SerialPort : public QObject
{
public:
    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    // Opens the device path for exclusive reading and writing. A second opener is refused while
    // this one holds the port. False when the path cannot be opened or is held. A bare port name
    // (no directory) names a device of the system's device directory (see devicePath).
    bool open(const QString& path);
    // The path a port name stands for: ttyUSB0 is /dev/ttyUSB0; a name with a directory stays.
    static QString devicePath(const QString& name);
    // Raw mode, 8 data bits, no parity, 1 stop bit at the given rate. Rates the host does not
    // know leave the rate as it was; false then.
    bool configure(int baud);
    void close();
    bool isOpen() const { return fd >= 0; }

    // Discards what was received and not yet read.
    void purgeInput();
    // Bytes waiting to be read; -1 on error.
    int queuedBytes() const;
    // Reads at most maxBytes of what is queued, without waiting.
    QByteArray readQueued(int maxBytes);
    // Writes all bytes; false when a write fails or makes no progress.
    bool writeAll(const QByteArray& bytes);
    // Waits up to ms for input; true when bytes are readable.
    bool waitReadable(int ms) const;

    int nativeHandle() const { return fd; }

private:
    int fd = -1;
};

// The rates the serial page offers.
bool isSupportedBaud(int baud);

} // namespace platform
