// What the light style sheet draws: the windows as start-up styles them, pixel for pixel against
// the same windows under the reference sheet (tests/data/style), the light theme as it was first
// written with every rule application-wide. Both are drawn in this process, so fonts and toolkit
// are the same on either side; an unstyled drawing beside them shows that a scene sees the sheet.
#include "MainWindowFixture.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/HostEnvironment.h"
#include "core/QtGuiDrag.h"
#include "devicelist/MainWindow.h"
#include "session/DevNetConfig.h"
#include "session/EditFixScript.h"
#include "ui_DevNetConfig.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

enum class Sheet { None, Reference, Product };

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The window as the user first sees it: shown, exposed, active, its posted layout work done.
QImage shot(QWidget* w)
{
    w->show();
    if (!QTest::qWaitForWindowExposed(w, 30000))
        return QImage();
    // Active, so that the focus frame is drawn in every drawing of a scene; a popup is never
    // the active window itself.
    if (w->windowType() != Qt::Popup) {
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w, 30000))
            return QImage();
    }
    QCoreApplication::sendPostedEvents();
    return w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Differences of two drawings, or an empty text when they are the same.
QString difference(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull())
        return QStringLiteral("a window was not exposed or not activated");
    if (a.size() != b.size())
        return QStringLiteral("size %1x%2 against %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    int count = 0;
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (pa[x] != pb[x]) {
                ++count;
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    if (count == 0)
        return QString();
    return QStringLiteral("%1 pixels differ within (%2,%3) %4x%5")
        .arg(count)
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

// Counts the style changes each widget goes through.
class StyleChanges : public QObject
{
public:
    QHash<QObject*, int> perWidget;
    StyleChanges() { qApp->installEventFilter(this); }
    ~StyleChanges() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::StyleChange)
            ++perWidget[o];
        return false;
    }
    // Widgets that went through more than one.
    int restyled() const
    {
        int n = 0;
        for (int changes : perWidget)
            n += changes > 1 ? 1 : 0;
        return n;
    }
};

class WidgetGallery : public QDialog
{
public:
    QComboBox* combo = new QComboBox;

    WidgetGallery()
    {
        auto* grid = new QGridLayout(this);
        int row = 0;
        auto add = [&](QWidget* a, QWidget* b = nullptr) {
            grid->addWidget(a, row, 0);
            if (b)
                grid->addWidget(b, row, 1);
            ++row;
        };
        add(new QLabel(QStringLiteral("Label")), new QLineEdit(QStringLiteral("line edit")));
        auto* disabledEdit = new QLineEdit(QStringLiteral("disabled"));
        disabledEdit->setEnabled(false);
        auto* readOnly = new QLineEdit(QStringLiteral("read only"));
        readOnly->setReadOnly(true);
        add(disabledEdit, readOnly);
        combo->addItems({ QStringLiteral("first"), QStringLiteral("second") });
        auto* editable = new QComboBox;
        editable->setEditable(true);
        editable->addItem(QStringLiteral("editable"));
        add(combo, editable);
        auto* spin = new QSpinBox;
        spin->setValue(42);
        auto* dspin = new QDoubleSpinBox;
        dspin->setValue(2.5);
        add(spin, dspin);
        auto* checked = new QCheckBox(QStringLiteral("checked"));
        checked->setChecked(true);
        auto* radio = new QRadioButton(QStringLiteral("radio"));
        radio->setChecked(true);
        add(checked, radio);
        auto* disabledCheck = new QCheckBox(QStringLiteral("disabled"));
        disabledCheck->setEnabled(false);
        auto* tool = new QToolButton;
        tool->setText(QStringLiteral("..."));
        add(disabledCheck, tool);
        auto* button = new QPushButton(QStringLiteral("Push"));
        auto* disabledButton = new QPushButton(QStringLiteral("Disabled"));
        disabledButton->setEnabled(false);
        add(button, disabledButton);
        auto* group = new QGroupBox(QStringLiteral("Group"));
        auto* inGroup = new QVBoxLayout(group);
        inGroup->addWidget(new QLabel(QStringLiteral("in a group")));
        auto* checkable = new QGroupBox(QStringLiteral("Checkable"));
        checkable->setCheckable(true);
        (new QVBoxLayout(checkable))->addWidget(new QLabel(QStringLiteral("in a group")));
        add(group, checkable);
        auto* bar = new QProgressBar;
        bar->setValue(50);
        auto* toolbar = new QToolBar;
        toolbar->addAction(QStringLiteral("Action"));
        add(bar, toolbar);
        auto* text = new QTextEdit(QStringLiteral("text edit"));
        auto* plain = new QPlainTextEdit(QStringLiteral("plain text edit"));
        text->setMaximumHeight(60);
        plain->setMaximumHeight(60);
        add(text, plain);
        auto* table = new QTableWidget(3, 2);
        table->setHorizontalHeaderLabels({ QStringLiteral("A"), QStringLiteral("B") });
        table->setAlternatingRowColors(true);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                table->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1,%2").arg(r).arg(c)));
        table->selectRow(1);
        table->setMaximumHeight(130);
        auto* tree = new QTreeWidget;
        tree->setHeaderLabels({ QStringLiteral("Tree") });
        auto* top = new QTreeWidgetItem(tree, { QStringLiteral("top") });
        new QTreeWidgetItem(top, { QStringLiteral("child") });
        tree->expandAll();
        tree->setMaximumHeight(130);
        add(table, tree);
        auto* tabs = new QTabWidget;
        tabs->addTab(new QLabel(QStringLiteral("first tab")), QStringLiteral("First"));
        tabs->addTab(new QLabel(QStringLiteral("second tab")), QStringLiteral("Second"));
        auto* splitter = new QSplitter;
        splitter->addWidget(new QLabel(QStringLiteral("left")));
        splitter->addWidget(new QLabel(QStringLiteral("right")));
        add(tabs, splitter);
        add(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    }
};

} // namespace

