#pragma once
// What a test sets up before it builds a MainWindow.

#include <QString>
#include <QtGlobal>

// A UDP port free on both IPv4 and IPv6 (the window binds both), or 0.
quint16 freeUdpPort();

// Resets the process state, leaves only the root group, points the application directory at
// the given folder, takes this machine's id and a free discovery port, and installs the serial
// console as the serial page's channel, as the program does. False without a port.
bool setUpMainWindowEnvironment(const QString& applicationDirectory);
