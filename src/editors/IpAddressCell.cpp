#include "editors/IpAddressCell.h"

#include "core/PromptService.h"
#include "editors/VekFixIPEdit.h"
#include "ui_VekManualIPProperty.h"

#include <QPointer>

namespace {

const char lineFormat[] = QT_TRANSLATE_NOOP(
    "VekManualIPProperty", "IP:%u.%u.%u.%u, Mask:%u.%u.%u.%u, GateWay:%u.%u.%u.%u");

} // namespace

QString fillUnsignedPlaceholders(const QString& format, const QList<uint>& numbers, int* found)
{
    QString out;
    out.reserve(format.size() + numbers.size() * 3);
    int count = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar next = i + 1 < format.size() ? format[i + 1] : QChar();
        if (format[i] == u'%' && next == u'%') {
            out += u'%';
            ++i;
        } else if (format[i] == u'%' && next == u'u') {
            if (count < numbers.size())
                out += QString::number(numbers.at(count));
            else
                out += QLatin1String("%u");
            ++count;
            ++i;
        } else {
            out += format[i];
        }
    }
    if (found)
        *found = count;
    return out;
}

VekManualIPProperty::VekManualIPProperty(const QByteArray& value, QWidget* parent)
    : QWidget(parent)
    , value(value.leftJustified(ValueSize, '\0', true))
    , ui(new Ui::VekManualIPProperty)
{
    ui->setupUi(this);
    showLine();
    connect(ui->btnModify, &QToolButton::clicked, this, &VekManualIPProperty::btnEdit_Clicked);
}

VekManualIPProperty::~VekManualIPProperty()
{
    delete ui;
}

QString VekManualIPProperty::lineText(const QByteArray& value)
{
    const QByteArray bytes = value.leftJustified(ValueSize, '\0', true);
    QList<uint> numbers;
    for (char c : bytes)
        numbers.append(quint8(c));
    // A translation that does not hold exactly the twelve numbers would show a wrong or
    // incomplete address; the untranslated line is better than that.
    int found = 0;
    const QString line = fillUnsignedPlaceholders(tr(lineFormat), numbers, &found);
    if (found == ValueSize)
        return line;
    return fillUnsignedPlaceholders(QString::fromLatin1(lineFormat), numbers);
}

void VekManualIPProperty::showLine()
{
    ui->ipPropShow->setText(lineText(value));
}

void VekManualIPProperty::btnEdit_Clicked()
{
    QPointer<VekManualIPProperty> self(this);
    QPointer<VekFixIPEdit> dialog = new VekFixIPEdit(value, this);
    const int result = prompts().execDialog(dialog);
    // The grid may have rebuilt its rows (and so deleted this cell) while the dialog ran.
    if (!self || !dialog)
        return;
    if (result == QDialog::Accepted) {
        value = dialog->value();
        showLine();
    }
    delete dialog;
}
