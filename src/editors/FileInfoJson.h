#pragma once
// The short JSON text a device reports for each of its files: time stamp, size and a description
// with type, text encoding, writability and the display names of both text families.

#include <QString>
#include <QtGlobal>
#include <optional>

struct FileInfoJson
{
    qint64 time = 0; // seconds since 1970-01-01 00:00:00 UTC
    quint32 size = 0; // bytes
    QString type; // "txt", "lua", anything else is a binary file
    QString encode; // "utf8" when the device gave none
    bool readOnly = false; // true unless "rw" is the number 1
    QString nameEn;
    QString nameCn;

    bool isTextFile() const { return isPlainText() || isLua(); }
    bool isPlainText() const { return type == QLatin1String("txt"); }
    bool isLua() const { return type == QLatin1String("lua"); }
    QString displayName(bool chinese) const { return chinese ? nameCn : nameEn; }
};

// Parses the text; none when it is not valid JSON. Missing keys and keys of another JSON type
// take their defaults, and a top level that is not an object counts as an empty object.
std::optional<FileInfoJson> parseFileInfoJson(const QString& text);

// The line the file cell shows: display name, size and the time in the PC's local time, in the
// pattern of the chosen text family. Neither pattern is translated.
QString fileInfoLine(const FileInfoJson& info, bool chinese);
