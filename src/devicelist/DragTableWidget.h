#pragma once
// The device table: its rows can be dragged onto a group of the tree.

#include <QTableWidget>

class DragTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit DragTableWidget(QWidget* parent = nullptr) : QTableWidget(parent) {}
};
