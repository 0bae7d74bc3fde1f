#pragma once
// What the program learns about the PC: serial ports, IPv4 interfaces, the style sheet and the
// fingerprints of the configured certificate files.

#include "core/AppConfig.h"

#include <QList>
#include <QString>

struct ComPortInfo
{
    QString portName;
    QString description; // the friendly name cut before its "(COM" note
};

// Appends the present serial ports; false when the listing was refused or stopped early.
bool enumComPorts(QList<ComPortInfo>& ports);
// The description rule on its own.
QString comPortDescription(const QString& friendlyName);

// Refills localIPv4List; a failure shows the "error" box and leaves it empty.
void listLocalIPv4();

// Applies the style sheet at path to the application: every window polished from now on is
// drawn with it, in the theme's text size. A missing file shows the "tip" box.
void loadStyleSheet(const QString& path);
// Windows polished from now on are drawn without the sheet, in the font of before (tests).
void unloadStyleSheet();

// One file's fingerprint: present when a file or folder of that name exists; the MD5 of what
// could be read (of nothing for a folder or an unreadable file).
CertDigest fileDigest(const QByteArray& pathUtf8);
// Recomputes the ten records of appConfig() from its ten paths.
void loadCertDigests();
