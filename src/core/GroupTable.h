#pragma once
// The device groups as read at start: who is whose child, the names, the highest id in use.

#include <QList>
#include <QMap>
#include <QString>

struct GroupTable
{
    QMap<int, QList<int>> children; // parent id to child ids, in file order
    QMap<int, QString> names;
    int highestId = 0;

    void addPair(int parentId, int childId) { children[parentId].append(childId); }
    // The name is kept when the group already has one (the root keeps its built-in name).
    void nameIfUnnamed(int id, const QString& name)
    {
        if (!names.contains(id))
            names.insert(id, name);
    }
    void clear() { *this = GroupTable(); }
};

GroupTable& groupTable();

// The built-in name of group 0 for the text family and the locale name.
QString rootGroupName(bool chinese, const QString& languageCode);
