// The floor of the start-up benchmark: the least a Qt Widgets program does before its first
// window is mapped. Built with the tool's own flags. With --text the dialog holds a label, a line
// edit and a button, as a login window does: text needs the font database, which an empty
// dialog never loads.
#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Minimal dialog"));
    if (app.arguments().contains(QStringLiteral("--text"))) {
        auto* form = new QFormLayout(&dialog);
        form->addRow(new QLabel(QStringLiteral("Password:")), new QLineEdit);
        form->addRow(new QPushButton(QStringLiteral("OK")));
    }
    return dialog.exec();
}
