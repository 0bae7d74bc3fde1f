#pragma once
// What the property grid and its cells need of the code that owns them. The editors sit below
// the network session and the serial page, so they reach them only through these small
// interfaces, which the owners implement (and tests fake).

#include "editors/FileTransferChannel.h"

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QtGlobal>

// The device operations the SNMP v3 user and e-mail test cells run through the network session.
// None of them shows a box; the caller reports the outcome. Grids whose owner has no session
// (the serial page, the IO point dialog) hold a null session, and the cells refuse before
// calling.
class GridSession
{
public:
    virtual ~GridSession() = default;

    // Adds one user from its 164-byte record. False with the reason in `error` when the device
    // refused or did not answer.
    virtual bool addSnmpV3User(const QByteArray& record, QString& error) = 0;
    // Removes every SNMP v3 user of the device.
    virtual bool clearSnmpV3Users(QString& error) = 0;
    // Has the device send a test mail; `result` gets the device's result text or the reason it
    // failed. The flag is the device's success byte.
    virtual bool sendTestEmail(const QString& subject, const QString& content, QString& result) = 0;
};

inline bool addSnmpV3User(GridSession* session, const QByteArray& record, QString& error)
{
    return session->addSnmpV3User(record, error);
}
inline bool clearSnmpV3Users(GridSession* session, QString& error)
{
    return session->clearSnmpV3Users(error);
}
inline bool sendTestEmail(
    GridSession* session, const QString& subject, const QString& content, QString& result)
{
    return session->sendTestEmail(subject, content, result);
}

// Device files move through FileTransferChannel (editors/FileTransferChannel.h): the
// process-wide channel routes them through the main window to the open network session or the
// serial page, and tests install a fake. The file cell and its dialogs use it directly.

// The owner's side of a grid. The owner widget is also the grid's parent and the event filter of
// every combo box the grid creates. Owners that filter swallow wheel events aimed at value
// widgets (isValueWheelEvent), so the wheel scrolls the table instead of changing a value.
class GridOwner
{
public:
    virtual ~GridOwner() = default;

    // Slot for VEKOneConfig::SubTypeChanged (connect with connectClassTypeSlot). The sending grid
    // is QObject::sender(); its classTypeId is the chosen class type. The owner writes the id into
    // the main page's selecting item, re-reads the sending page's items for sub category
    // typeIndex + 1 and calls its showItems.
    virtual void classTypeChanged(int categoryID, int typeIndex) = 0;
};

// True for a wheel event aimed at a combo box or spin box: what the owners' filters consume.
inline bool isValueWheelEvent(QObject* watched, QEvent* event)
{
    return event->type() == QEvent::Wheel
        && (watched->inherits("QComboBox") || watched->inherits("QAbstractSpinBox"));
}
