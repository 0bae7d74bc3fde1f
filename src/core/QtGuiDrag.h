#pragma once
// The frameless, translucent label that the device table renders into its drag picture.

#include <QWidget>

namespace Ui {
class QtGuiDrag;
}

class QtGuiDrag : public QWidget
{
    Q_OBJECT
public:
    explicit QtGuiDrag(QWidget* parent = nullptr);
    ~QtGuiDrag() override;

    void setText(const QString& text);

private:
    Ui::QtGuiDrag* ui;
};
