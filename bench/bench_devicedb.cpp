// quorin.db with many devices in many groups: loading and saving the device list, and filling the
// device table with the largest group, each beside a same-run baseline that does only the bare
// work (the same file through plain QSettings; the same cells into a bare QTableWidget).
//
//   bench_devicedb [--devices N] [--groups G] [--reps R] [--smoke]
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/PromptService.h"
#include "devicelist/DeviceDatabase.h"
#include "devicelist/MainWindow.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

namespace {

// Answers the window's password step and swallows its boxes, so nothing waits for a person.
class QuietPrompts : public PromptService
{
public:
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&, const QString&,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        // Every box is answered with Cancel and every dialog with Accepted, without showing
        // either, so a step that asks for confirmation is declined while a dialog step goes on.
        return QMessageBox::Cancel;
    }
    void infoBox(const QString&, const QString&) override { }
    int execDialog(QDialog*) override { return QDialog::Accepted; }
};

struct Options
{
    int devices = 10000;
    int groups = 200;
    int reps = 5;
    bool smoke = false;
};

// Unknown arguments are passed over, and the defaults stand for whatever is not given.
Options parse(const QStringList& args)
{
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // Takes the following argument as the value and moves i past it, so that it is not read as
        // an option. An option at the end of the line keeps its default, and 0, a negative number
        // or text becomes 1.
        auto next = [&](int& out) {
            if (i + 1 < args.size())
                out = qMax(1, args.at(++i).toInt());
        };
        if (a == QLatin1String("--devices"))
            next(o.devices);
        else if (a == QLatin1String("--groups"))
            next(o.groups);
        else if (a == QLatin1String("--reps"))
            next(o.reps);
        else if (a == QLatin1String("--smoke"))
            o.smoke = true;
    }
    // Applied after the loop, so a smoke run overrides the other counts wherever they stand on the
    // command line.
    if (o.smoke) {
        o.devices = 300;
        o.groups = 12;
        o.reps = 1;
    }
    // There are never more groups than devices: "--devices 5" brings the default of 200 groups
    // down to 5.
    o.groups = qMin(o.groups, o.devices);
    return o;
}

// One group holds a tenth of the devices, the others share the rest; a few of every state.
std::map<QString, DeviceEntry> makeDevices(const Options& o, int* largestGroup, int* largestSize)
{
    std::map<QString, DeviceEntry> devices;
    // With the defaults the first 1000 devices go into group 1, and the other 9000 spread over
    // groups 2 to 200, about 45 in each.
    const int big = qMax(1, o.devices / 10);
    *largestGroup = 1;
    *largestSize = 0;
    for (int i = 0; i < o.devices; ++i) {
        DeviceEntry e;
        for (int b = 0; b < 16; ++b)
            e.UID[b] = char((i * 131 + b * 17 + (i >> 8)) & 0xFF);
        // The low 16 bits of the index replace the first two bytes, which keeps the ids of the
        // first 65536 devices apart whatever the pattern above gives. Device 300 starts with 2C
        // 01. This matters because emplace() drops a second entry with the same key.
        e.UID[0] = char(i & 0xFF);
        e.UID[1] = char((i >> 8) & 0xFF);
        e.groupID = i < big ? 1 : 2 + (i % qMax(1, o.groups - 1));
        e.version = quint8(2 + i % 3);
        for (int b = 0; b < 6; ++b)
            e.mac[b] = char((i * 7 + b) & 0xFF);
        e.devType = quint16(100 + i % 12);
        e.setFeatures(quint16(i % 4));
        // Both addresses carry the index in their last two parts: device 300 ends in 1 and 44
        // here, and in 1 and 2c in the hex form below.
        e.ipv4 = QStringLiteral("198.18.%1.%2").arg((i >> 8) & 0xFF).arg(i & 0xFF);
        e.ipv6 = QStringLiteral("fe80::%1:%2").arg(i >> 8, 0, 16).arg(i & 0xFF, 0, 16);
        e.ipFlag = quint8(1 + i % 3);
        e.devSerial = QByteArray("SN") + QByteArray::number(100000 + i);
        e.devName = QByteArray("Device ") + QByteArray::number(i);
        e.devSubType = (i % 5) ? QByteArray() : QByteArray("B2");
        e.password = (i % 7) ? QByteArray("pw-") + QByteArray::number(i) : QByteArray();
        e.ConfigPort = 6104;
        e.cfgCa.present = e.cfgCert.present = e.cfgKey.present = 1;
        e.cfgCa.md5 = QByteArray(16, char(i & 0xFF));
        // The flags repeat with different periods, so they meet in many combinations instead of
        // always on the same devices.
        e.isNew = (i % 11) == 0;
        e.isFactoryPwd = (i % 13) == 0;
        e.sameWithCurrent = (i % 3) != 0;
        e.sameWithPrev = (i % 9) == 0;
        e.timeOutOfSync = (i % 17) == 0;
        e.hint = QStringLiteral("note %1").arg(i % 4);
        devices.emplace(e.uidText(), e);
    }
    // Counted from the finished map, so it is the number of rows the table has to show for group
    // 1.
    for (const auto& kv : devices)
        if (kv.second.groupID == 1)
            ++*largestSize;
    return devices;
}

