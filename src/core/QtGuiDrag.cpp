#include "core/QtGuiDrag.h"

#include "ui_QtGuiDrag.h"

QtGuiDrag::QtGuiDrag(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QtGuiDrag)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

QtGuiDrag::~QtGuiDrag()
{
    delete ui;
}

void QtGuiDrag::setText(const QString& text)
{
    ui->label->setText(text);
}
