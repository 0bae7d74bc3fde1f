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

class QSettings;

// The element numbers of an INI array that are present in the file, up to its "size", in
// ascending order. A damaged "size" far beyond the stored elements would otherwise make a reader
// spin on empty elements. usualKey, when given, is a key every written element has: elements
// holding it are found with one lookup each rather than a listing of the array.
QList<int> presentArrayElements(
    QSettings& db, const QString& array, const QString& usualKey = QString());

// Adds the pairs and names of the "GroupList" array of an open quorin.db to groups. Elements
// whose id is 0 or below or equals their parent id are skipped (they would make a group its own
// child).
void readGroupElements(QSettings& db, GroupTable& groups);

// The built-in name of group 0 for the text family and the locale name.
QString rootGroupName(bool chinese, const QString& languageCode);
