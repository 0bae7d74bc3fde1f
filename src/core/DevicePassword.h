#pragma once
// The fixed password field that device digests are taken over (login answer, password check).

#include <QByteArray>

constexpr int kDevicePasswordFieldBytes = 40;

// The first kMaxDevicePasswordBytes bytes of the UTF-8 password, zero-filled to 40: the last
// byte is always 0. A character cut at the limit stays cut, as the devices take it.
QByteArray devicePasswordField(const QByteArray& passwordUtf8);
