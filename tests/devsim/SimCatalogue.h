#pragma once
// The configuration catalogue and the run-state texts of a simulated device, from the
// "catalogue" object of its "tls" description, answered by position: category i, sub category
// j of category k, class type t of that sub category, run-state type k and its text blocks.

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

struct SimClassType
{
    qint32 id = 0;
    QByteArray name, nameEn;
    quint16 items = 0;
};

struct SimSubCategory
{
    quint16 selector = 0;
    int count = -1; // reported class-type count; -1: the number of types given
    QList<SimClassType> types;
};

struct SimCategory
{
    quint16 reserved = 0;
    quint16 id = 0;
    QByteArray name, nameEn;
    quint16 mainItems = 0;
    QList<SimSubCategory> subs;
};

struct SimRunState
{
    QByteArray name, nameEn;
    QList<QByteArray> blocks;
    bool flagLast = true; // false: no block is ever flagged last (block b is blocks[b % n])
};

struct SimCatalogue
{
    QList<SimCategory> categories;
    QList<SimRunState> runStates;
};

// Parses the "catalogue" object; false with error naming the place.
bool parseSimCatalogue(const QJsonValue& v, SimCatalogue& out, const QString& at, QString& error);

// The reply data after the echoed head for a catalogue or run-state read; false when the INFO
// is none of these or names an entry the device does not have.
bool simCatalogueAnswer(const SimCatalogue& c, const QByteArray& info, QByteArray& data);
