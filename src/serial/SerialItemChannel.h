#pragma once
// The serial console as the configuration pages' channel: each request is one Modbus-ASCII
// command inside the setup-mode bracket 0x02 ... 0x03.

#include "editors/ItemChannel.h"

class MainWindow;

class SerialItemChannel : public ItemChannel
{
public:
    explicit SerialItemChannel(MainWindow* window);

    // Items are numbered from 1; a failed entry keeps its place; written values are never
    // committed (a read brings the device's values back).
    static ItemChannelRules rules();

    bool beginSequence() override;
    void endSequence() override;
    ItemReply selectCategory(quint16 id) override;
    ItemReply readDescriptor(const ItemAddress& at) override;
    ItemReply readOptionPiece(const ItemAddress& at, quint8 language, quint8 piece) override;
    ItemReply readValue(const ItemAddress& at) override;
    ItemReply readFileInfo(const ItemAddress& at, quint16 fileId) override;
    ItemReply writeItem(const ItemAddress& at, const QByteArray& value) override;
    void report(const QString& text, const QString& title) override;

private:
    ItemReply command(const QByteArray& request);

    MainWindow* const window;
};

// Installs the serial console as the main window's serial page channel (Launchers.h).
void registerSerialChannel();
