#pragma once
// The group tree: accepts device rows dropped onto a group.

#include <QTreeWidget>

class DropTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit DropTreeWidget(QWidget* parent = nullptr) : QTreeWidget(parent) {}

signals:
    void DeviceDropIn(QTreeWidgetItem* item);
};
