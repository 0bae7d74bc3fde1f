#pragma once
// The group tree: accepts "Quorin/MoveDev" drops and names the group a device is dropped on.

#include <QTreeWidget>

class DropTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit DropTreeWidget(QWidget* parent = nullptr);

signals:
    void DeviceDropIn(QTreeWidgetItem* item);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
