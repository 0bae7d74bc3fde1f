// The floor of the start-up benchmark: the least a Qt Widgets program does before its first
// window is mapped. Built with the tool's own flags.
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Minimal dialog"));
    return dialog.exec();
}
