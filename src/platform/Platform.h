#pragma once
// Host facilities. Everything the program asks of the operating system goes through here, so a
// port to another host only replaces the implementation file.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// Keep the working directory out of the library search path. Nothing to do on this host: shared
// objects are never looked up in the working directory.
void setLibrarySearchDirectory();

// Full path of the running executable, and its directory without a trailing separator.
QString executablePath();
QString executableDirectory();

// Processor identification, leaf 0, in register order EAX, EBX, ECX, EDX.
struct CpuIdRegisters
{
    quint32 eax = 0;
    quint32 ebx = 0;
    quint32 ecx = 0;
    quint32 edx = 0;
};
CpuIdRegisters cpuIdLeaf0();

// Physical over logical desktop width: 1.0 where the host does no display scaling of its own.
double screenScaleFactor();

// The system locale's name with "_" (de_DE, zh_CN). Tests may override it.
QString systemLocaleName();
void setSystemLocaleOverride(const QString& name);

// True for the locale that selects the Chinese text family (Chinese, PRC).
bool isChinesePrcLocale(const QString& localeName);

// A console for diagnostics. Standard output already serves here.
void openDiagnosticConsole();

// One serial port as the host lists it.
struct SerialPortEntry
{
    QString portName; // the name to open (/dev/ttyUSB0)
    QString friendlyName; // what the host calls the device
};
// Lists the present serial ports; false when the listing was refused or stopped early.
bool listSerialPorts(QList<SerialPortEntry>& out);
// The same from a given tty class directory (tests point it at a fake tree).
bool listSerialPortsFrom(const QString& ttyClassDir, QList<SerialPortEntry>& out);
void setSerialClassDirOverride(const QString& dir);

// Every IPv4 address of the host as dotted text; false with a system error code on failure.
bool listIPv4Addresses(QStringList& out, int* errorCode);

// Whether the current user may write the file (real access check, not the mode bits alone).
bool canWriteFile(const QString& path);
void setWriteAccessCheck(std::function<bool(const QString&)> check); // empty: the real one

// While alive, new files are created readable and writable by their owner only.
class OwnerOnlyFileCreation
{
public:
    OwnerOnlyFileCreation();
    ~OwnerOnlyFileCreation();
    OwnerOnlyFileCreation(const OwnerOnlyFileCreation&) = delete;
    OwnerOnlyFileCreation& operator=(const OwnerOnlyFileCreation&) = delete;

private:
    unsigned m_previous;
};

} // namespace platform
