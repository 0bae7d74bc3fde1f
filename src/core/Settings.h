#pragma once
// Reading quorin.ini into the settings record, and the one way its writers save values back.

#include "core/AppConfig.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// More device types than any product family has; a bigger count is a damaged file.
constexpr int kMaxDeviceTypes = 1000;
constexpr quint16 kDefaultSvrPort = 6104;
constexpr int kDefaultConnectTimeout = 2;
constexpr double kMaxScreenFactor = 10.0; // larger factors are taken as damage

struct SettingsReadResult
{
    bool fileExists = false;
    double screenFactor
        = 0.0; // "Config/ScreenFactor"; only a value above 0 replaces the computed one
    QStringList droppedValues; // keys whose protected text did not decrypt on this PC
};

// Fills cfg and defaults from the file at path. cfg's passPhrase and raw machine id must be set
// (the file's own pass phrase key, when present, replaces the phrase before passwords are read).
// chinese picks "NAME" over "ENAME" for the device types.
SettingsReadResult readSettingsFile(const QString& path, const QString& appDir, bool chinese,
    AppConfig& cfg, FirstSetupDefaults& defaults);

// Writes the given keys and waits for the file to be on disk. Files holding protected passwords
// are created readable by their owner only. On failure error holds the reason.
bool saveIniValues(
    const QString& path, const QList<QPair<QString, QVariant>>& values, QString* error = nullptr);
