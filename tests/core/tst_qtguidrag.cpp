// The drag label: frameless, translucent, and drawn off screen without ever being shown.
#include "core/QtGuiDrag.h"

#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Bounding box of the pixels that are not fully transparent; null when there is none.
QRect inkBox(const QImage& img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(img.pixel(x, y)) != 0)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

class TestQtGuiDrag : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt()
    {
        QtGuiDrag d;
        QCOMPARE(d.objectName(), QStringLiteral("QtGuiDrag"));
        QCOMPARE(d.size(), QSize(102, 36));
        QCOMPARE(d.windowTitle(), QStringLiteral("Form"));
        auto* layout = d.findChild<QVBoxLayout*>("verticalLayout");
        auto* label = d.findChild<QLabel*>("label");
        QVERIFY(layout && label);
        QCOMPARE(layout->count(), 1);
        QCOMPARE(layout->itemAt(0)->widget(), label);
        QCOMPARE(label->text(), QStringLiteral("TextLabel"));
        QVERIFY(d.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!d.isVisible());

        d.setText(QStringLiteral("DEV-01"));
        QCOMPARE(label->text(), QStringLiteral("DEV-01"));
    }

    // Frameless and no other hint; the window type is the one Qt derives from the parent (a
    // widget without parent is always a window).
    void windowFlags_data()
    {
        QTest::addColumn<bool>("withParent");
        QTest::newRow("no parent") << false;
        QTest::newRow("parent") << true;
    }
    void windowFlags()
    {
        QFETCH(bool, withParent);
        QWidget parent;
        QtGuiDrag d(withParent ? &parent : nullptr);
        QCOMPARE(d.windowFlags() & ~Qt::WindowType_Mask, Qt::WindowFlags(Qt::FramelessWindowHint));
        QCOMPARE(d.windowType(), withParent ? Qt::Widget : Qt::Window);
        QCOMPARE(d.parentWidget(), withParent ? &parent : nullptr);
        QVERIFY(d.testAttribute(Qt::WA_TranslucentBackground));
    }

    // The two ways a caller gets the drag picture: grab(), and render() into an image it
    // cleared itself.
    void renderedTransparentButText_data()
    {
        QTest::addColumn<bool>("grab");
        QTest::newRow("grab") << true;
        QTest::newRow("render") << false;
    }
    void renderedTransparentButText()
    {
        QFETCH(bool, grab);
        auto picture = [grab](QtGuiDrag& d) {
            if (grab)
                return d.grab().toImage().convertToFormat(QImage::Format_ARGB32);
            QImage img(d.size(), QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            d.render(&img);
            return img.convertToFormat(QImage::Format_ARGB32);
        };

        QtGuiDrag d; // like the device table: no parent, never shown
        d.setText(QString());
        const QImage blank = picture(d);
        QCOMPARE(blank.size(), QSize(102, 36));
        QVERIFY2(inkBox(blank).isNull(), "nothing but the text may be drawn");

        const QString text = QStringLiteral("Controller 7");
        d.setText(text);
        const QImage img = picture(d);
        QCOMPARE(img.size(), QSize(102, 36));
        const QRect ink = inkBox(img);
        QVERIFY2(!ink.isNull(), "the text is drawn");

        // The ink stays inside the text's place in the label (left, vertically centred).
        auto* label = d.findChild<QLabel*>("label");
        const QFontMetrics fm(label->font());
        const QRect cr = label->contentsRect().translated(label->pos());
        const QRect textRect = QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
            QSize(fm.horizontalAdvance(text), fm.height()), cr);
        QVERIFY2(textRect.adjusted(-2, -2, 2, 2).contains(ink),
            qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside the text")
                           .arg(ink.x())
                           .arg(ink.y())
                           .arg(ink.width())
                           .arg(ink.height())));
        QVERIFY(ink.width() > fm.horizontalAdvance(text) / 2);
        // Opaque ink exists, but most of the picture stays clear.
        int opaque = 0;
        int clear = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const int a = qAlpha(img.pixel(x, y));
                opaque += a == 255;
                clear += a == 0;
            }
        }
        QVERIFY(opaque > 0);
        QVERIFY(clear > img.width() * img.height() / 2);
    }
};

QTEST_MAIN(TestQtGuiDrag)
#include "tst_qtguidrag.moc"