class TestStyleSheetLook : public QObject
{
    Q_OBJECT
private:
    QFont defaultFont;
    QPalette defaultPalette;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PromptRecorder> rec;

    void applySheet(Sheet sheet)
    {
        if (sheet == Sheet::Reference)
            qApp->setStyleSheet(
                readText(QStringLiteral(QUORIN_TEST_DATA_DIR "/style/light-reference.qss")));
        else if (sheet == Sheet::Product)
            loadStyleSheet(QStringLiteral(":/light/style_light.qss")); // as start-up does
    }

    // Everything a drawing changed in the application goes back to how the toolkit starts.
    void resetSheet()
    {
        unloadStyleSheet();
        qApp->setStyleSheet(QString());
        QApplication::setFont(defaultFont);
        QApplication::setPalette(defaultPalette);
    }

    // The main window as start-up builds it; the password step's dialog is drawn on the way.
    std::unique_ptr<MainWindow> mainWindow(QList<QImage>* dialogShots)
    {
        rec->dialogHandler = [dialogShots](QDialog* d) {
            if (dialogShots)
                dialogShots->append(shot(d));
            d->hide();
            return int(QDialog::Accepted);
        };
        auto w = std::make_unique<MainWindow>();
        rec->dialogHandler = nullptr;
        return w;
    }

    QList<QImage> draw(const QString& scene, Sheet sheet)
    {
        applySheet(sheet);
        QList<QImage> shots;
        if (scene == QLatin1String("login") || scene == QLatin1String("first-run password")) {
            appConfig().noAppPassword = scene != QLatin1String("login");
            appConfig().appPassword = "pw";
            mainWindow(&shots);
        } else if (scene == QLatin1String("main window")) {
            auto w = mainWindow(nullptr);
            shots << shot(w.get());
            w->ui->stackedWidget->setCurrentWidget(w->ui->pgCOMM);
            shots << shot(w.get());
            // Enabled, as once a port is open.
            w->ui->widget_2->setEnabled(true);
            w->ui->btnDeviceConfigure->setEnabled(true);
            shots << shot(w.get());
        } else if (scene == QLatin1String("delete menu")) {
            auto w = mainWindow(nullptr);
            shots << shot(w.get());
            auto* menu = w->findChild<QMenu*>(QStringLiteral("deleteMenu"));
            if (menu) {
                menu->popup(w->mapToGlobal(QPoint(200, 100)));
                shots << shot(menu);
                menu->hide();
            }
        } else if (scene == QLatin1String("session dialog")) {
            DeviceEntry e;
            e.version = 4;
            e.sameWithCurrent = 1;
            e.devName = "Look";
            e.utf8Names = 1;
            e.ipv4 = QStringLiteral("127.0.0.1");
            e.ConfigPort = 6104;
            DevNetConfig d(&e);
            shots << shot(&d);
            // As after the login: the session panels enabled, every tab in turn.
            d.ui->panelSys->show();
            d.setNetSessionEnabled(true);
            QTabWidget* tabs = d.ui->tabWidget;
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                shots << shot(&d);
            }
        } else if (scene == QLatin1String("script editor")) {
            EditFixScript d(EditFixScript::ThreadMode);
            d.setScript(QStringLiteral("-- stack\nlocal n = 0\nwhile true do\n  n = n + 1\nend\n"));
            shots << shot(&d);
        } else if (scene == QLatin1String("widget gallery")) {
            // One of each kind the forms use, in the states they show, for the dialogs that no
            // scene here builds.
            WidgetGallery gallery;
            shots << shot(&gallery);
            gallery.combo->showPopup();
            QWidget* popup = gallery.combo->view()->window();
            shots << shot(popup);
            gallery.combo->hidePopup();
        } else if (scene == QLatin1String("drag label")) {
            QtGuiDrag label;
            label.setText(QStringLiteral("00112233445566778899aabbccddeeff"));
            shots << shot(&label);
        } else if (scene == QLatin1String("message box")) {
            QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
                QStringLiteral("Certificates need be set before network configuration."),
                QMessageBox::Ok);
            shots << shot(&box);
        }
        resetSheet();
        return shots;
    }