GroupTable makeGroups(int groups)
{
    GroupTable g;
    // Group 0 is the root and hangs under -1, which is no group itself.
    g.addPair(-1, 0);
    g.names.insert(0, QStringLiteral("Devices found"));
    for (int id = 1; id <= groups; ++id) {
        // Two levels: every tenth group under the root, the others under the one before them.
        const int parent = (id - 1) % 10 == 0 ? 0 : id - (id - 1) % 10;
        // Groups 1, 11, 21 and so on sit under the root, and each of them heads the nine that
        // follow. For id 14, (14 - 1) % 10 is 3, so its parent is 11.
        g.addPair(parent, id);
        g.names.insert(id, QStringLiteral("Group %1").arg(id));
        g.highestId = id;
    }
    return g;
}

// Sorts its own copy. With an even count it takes the upper of the two middle values, so 1, 2, 3,
// 4 gives 3. No values give 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

double timeMs(const std::function<void()>& work)
{
    // Each step starts on a settled heap: otherwise the step after one that freed a whole
    // settings tree pays for merging the freed chunks when it reads its file.
    malloc_trim(0);
    // The clock starts after the trim, so the trim's own cost stays out of the figure.
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

// Every key of the file's array in element order, with its stored value.
struct ArraySnapshot
{
    QStringList keys; // the 26 keys of an element, in the writer's order
    std::vector<std::vector<QVariant>> rows;
};

// Reads back the file the application wrote, so that the plain baseline handles the same values.
// Each row follows the order of keys, which plainWrite() relies on when it pairs them up again. A
// key missing from an element leaves an invalid QVariant in its place.
ArraySnapshot snapshot(const QString& path, const QStringList& keys)
{
    ArraySnapshot s;
    s.keys = keys;
    QSettings db(path, QSettings::IniFormat);
    const int n = db.beginReadArray(QStringLiteral("DeviceList"));
    for (int i = 0; i < n; ++i) {
        db.setArrayIndex(i);
        std::vector<QVariant> row;
        row.reserve(size_t(keys.size()));
        for (const QString& k : keys)
            row.push_back(db.value(k));
        s.rows.push_back(std::move(row));
    }
    db.endArray();
    return s;
}

bool plainWrite(const QString& path, const ArraySnapshot& s)
{
    QSettings db(path, QSettings::IniFormat);
    // No size is given here, so endArray() stores one from the highest index written.
    // beginReadArray() needs that entry to know how many elements there are.
    db.beginWriteArray(QStringLiteral("DeviceList"));
    for (size_t i = 0; i < s.rows.size(); ++i) {
        db.setArrayIndex(int(i));
        for (int k = 0; k < s.keys.size(); ++k)
            db.setValue(s.keys.at(k), s.rows[i][size_t(k)]);
    }
    db.endArray();
    // Without this the file would be written when db is destroyed, after the status had already
    // been read. It also keeps the write inside the timed call.
    db.sync();
    return db.status() == QSettings::NoError;
}

qsizetype plainRead(const QString& path, const QStringList& keys)
{
    QSettings db(path, QSettings::IniFormat);
    const int n = db.beginReadArray(QStringLiteral("DeviceList"));
    // Adding up the text lengths makes every value be fetched and converted, and gives the caller
    // a figure that is 0 if nothing was read.
    qsizetype sink = 0;
    for (int i = 0; i < n; ++i) {
        db.setArrayIndex(i);
        for (const QString& k : keys)
            sink += db.value(k).toString().size();
    }
    db.endArray();
    return sink;
}

// What the two comparison tables need to rebuild a cell, held apart from the window's own items so
// that those can be replaced between repetitions.
struct CellCopy
{
    QString text;
    QBrush background;
    QString toolTip;
};

void report(const char* step, double ours, double base, int* over)
{
    // A baseline of 0 gives ratio 0 rather than a division by zero. 30 ms over 12 ms gives 2.50,
    // which is marked and counted, while exactly 2 still meets the aim.
    const double ratio = base > 0 ? ours / base : 0.0;
    std::printf("%-6s %10.2f ms   baseline %10.2f ms   ratio %5.2f%s\n", step, ours, base, ratio,
        ratio > 2.0 ? "   (over the aim of 2)" : "");
    if (ratio > 2.0)
        ++*over;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is built, so the variable has to be
    // set before that. A platform chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Options o = parse(app.arguments());
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary directory\n");
        return 1;
    }
    // The process-wide state is reset first and then filled. The raw id and the text id below hold
    // the same 16 bytes, and the raw one goes into each write and read of the device list, so it
    // must not change in between.
    resetProcessState();
    appDirectory = dir.path();
    appConfig().rawMachineId = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    appConfig().MachineId = QStringLiteral("00112233445566778899AABBCCDDEEFF");
    appConfig().svrPort = 0; // any free port: the window binds, nothing is sent
    QuietPrompts prompts;
    setPromptService(&prompts);

    int largestGroup = 0, largestSize = 0;
    const std::map<QString, DeviceEntry> devices = makeDevices(o, &largestGroup, &largestSize);
    groupTable() = makeGroups(o.groups);
    const QString ours = deviceDatabasePath();
    const QString plain = dir.filePath(QStringLiteral("plain.db"));
    std::printf("%d devices in %d groups, largest group %d devices, %d repetitions\n", o.devices,
        o.groups, largestSize, o.reps);

    int failures = 0;
    // Groups and devices go into the same file. If the groups cannot be written, the devices are
    // not tried.
    if (!writeGroupList(ours, groupTable(), QStringLiteral("(empty)"))
        || !writeDeviceList(ours, appConfig().rawMachineId, devices)) {
        std::fprintf(stderr, "the first write failed\n");
        return 1;
    }
    const QStringList keys { "UID", "groupID", "version", "mac", "devType", "features", "ipv4",
        "ipv6", "ipFlag", "devSerial", "devName", "devSubType", "password", "ConfigPort",
        "CfgCAExist", "CADigest", "CfgCertExist", "CertDigest", "CfgKeyExist", "KeyDigest", "isNew",
        "isFactoryPwd", "isPrevPwd", "sameWithCurrent", "sameWithPrev", "hint" };
    // Doubles as the first check: the file must hold as many elements as there are devices.
    const ArraySnapshot snap = snapshot(ours, keys);
    if (int(snap.rows.size()) != o.devices) {
        std::fprintf(stderr, "wrote %zu elements for %d devices\n", snap.rows.size(), o.devices);
        ++failures;
    }
    // An untimed first write, so that the first timed baseline save also replaces an existing
    // file.
    if (!plainWrite(plain, snap))
        ++failures;

    // Save: the same content over an existing file of the same size, both ways.
    std::vector<double> saveOurs, saveBase, loadOurs, loadBase;
    for (int r = 0; r < o.reps; ++r) {
        // The two saves take turns within a repetition, so a slow spell of the disk is likely to
        // touch both lists. A failed write is counted and does not stop the run.
        saveBase.push_back(timeMs([&] { failures += plainWrite(plain, snap) ? 0 : 1; }));
        saveOurs.push_back(timeMs(
            [&] { failures += writeDeviceList(ours, appConfig().rawMachineId, devices) ? 0 : 1; }));
    }
    // Load: into an empty map; the baseline reads every key of every element as text.
    for (int r = 0; r < o.reps; ++r) {
        qsizetype sink = 0;
        loadBase.push_back(timeMs([&] { sink = plainRead(plain, keys); }));
        // The map lives outside the timed function, so freeing the loaded devices is not part of
        // the load figure.
        std::map<QString, DeviceEntry> back;
        loadOurs.push_back(timeMs([&] { readDeviceList(ours, appConfig().rawMachineId, back); }));
        if (int(back.size()) != o.devices || sink == 0) {
            std::fprintf(stderr, "loaded %zu of %d devices\n", back.size(), o.devices);
            ++failures;
        }
        if (back.at(devices.begin()->first).password != devices.begin()->second.password)
            ++failures;
    }

    // Fill: the window loads the file itself; then the largest group goes into its table.
    std::vector<double> fillOurs, fillBase, fillFitted;
    {
        // The window has its own block, so it is gone before the results are printed. The fill
        // figures mean nothing unless it holds all the devices, so a wrong count ends the run
        // here.
        MainWindow window;
        if (!window.accepted || int(window.devices.size()) != o.devices) {
            std::fprintf(stderr, "the window did not load the devices\n");
            return 1;
        }
        QTableWidget* table = window.ui->tableDevice;
        QTableWidget bare;
        bare.setColumnCount(table->columnCount());
        QTableWidget fitted;
        fitted.setColumnCount(table->columnCount());
        // Switching sorting on sorts by the header's current indicator, so copying the section and
        // order makes this table do the same sort as the device table.
        fitted.horizontalHeader()->setSortIndicator(
            table->horizontalHeader()->sortIndicatorSection(),
            table->horizontalHeader()->sortIndicatorOrder());
        std::vector<std::vector<CellCopy>> cells;
        for (int r = 0; r < o.reps; ++r) {
            window.showGroupDevices(0); // something else first, as a group click would
            fillOurs.push_back(timeMs([&] { window.showGroupDevices(largestGroup); }));
            // The cells are copied after the first fill, outside any timing, and serve all later
            // repetitions. Every cell of the device table must have an item, because each one is
            // dereferenced.
            if (cells.empty()) {
                for (int row = 0; row < table->rowCount(); ++row) {
                    std::vector<CellCopy> line;
                    for (int c = 0; c < table->columnCount(); ++c) {
                        const QTableWidgetItem* it = table->item(row, c);
                        line.push_back({ it->text(), it->background(), it->toolTip() });
                    }
                    cells.push_back(std::move(line));
                }
            }
            // Emptying the table deletes the items of the last repetition, which is done before
            // the clock starts.
            bare.setRowCount(0);
            fillBase.push_back(timeMs([&] {
                bare.setRowCount(int(cells.size()));
                for (int row = 0; row < int(cells.size()); ++row)
                    for (int c = 0; c < int(cells[size_t(row)].size()); ++c) {
                        const CellCopy& cc = cells[size_t(row)][size_t(c)];
                        auto* it = new QTableWidgetItem(cc.text);
                        it->setBackground(cc.background);
                        if (!cc.toolTip.isEmpty())
                            it->setToolTip(cc.toolTip);
                        // The table takes ownership of the item, so nothing here deletes it.
                        bare.setItem(row, c, it);
                    }
            }));
            // The same again with the column fit and the sort the device table must do: the
            // toolkit's share of the fill, which no bare fill pays.
            fitted.setRowCount(0);
            fillFitted.push_back(timeMs([&] {
                // With sorting on, setting a cell in the sort column could move its row at once,
                // and the rest of that row's cells would land elsewhere. Sorting is therefore off
                // during the fill and done once at the end.
                fitted.setSortingEnabled(false);
                fitted.setRowCount(int(cells.size()));
                for (int row = 0; row < int(cells.size()); ++row)
                    for (int c = 0; c < int(cells[size_t(row)].size()); ++c) {
                        const CellCopy& cc = cells[size_t(row)][size_t(c)];
                        auto* it = new QTableWidgetItem(cc.text);
                        it->setBackground(cc.background);
                        if (!cc.toolTip.isEmpty())
                            it->setToolTip(cc.toolTip);
                        fitted.setItem(row, c, it);
                    }
                fitted.resizeColumnsToContents();
                fitted.setSortingEnabled(true);
            }));
            // Checked in every repetition and outside the timing, so a fill that is fast because
            // it left rows out counts as a failure.
            if (table->rowCount() != largestSize) {
                std::fprintf(
                    stderr, "the table shows %d of %d devices\n", table->rowCount(), largestSize);
                ++failures;
            }
        }
        window.accepted = false; // no shutdown write into the benchmark's figures
    }

    int over = 0;
    report("load", median(loadOurs), median(loadBase), &over);
    report("save", median(saveOurs), median(saveBase), &over);
    report("fill", median(fillOurs), median(fillBase), &over);
    // The second ratio sets the window's fill against a table that also fits and sorts, which
    // leaves the share that is the window's own. The lower bound on the divisor keeps a zero time
    // from dividing.
    std::printf("  of which the toolkit's column fit and sort: a bare table doing them too takes "
                "%.2f ms (ratio %.2f)\n",
        median(fillFitted), median(fillOurs) / qMax(1e-9, median(fillFitted)));
    std::printf("file: %lld bytes, written in one pass per save\n",
        static_cast<long long>(QFile(ours).size()));
    // prompts is a local object, so the shared pointer to it is cleared before it goes out of
    // scope.
    setPromptService(nullptr);
    // Failed checks decide the exit code. A ratio over the aim is printed and leaves it at 0.
    if (failures) {
        std::printf("%d check(s) failed\n", failures);
        return 1;
    }
    return 0;
}
