#pragma once
// The device table: a left-button drag from any cell carries that cell's text as
// "Quorin/MoveDev" data to the group tree, which moves the current device into a group.

#include <QByteArray>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QTableWidget>

class QDrag;
class QMimeData;

inline constexpr char kMoveDevMimeType[] = "Quorin/MoveDev";

// The text in the data-stream form of a string: a 32-bit big-endian byte count, then UTF-16BE.
QByteArray encodeMoveDevData(const QString& text);
QString decodeMoveDevData(const QByteArray& data);
// Mime data with that one format; the caller owns it.
QMimeData* makeMoveDevMimeData(const QString& text);

class DragTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit DragTableWidget(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Runs the prepared drag. The toolkit deletes the drag once it has run; an override that
    // does not run it must delete it.
    virtual Qt::DropAction execDrag(QDrag* drag);

private:
    // A persistent index, not the item: a refill of the table between press and move deletes the
    // items and leaves this index invalid instead of dangling.
    QPersistentModelIndex pressedIndex;
    QPoint pressPoint;
};