private slots:
    void initTestCase()
    {
        // A blinking caret would make two drawings of one window differ.
        QApplication::setCursorFlashTime(0);
        // A desktop whose own font is larger than the sheet's, so that the sheet's font shows.
        QFont desktop = QApplication::font();
        desktop.setPointSize(13);
        QApplication::setFont(desktop);
        defaultFont = QApplication::font();
        defaultPalette = QApplication::palette();
    }
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(setUpMainWindowEnvironment(dir->path()));
        groupTable().names.insert(0, QStringLiteral("Devices found"));
        rec = std::make_unique<PromptRecorder>();
    }
    void cleanup()
    {
        rec.reset();
        resetSheet();
    }

    // Built and shown, a window's widgets take the sheet once each: a sheet that reached them
    // while the form was still being put together restyles every subtree moved into a tab or
    // stacked widget, which costs more than building the form.
    void windowsTakeTheSheetOnce()
    {
        applySheet(Sheet::Product);
        StyleChanges changes;
        appConfig().noAppPassword = false;
        appConfig().appPassword = "pw";
        {
            auto w = mainWindow(nullptr);
            QVERIFY(!shot(w.get()).isNull());
            DeviceEntry e;
            e.version = 4;
            DevNetConfig d(&e, w.get());
            QVERIFY(!shot(&d).isNull());
        }
        QVERIFY(changes.perWidget.size() > 100);
        // A few widgets are moved once more after the sheet came (the popups the toolkit builds
        // when first asked for them); on a sheet set on the application it is nearly all.
        QVERIFY2(changes.restyled() * 20 < changes.perWidget.size(),
            qPrintable(QStringLiteral("%1 of %2 widgets took the sheet more than once")
                           .arg(changes.restyled())
                           .arg(changes.perWidget.size())));
    }

    void drawsAsTheReference_data()
    {
        QTest::addColumn<QString>("scene");
        for (const char* scene : { "login", "first-run password", "main window", "delete menu",
                 "session dialog", "message box", "drag label", "script editor", "widget gallery" })
            QTest::newRow(scene) << QString::fromLatin1(scene);
    }
    void drawsAsTheReference()
    {
        QFETCH(QString, scene);
        const QList<QImage> unstyled = draw(scene, Sheet::None);
        const QList<QImage> reference = draw(scene, Sheet::Reference);
        const QList<QImage> product = draw(scene, Sheet::Product);
        QVERIFY(!reference.isEmpty());
        QCOMPARE(product.size(), reference.size());
        QCOMPARE(unstyled.size(), reference.size());
        bool seesTheSheet = false;
        for (int i = 0; i < reference.size(); ++i)
            seesTheSheet = seesTheSheet || !difference(unstyled[i], reference[i]).isEmpty();
        QVERIFY2(seesTheSheet, "the scene draws the same without the sheet");
        for (int i = 0; i < reference.size(); ++i) {
            const QString why = difference(reference[i], product[i]);
            if (why.isEmpty())
                continue;
            const QString base = QDir::temp().filePath(
                QStringLiteral("quorin-look-%1-%2").arg(scene).arg(i).replace(' ', '-'));
            reference[i].save(base + QStringLiteral("-reference.png"));
            product[i].save(base + QStringLiteral("-product.png"));
            QFAIL(
                qPrintable(QStringLiteral("drawing %1: %2 (see %3-*.png)").arg(i).arg(why, base)));
        }
    }
};

QTEST_MAIN(TestStyleSheetLook)
#include "tst_stylesheetlook.moc"
