/*
 * Turns a left-button press followed by a long enough move into a drag that carries the pressed
 * cell's text. The press stores a persistent index and the position. The move measures its
 * distance from that position, uses up the index, builds mime data and a picture of the text, and
 * hands them to execDrag. Encoder and decoder set the same stream version, so both ends of a drag
 * agree on the bytes.
 */
#include "devicelist/DragTableWidget.h"

#include "core/QtGuiDrag.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QIODevice>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

QByteArray encodeMoveDevData(const QString& text)
{
    // "AB" becomes the eight bytes 00 00 00 04 00 41 00 42: the count is in bytes, not characters.
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << text;
    return data;
}

QString decodeMoveDevData(const QByteArray& data)
{
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_6_0);
    QString text;
    in >> text;
    // Data that ends too early changes the stream status, and the caller then gets a null string
    // instead of a partial one.
    return in.status() == QDataStream::Ok ? text : QString();
}

QMimeData* makeMoveDevMimeData(const QString& text)
{
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(kMoveDevMimeType), encodeMoveDevData(text));
    return mime;
}

DragTableWidget::DragTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    setDragDropMode(QAbstractItemView::InternalMove);
    setDragEnabled(true);
}

void DragTableWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QTableWidget::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    QTableWidgetItem* item = itemAt(pos);
    if (!item) {
        // A press below the last row neither selects nor clears anything.
        pressedIndex = QPersistentModelIndex();
        return;
    }
    pressedIndex = indexFromItem(item);
    setCurrentItem(item);
    // The row and column are those setCurrentItem has just made current, so it has to come first.
    emit cellClicked(currentRow(), currentColumn());
    pressPoint = pos;
    QTableWidget::mousePressEvent(event);
}

void DragTableWidget::mouseMoveEvent(QMouseEvent* event)
{
    // The base handler never runs: dragging must not extend a selection.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pos = event->position().toPoint();
    // With a start distance of 10, a move of 6 right and 4 down is enough: the sum counts, not the
    // straight line.
    if ((pos - pressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    QTableWidgetItem* item = pressedIndex.isValid() ? itemFromIndex(pressedIndex) : nullptr;
    if (!item)
        return;
    const QString text = item->text();
    pressedIndex = QPersistentModelIndex(); // one drag per press

    auto* drag = new QDrag(this);
    drag->setMimeData(makeMoveDevMimeData(text));
    QtGuiDrag label;
    label.setText(text);
    label.adjustSize();
    const QPixmap picture = label.grab();
    drag->setPixmap(picture);
    // The hot spot is in device-independent pixels. A 200 by 40 pixel picture at ratio 2 measures
    // 100 by 20, so its centre is (50, 10).
    const QSize size = picture.deviceIndependentSize().toSize();
    drag->setHotSpot(QPoint(size.width() / 2, size.height() / 2));
    execDrag(drag);
}

Qt::DropAction DragTableWidget::execDrag(QDrag* drag)
{
    return drag->exec(Qt::MoveAction);
}
