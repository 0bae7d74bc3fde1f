#pragma once
// Texts across the device border. Devices without the UTF-8 flag hold their texts in GBK; the
// program itself works in UTF-8 and Unicode. Every helper stops at the input's first zero byte,
// so a zero-padded fixed-width device field converts to its text alone. None of them fails:
// what the target encoding cannot hold is replaced.

#include <QByteArray>
#include <QString>

// UTF-8 bytes to bytes of the host's legacy code page (platform/CodePage.h).
QByteArray utf8ToAnsi(const QByteArray& utf8);

// Bytes of the host's legacy code page to UTF-8 bytes.
QByteArray ansiToUtf8(const QByteArray& ansi);

// GBK bytes to text, whatever the host's code page.
QString gbkToQString(const QByteArray& gbk);
