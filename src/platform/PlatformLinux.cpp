/*
 * Answers the program's questions to the host from /proc, /sys and system calls. Locale, serial
 * class directory and write check can be replaced through setters; the replacements are kept in
 * globals that the matching queries consult first. The listing functions append to the caller's
 * list and do not clear it.
 */
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace platform {

namespace {
// An empty value in any of these three means that the real host is asked, so setting an empty one
// undoes an override.
QString g_localeOverride;
QString g_serialClassDir;
std::function<bool(const QString&)> g_writeCheck;
} // namespace

void setLibrarySearchDirectory() { }

QString executablePath()
{
    // No fixed cap: grow the buffer until the link fits.
    QByteArray buf(512, '\0');
    for (;;) {
        // readlink adds no terminator and cuts a long path without an error. A result that fills
        // the buffer may therefore be cut: 512 bytes in a 512-byte buffer lead to another try with
        // 1024.
        ssize_t n = ::readlink("/proc/self/exe", buf.data(), size_t(buf.size()));
        if (n < 0)
            return QString();
        if (n < buf.size())
            return QFile::decodeName(QByteArray(buf.constData(), int(n)));
        buf.resize(buf.size() * 2);
    }
}

QString executableDirectory()
{
    const QString path = executablePath();
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // /opt/app/tool gives /opt/app. The empty path of a failed lookup has no slash and is returned
    // as it is.
    return slash < 0 ? path : path.left(slash);
}

CpuIdRegisters cpuIdLeaf0()
{
    CpuIdRegisters r;
#if defined(__i386__) || defined(__x86_64__)
    unsigned a = 0, b = 0, c = 0, d = 0;
    __cpuid(0, a, b, c, d);
    r.eax = a;
    r.ebx = b;
    r.ecx = c;
    r.edx = d;
#else
    // No identification instruction off x86: the host name's bytes fill the four registers, so the
    // identifier keeps its 32-hex-digit form and still tells PCs apart.
    char host[HOST_NAME_MAX + 1] = {};
    ::gethostname(host, sizeof host - 1);
    // Four characters go into each register, the first ending up highest: "pc-7" gives 0x70632D37
    // in the first. A group of fewer characters sits in the low bytes, and registers not reached
    // stay 0.
    quint32 regs[4] = { 0, 0, 0, 0 };
    for (int i = 0; host[i] && i < 16; ++i)
        regs[i / 4] = (regs[i / 4] << 8) | quint8(host[i]);
    r.eax = regs[0];
    r.ebx = regs[1];
    r.ecx = regs[2];
    r.edx = regs[3];
#endif
    return r;
}

double screenScaleFactor()
{
    return 1.0;
}

QString systemLocaleName()
{
    if (!g_localeOverride.isEmpty())
        return g_localeOverride;
    return QLocale::system().name();
}

void setSystemLocaleOverride(const QString& name)
{
    g_localeOverride = name;
}

bool isChinesePrcLocale(const QString& localeName)
{
    // Language identifier 2052 is Chinese as used in the PRC; Taiwan, Hong Kong and others differ.
    const QLocale loc(localeName);
    // zh_CN passes; zh_TW has the right language but fails on the territory.
    return loc.language() == QLocale::Chinese && loc.territory() == QLocale::China
        && localeName.startsWith(QLatin1String("zh"));
}

void openDiagnosticConsole() { }

// A missing file and an empty one both give an empty string, which the callers take as "not
// stated".
static QString readTrimmed(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll()).trimmed();
}

// Returns false only when the directory does not exist; a directory without usable ports gives
// true and adds nothing.
bool listSerialPortsFrom(const QString& ttyClassDir, QList<SerialPortEntry>& out)
{
    QDir dir(ttyClassDir);
    if (!dir.exists())
        return false;
    const QStringList names
        = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString& name : names) {
        const QString entry = dir.filePath(name);
        const QFileInfo device(entry + QLatin1String("/device"));
        if (!device.exists())
            continue; // virtual terminals and ptys have no device link
        // The driver entry is a link, and the last part of its resolved target is the driver's
        // name. Without the link the name is empty.
        const QString driver
            = QFileInfo(QFileInfo(entry + QLatin1String("/device/driver")).canonicalFilePath())
                  .fileName();
        if (driver == QLatin1String("serial8250")) {
            // The legacy driver registers ports that have no hardware behind them: type 0.
            const QString type = readTrimmed(entry + QLatin1String("/type"));
            if (type.isEmpty() || type == QLatin1String("0"))
                continue;
        }
        // A USB adapter names itself in its interface or device descriptor.
        QString friendly = readTrimmed(entry + QLatin1String("/device/interface"));
        if (friendly.isEmpty())
            friendly = readTrimmed(entry + QLatin1String("/device/../product"));
        // The last resort is the driver's name or else the port's own, so the friendly name is
        // never empty.
        if (friendly.isEmpty())
            friendly = driver.isEmpty() ? name : driver;
        out.append({ QLatin1String("/dev/") + name, friendly });
    }
    return true;
}

void setSerialClassDirOverride(const QString& dir)
{
    g_serialClassDir = dir;
}

bool listSerialPorts(QList<SerialPortEntry>& out)
{
    return listSerialPortsFrom(
        g_serialClassDir.isEmpty() ? QStringLiteral("/sys/class/tty") : g_serialClassDir, out);
}

bool listIPv4Addresses(QStringList& out, int* errorCode)
{
    struct ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        // errno is stored at once, before another call can overwrite it.
        if (errorCode)
            *errorCode = errno;
        return false;
    }
    QStringList loopback;
    for (struct ifaddrs* it = list; it; it = it->ifa_next) {
        // Interfaces without an address have a null pointer here, so it is tested before the
        // family is read.
        if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET)
            continue;
        const auto* sin = reinterpret_cast<const struct sockaddr_in*>(it->ifa_addr);
        // The address is stored in network order, so its bytes in memory are already the dotted
        // parts from left to right, whatever the host's byte order.
        const quint8* b = reinterpret_cast<const quint8*>(&sin->sin_addr.s_addr);
        const QString text = QStringLiteral("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]);
        // Loopback goes last so that it is never the first, default choice.
        if (b[0] == 127)
            loopback.append(text);
        else
            out.append(text);
    }
    ::freeifaddrs(list);
    out.append(loopback);
    if (errorCode)
        *errorCode = 0;
    return true;
}

bool canWriteFile(const QString& path)
{
    if (g_writeCheck)
        return g_writeCheck(path);
    // A file that does not exist counts as not writable.
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

void setWriteAccessCheck(std::function<bool(const QString&)> check)
{
    g_writeCheck = std::move(check);
}

// The mask removes the rights of group and others, so a file requested with 0666 is created with
// 0600. It belongs to the whole process, so files created by other threads meanwhile are affected
// too.
OwnerOnlyFileCreation::OwnerOnlyFileCreation()
    : m_previous(::umask(077))
{ }

// Puts back the mask found at construction, so nested objects must end in reverse order, as scopes
// do.
OwnerOnlyFileCreation::~OwnerOnlyFileCreation()
{
    ::umask(mode_t(m_previous));
}

} // namespace platform
