#include "core/HostEnvironment.h"

#include "core/PromptService.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

QString comPortDescription(const QString& friendlyName)
{
    const int cut = friendlyName.indexOf(QLatin1String("(COM"));
    return cut < 0 ? friendlyName : friendlyName.left(cut);
}

bool enumComPorts(QList<ComPortInfo>& ports)
{
    QList<platform::SerialPortEntry> entries;
    const bool complete = platform::listSerialPorts(entries);
    for (const auto& e : entries)
        ports.append({ e.portName, comPortDescription(e.friendlyName) });
    return complete;
}

void listLocalIPv4()
{
    localIPv4List.clear();
    QStringList addresses;
    int code = 0;
    if (!platform::listIPv4Addresses(addresses, &code)) {
        prompts().message(nullptr, QMessageBox::Information, QStringLiteral("error"),
            QStringLiteral("GetIpAddrTable call failed with code %1").arg(code), QMessageBox::Ok,
            QMessageBox::Ok);
        return;
    }
    localIPv4List = addresses;
}

namespace {

// The light theme's text size. It is the application font rather than a rule of the sheet: a
// rule that matches every widget would make each of them a style-sheet target.
constexpr int kThemePointSize = 9;

// Gives the sheet to each top-level window when the window is first polished, before it is laid
// out or drawn. A sheet on the application makes every widget a style-sheet widget from its
// construction on, and each reparenting in a form's setup (every page added to a tab or stacked
// widget) then polishes the moved subtree again, which costs more than building the form. Set on
// the finished window, the sheet polishes its widgets once.
class WindowStyleSheet : public QObject
{
public:
    using QObject::QObject;
    QString sheet;
    QFont fontBefore;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Polish || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || !w->styleSheet().isEmpty())
            return false;
        // A menu or dialog inside a styled window already draws with that window's sheet.
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            if (!p->styleSheet().isEmpty())
                return false;
        }
        w->setStyleSheet(sheet);
        return false;
    }
};

QPointer<WindowStyleSheet> windowStyleSheet;

} // namespace

void loadStyleSheet(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        if (!windowStyleSheet) {
            windowStyleSheet = new WindowStyleSheet(qApp);
            windowStyleSheet->fontBefore = QApplication::font();
            qApp->installEventFilter(windowStyleSheet);
        }
        windowStyleSheet->sheet = QString::fromUtf8(file.readAll());
        QFont font = windowStyleSheet->fontBefore;
        font.setPointSize(kThemePointSize);
        QApplication::setFont(font);
        return;
    }
    prompts().message(nullptr, QMessageBox::Information, QStringLiteral("tip"),
        QStringLiteral("cannot find style file ") + path, QMessageBox::Ok, QMessageBox::Ok);
}

void unloadStyleSheet()
{
    if (!windowStyleSheet)
        return;
    QApplication::setFont(windowStyleSheet->fontBefore);
    delete windowStyleSheet;
}

CertDigest fileDigest(const QByteArray& pathUtf8)
{
    CertDigest d;
    const QString path = QString::fromUtf8(pathUtf8);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return d;
    d.present = 1;
    QCryptographicHash md5(QCryptographicHash::Md5);
    QFile file(path);
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly))
        md5.addData(&file);
    d.md5 = md5.result();
    return d;
}

void loadCertDigests()
{
    AppConfig& cfg = appConfig();
    for (int i = 0; i < CertCount; ++i)
        cfg.certDigests[i] = fileDigest(cfg.certPath(i));
}
