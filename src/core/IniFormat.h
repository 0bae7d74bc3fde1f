#pragma once
// The settings format of quorin.ini, quorin.db and devscript.ini: the toolkit's INI syntax, read and written by
// our own code behind QSettings. The toolkit's INI reader hands "@Variant(...)" and
// "@DateTime(...)" values to its binary stream decoder, which believes the counts inside: one
// short value in a hand-edited or foreign file makes it reserve tens of gigabytes. This reader
// gives every other value exactly as the toolkit's reader does and reads those two forms as empty
// (invalid) values; the writer writes the toolkit's text for every value the tool stores.

#include <QByteArray>
#include <QByteArrayView>
#include <QSettings>
#include <QStringList>

// The format to open both files with; registered on first use.
QSettings::Format iniFileFormat();

// The two halves of the format. Reading never fails: like the toolkit's reader it keeps every
// key it can make out. Keys whose value was in a binary form are appended to binaryKeys.
QSettings::SettingsMap readIniText(QByteArrayView text, QStringList* binaryKeys = nullptr);
// Sections and keys in sorted order, as the toolkit writes them on this platform. A value of a
// type the toolkit would stream in binary is written as its text, or as "@Invalid()" without one.
QByteArray writeIniText(const QSettings::SettingsMap& map);
