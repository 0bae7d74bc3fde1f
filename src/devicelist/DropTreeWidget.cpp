/*
 * Accepts drags that carry the device format and reports the group item they land on through
 * DeviceDropIn. The enter, move and drop handlers share one format test, and the drop also needs
 * an item under the pointer. The carried text is decoded for the log line alone; the signal names
 * just the target.
 */
#include "devicelist/DropTreeWidget.h"

#include "core/Logging.h"
#include "devicelist/DragTableWidget.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

bool carriesDevice(const QDropEvent* event)
{
    return event->mimeData() && event->mimeData()->hasFormat(QLatin1String(kMoveDevMimeType));
}

} // namespace

DropTreeWidget::DropTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    setAcceptDrops(true);
    setDropIndicatorShown(true);
}

void DropTreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!carriesDevice(event)) {
        event->ignore();
        return;
    }
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void DropTreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (carriesDevice(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DropTreeWidget::dropEvent(QDropEvent* event)
{
    if (!carriesDevice(event)) {
        event->ignore();
        return;
    }
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    // Moving over the empty area is accepted, so a drop below the last group gets this far and is
    // refused here without a signal.
    if (!target) {
        event->ignore();
        return;
    }
    const QString text
        = decodeMoveDevData(event->mimeData()->data(QLatin1String(kMoveDevMimeType)));
    logAlways(
        "Drop %s into %s\r\n", text.toUtf8().constData(), target->text(0).toUtf8().constData());
    // Directly connected slots run inside this call. The target is not used afterwards, so a slot
    // may rebuild the tree.
    emit DeviceDropIn(target);
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}
