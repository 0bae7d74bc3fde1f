// The IO point settings of the "IO configure" tab: "Read all" and the property tables.
#include "core/AppConfig.h"
#include "core/ItemTranslations.h"
#include "core/Logging.h"
#include "core/PromptService.h"
#include "core/RequestFailure.h"
#include "core/SafeSaver.h"
#include "core/WaitForm.h"
#include "session/DevNetConfig.h"
#include "session/ModifyIOConfig.h"
#include "ui_DevNetConfig.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace {

QTableWidgetItem* readOnlyCell(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    return cell;
}

} // namespace

// Both lookups are read-only, so asking about an address or point the store does not hold answers
// false and adds no empty record, as operator[] on the map would.
bool DevNetConfig::ioPointChanged(quint8 address, int kind, int point) const
{
    const auto module = ioSettings.constFind(address);
    if (module == ioSettings.constEnd())
        return false;
    const auto p = module->points[kind].constFind(point);
    return p != module->points[kind].constEnd() && p->changed != 0;
}

QString DevNetConfig::ioReadFailureText(const QString& phrase, const QString& noReply,
    const QString& refused, quint8 address, int kind, int sp, const SessionReply& reply,
    int setting, int needed)
{
    // Each arg() call fills the lowest-numbered marker still left, so the order here is fixed:
    // address, kind, SP, then the setting if there is one. The error code, added last, therefore
    // lands on %4 without a setting and on %5 with one: address 3, kind 0, SP 12, setting 2 and
    // code 7 read "addr(3) type(0) SP(12) cfg(2) value return error code 7".
    const auto fill = [&](QString text) {
        text = text.arg(address).arg(kind).arg(sp);
        return setting > 0 ? text.arg(setting) : text;
    };
    return requestFailureText(
        reply, fill(phrase), fill(noReply), fill(refused).arg(reply.code), needed);
}

namespace {

// No reply came: none in time, or the request never left.
bool unanswered(const SessionReply& r)
{
    return r.outcome == SessionReply::NoReply || r.outcome == SessionReply::Refused;
}

// Called only for a reply that was already rejected. A Success outcome arriving here is a reply
// that was too short, so it counts as Failed: the device did answer.
DevNetConfig::IoRead readOutcome(const SessionReply& r)
{
    return unanswered(r) ? DevNetConfig::IoRead::Silent : DevNetConfig::IoRead::Failed;
}

// Point kinds as the tables and boxes name them.
const char* const kPointLabels[] = { "DIO", "AIO", "Str", "Enum" };

} // namespace

SessionReply DevNetConfig::ioRequest(const QByteArray& info)
{
    // Any answer, even an error code or a short reply, sets the count back to 0, because it shows
    // that the device is still there. The outcomes NoReply, NoReply, ErrorCode give 1, 2, 0.
    const SessionReply r = request(info, session::kIoSettingTimeoutMs);
    ioUnansweredInRow = unanswered(r) ? ioUnansweredInRow + 1 : 0;
    return r;
}

// Settings are numbered from 1 on the wire. The list is appended to as replies come in, so after a
// failure it holds only the first part, and the caller has to discard it. When the dialog is
// closing, Silent is returned without a new ioReadFailure, so callers test quitting before they
// use the result.
DevNetConfig::IoRead DevNetConfig::readIoSettingDescriptors(
    quint8 address, int kind, int sp, int count, QList<ConfigItem>& out)
{
    // Flag 0 is the Chinese interface (see fillItemTable), and the option request takes 1 for it
    // and 0 for any other language.
    const quint8 language = uiLanguageFlag == 0 ? 1 : 0;
    for (int k = 1; k <= count; ++k) {
        const SessionReply d
            = ioRequest(session::ioDescriptorRequest(kind, quint16(sp), quint8(k)));
        if (quitting)
            return IoRead::Silent;
        // The size is tested together with the outcome because ioSettingFromReply gets the reply
        // unchecked. Passing the same size to the failure text lets a short reply be reported as
        // such and not as an error code.
        if (d.outcome != SessionReply::Success || d.info.size() < session::kIoDescriptorReplySize) {
            ioReadFailure = ioReadFailureText(tr("Read addr(%1) type(%2) SP(%3) set"),
                tr("Read addr(%1) type(%2) SP(%3) set no return."),
                tr("Read addr(%1) type(%2) SP(%3) set return error code %4."), address, kind, sp, d,
                0, session::kIoDescriptorReplySize);
            logDetail("%s\r\n", qPrintable(ioReadFailure));
            return readOutcome(d);
        }
        ConfigItem setting = session::ioSettingFromReply(d.info);
        // The option text of these three types comes in numbered pieces. Text starts at byte 9 and
        // byte 8 is 1 on the last piece, so flags 0, 0, 1 mean three requests joined in order. The
        // limit on pieces ends the loop for a device that never sets the flag.
        if (setting.type == ItemEnum || setting.type == ItemInfo || setting.type == ItemList) {
            for (int piece = 1; piece <= session::kMaxIoOptionPieces; ++piece) {
                const SessionReply p = ioRequest(session::ioOptionRequest(
                    kind, quint16(sp), quint8(k), language, quint8(piece)));
                if (quitting)
                    return IoRead::Silent;
                if (p.outcome != SessionReply::Success
                    || p.info.size() < session::kIoPieceReplySize) {
                    ioReadFailure
                        = ioReadFailureText(tr("Read addr(%1) type(%2) SP(%3) enum string"),
                            tr("Read addr(%1) type(%2) SP(%3) enum string no return."),
                            tr("Read addr(%1) type(%2) SP(%3) enum string return error code %4."),
                            address, kind, sp, p, 0, session::kIoPieceReplySize);
                    logDetail("%s\r\n", qPrintable(ioReadFailure));
                    return readOutcome(p);
                }
                setting.options += p.info.mid(9);
                if (quint8(p.info.at(8)) == 1)
                    break;
            }
        }
        out.append(setting);
    }
    return IoRead::Ok;
}

// Reads the values of one point in blocks numbered from 0, where the settings list already has to
// hold the descriptors, since their lengths tell how the bytes divide. The blocks are joined
// before they are split, so a value that runs over a block boundary comes out whole.
DevNetConfig::IoRead DevNetConfig::readIoAllSettings(
    quint8 address, int kind, int sp, QList<ConfigItem>& settings)
{
    QByteArray data;
    for (int block = 0; block < session::kMaxIoValueBlocks; ++block) {
        const SessionReply r
            = ioRequest(session::ioAllValuesRequest(kind, quint16(sp), quint8(block)));
        if (quitting)
            return IoRead::Silent;
        if (r.outcome != SessionReply::Success || r.info.size() < 9) {
            ioReadFailure = ioReadFailureText(tr("Read addr(%1) type(%2) SP(%3) allcfg"),
                tr("Read addr(%1) type(%2) SP(%3) allcfg no return."),
                tr("Read addr(%1) type(%2) SP(%3) allcfg return error code %4."), address, kind, sp,
                r, 0, 9);
            logDetail("%s\r\n", qPrintable(ioReadFailure));
            return readOutcome(r);
        }
        data += r.info.mid(9);
        if (quint8(r.info.at(8)) == 1)
            break;
    }
    if (!session::splitIoValues(data, settings)) {
        // The sum of the setting lengths is what the joined blocks should have held: lengths 1, 2
        // and 4 need 7 bytes. The result is Failed and not Silent, as the device answered each
        // block.
        qsizetype needed = 0;
        for (const ConfigItem& s : std::as_const(settings))
            needed += s.length;
        ioReadFailure = replyTooShortText(
            tr("Read addr(%1) type(%2) SP(%3) allcfg").arg(address).arg(kind).arg(sp), data.size(),
            needed);
        logDetail("%s\r\n", qPrintable(ioReadFailure));
        return IoRead::Failed;
    }
    return IoRead::Ok;
}

// The slower way, one request per setting, with the value starting at byte 7: a setting of length
// 4 needs a reply of at least 11 bytes. A failure ends the loop, leaving earlier settings with
// their fresh values and later ones untouched, so the caller must treat the whole point as not
// read.
DevNetConfig::IoRead DevNetConfig::readIoSettingValues(
    quint8 address, int kind, int sp, QList<ConfigItem>& settings)
{
    for (int k = 1; k <= settings.size(); ++k) {
        ConfigItem& s = settings[k - 1];
        const SessionReply r = ioRequest(session::ioValueRequest(kind, quint16(sp), quint8(k)));
        if (quitting)
            return IoRead::Silent;
        if (r.outcome != SessionReply::Success || r.info.size() < 7 + s.length) {
            ioReadFailure = ioReadFailureText(tr("Read addr(%1) type(%2) SP(%3) cfg(%4) value"),
                tr("Read addr(%1) type(%2) SP(%3) cfg(%4) value no return."),
                tr("Read addr(%1) type(%2) SP(%3) cfg(%4) value return error code %5."), address,
                kind, sp, r, k, 7 + s.length);
            logDetail("%s\r\n", qPrintable(ioReadFailure));
            return readOutcome(r);
        }
        s.currentValue = r.info.mid(7, s.length);
    }
    return IoRead::Ok;
}

namespace {

// Points of one kind of one module, first to last, as "M3 DIO2-DIO5".
struct PointRange
{
    quint8 address;
    int kind;
    int first;
    int last;
};

// Only the last range is considered for joining, which is enough because points are added in
// ascending order within a kind and module. Points 2, 3 and 5 become the ranges 2-3 and 5.
void addPoint(QList<PointRange>& ranges, quint8 address, int kind, int point)
{
    if (!ranges.isEmpty()) {
        PointRange& r = ranges.last();
        if (r.address == address && r.kind == kind && r.last + 1 == point) {
            r.last = point;
            return;
        }
    }
    ranges.append(PointRange { address, kind, point, point });
}

QString rangeText(const QList<PointRange>& ranges)
{
    QStringList parts;
    for (const PointRange& r : ranges) {
        const QString label = QString::fromLatin1(kPointLabels[r.kind]);
        QString text = QStringLiteral("M%1 %2%3").arg(r.address).arg(label).arg(r.first);
        if (r.last > r.first)
            text += QStringLiteral("-%1%2").arg(label).arg(r.last);
        parts << text;
    }
    return parts.join(QLatin1String(", "));
}

// Three requests in a row without a reply: the device has stopped answering.
constexpr int kUnansweredToStop = 3;

} // namespace

// SP numbers run on through the modules, separately for each kind and in address order. With 8 DIO
// points in the first module and 4 in the second, the second has base 8 and its point 3 is SP 11.
// Each module is handled in two passes, first the setting descriptors of each kind, then the
// values of each point. The store is rebuilt from nothing, so edits that were not applied are
// dropped.
void DevNetConfig::ReadAllIOConfig()
{
    // Requests carry SP numbers as u16: a larger one would address another point.
    for (int kind = 0; kind < 4; ++kind) {
        qint64 points = 0;
        for (const ModuleInfo& m : std::as_const(modules))
            points += m.pointCount(kind);
        if (points > 0xFFFF) {
            showInfoBox(tr("Error"),
                tr("The modules hold %1 %2 points in all, but SP numbers go only up to 65535. "
                   "Nothing was read.")
                    .arg(points)
                    .arg(QString::fromLatin1(kPointLabels[kind])));
            return;
        }
    }
    // The store is cleared only after the operation has been granted, so a call turned down here
    // leaves the held settings as they were.
    if (!beginOperation())
        return;
    waitForm->setWindowTitle(tr("Please wait..."));
    waitForm->resetProgress();
    ioSettings.clear();
    ioUnansweredInRow = 0;
    std::array<quint32, 4> running {};
    bool stalled = false; // the device stopped answering
    QList<PointRange> unread;
    QString firstFailure;
    // Requests let the event loop run, during which the member map could change. Iterating over a
    // copy keeps the iterators valid, including the one that later walks the remaining modules.
    const ModuleMap units = modules;
    for (auto unit = units.cbegin(); unit != units.cend(); ++unit) {
        const ModuleInfo& m = *unit;
        IoModuleSettings record;
        // The bases are taken before this module's own points are added to the running totals.
        record.spBase = running;
        const int total = m.dioCount + m.aioCount + m.strCount + m.enumCount;
        waitForm->setMessage(tr("Reading module%1 configures...").arg(m.address));
        waitForm->show();
        ProgressThrottle progress(waitForm);
        progress.show(0, total);
        // A kind whose descriptors were not read has points without settings: they stay not
        // read, and the other kinds and modules go on.
        std::array<bool, 4> described {};
        for (int kind = 0; kind < 4 && !quitting; ++kind) {
            const int count = m.pointCount(kind);
            if (count == 0)
                continue;
            QList<ConfigItem> settings;
            if (!stalled) {
                // One set of descriptors, asked through the kind's first point in this module,
                // serves all points of that kind here.
                described[kind] = readIoSettingDescriptors(m.address, kind,
                                      int(record.spBase[kind] + 1), m.settingCount(kind), settings)
                    == IoRead::Ok;
                if (!described[kind] && firstFailure.isEmpty())
                    firstFailure = ioReadFailure;
                if (!described[kind])
                    settings.clear(); // no point holds half a list
                // A read gives up at its first unanswered request, so the limit is reached only
                // after several reads have failed one after another, counted across kinds, points
                // and modules.
                stalled = ioUnansweredInRow >= kUnansweredToStop;
            }
            // Points are entered even when their descriptors failed, with an empty list and
            // notRead set. ModifyIOClick then finds them and can tell the user to read them first.
            for (int p = 1; p <= count; ++p)
                record.points[kind].insert(p, IoPointSettings { 0, settings, true });
            // The total moves on whether or not the kind could be read, otherwise the SP numbers
            // of all later modules would be shifted.
            running[kind] += quint32(count);
        }
        if (quitting)
            break;
        int position = 0;
        for (int kind = 0; kind < 4 && !quitting; ++kind) {
            for (auto it = record.points[kind].begin(); it != record.points[kind].end(); ++it) {
                ++position;
                // Skipped points are still counted in position, so the progress stays in step with
                // total.
                if (stalled || !described[kind]) {
                    addPoint(unread, m.address, kind, it.key());
                    continue;
                }
                progress.show(position - 1, total);
                const int sp = int(record.spBase[kind]) + it.key();
                const IoRead r = m.readAllSupported == 1
                    ? readIoAllSettings(m.address, kind, sp, it->settings)
                    : readIoSettingValues(m.address, kind, sp, it->settings);
                if (quitting)
                    break;
                // The flag falls only after a complete read; a point that failed midway stays
                // closed to editing.
                it->notRead = r != IoRead::Ok;
                if (it->notRead) {
                    addPoint(unread, m.address, kind, it.key());
                    if (firstFailure.isEmpty())
                        firstFailure = ioReadFailure;
                }
                stalled = ioUnansweredInRow >= kUnansweredToStop;
            }
        }
        if (quitting)
            break;
        // A module enters the store only once both passes are over, so closing the dialog midway
        // leaves no half-built record behind.
        ioSettings.insert(m.address, record);
        if (stalled) {
            // The later modules are not asked at all.
            for (auto later = std::next(unit); later != units.cend(); ++later)
                for (int kind = 0; kind < 4; ++kind)
                    if (later->pointCount(kind) > 0)
                        unread.append(
                            PointRange { later->address, kind, 1, later->pointCount(kind) });
            break;
        }
    }
    if (waitForm)
        waitForm->hide();
    // Has to run on the closing path too, before the return below, as it is the counterpart of
    // beginOperation.
    endOperation();
    if (quitting)
        return;
    refreshPointMarks();
    const auto current = ioSettings.constFind(currentModuleAddress);
    if (current != ioSettings.constEnd()) {
        QTableWidget* const tables[] = { ui->tableDIO, ui->tableAIO, ui->tableStr, ui->tableEnum };
        for (int kind = 0; kind < 4; ++kind) {
            if (current->points[kind].isEmpty())
                continue;
            // Moving the current cell by code emits no click signal, so the property table is
            // filled by the direct call that follows.
            tables[kind]->setCurrentCell(0, 1);
            ioCellClick(kind, 0);
        }
    }
    if (!unread.isEmpty()) {
        // The points, and the first failure in the words of its request.
        const QString points = rangeText(unread);
        showInfoBox(tr("Error"),
            (stalled ? tr("The device stopped answering. The settings of %1 were not read.")
                           .arg(points)
                     : tr("The settings of %1 were not read.").arg(points))
                + QLatin1String("\r\n") + firstFailure);
    }
}

// Row r shows point r + 1. takeItem hands the cell's ownership to the caller, hence the delete;
// for an empty cell it returns null, and deleting null does nothing.
void DevNetConfig::refreshPointMarks()
{
    QTableWidget* const tables[] = { ui->tableDIO, ui->tableAIO, ui->tableStr, ui->tableEnum };
    for (int kind = 0; kind < 4; ++kind) {
        QTableWidget* t = tables[kind];
        for (int row = 0; row < t->rowCount(); ++row) {
            if (ioPointChanged(currentModuleAddress, kind, row + 1))
                t->setItem(row, 0, new QTableWidgetItem(QStringLiteral("*")));
            else
                delete t->takeItem(row, 0);
        }
    }
}

void DevNetConfig::fillItemTable(
    QTableWidget* table, const QList<ConfigItem>& settings, bool readOnly)
{
    Q_UNUSED(readOnly); // both columns are display only here
    table->setRowCount(0);
    table->setRowCount(int(settings.size()));
    const bool chinese = uiLanguageFlag == 0;
    for (int row = 0; row < settings.size(); ++row) {
        const ConfigItem& s = settings.at(row);
        const QString name = chinese ? decodeDeviceText(s.nameBytes(), utf8Texts)
                                     : translateItemName(s.nameEnBytes());
        table->setItem(row, 0, readOnlyCell(name));
        table->setItem(row, 1, readOnlyCell(session::ioSettingText(s, utf8Texts, chinese)));
    }
    table->resizeColumnToContents(0);
}

// The property table is emptied before the lookups, so a module or point without a record shows no
// settings instead of those of the previous selection.
void DevNetConfig::ioCellClick(int kind, int row)
{
    QTableWidget* const props[]
        = { ui->propertyDIO, ui->propertyAIO, ui->propertyStr, ui->propertyEnum };
    QTableWidget* table = props[kind];
    table->setRowCount(0);
    const auto module = ioSettings.constFind(currentModuleAddress);
    if (module == ioSettings.constEnd())
        return;
    const auto point = module->points[kind].constFind(row + 1);
    if (point == module->points[kind].constEnd())
        return;
    fillItemTable(table, point->settings, true);
}

// The four click handlers differ only in the kind index, 0 DIO, 1 AIO, 2 Str, 3 Enum. The same
// order is used by kPointLabels, the points arrays and the local table arrays, so a change in one
// has to be made in all.
void DevNetConfig::dioCellClick(int row, int)
{
    ioCellClick(0, row);
}

void DevNetConfig::aioCellClick(int row, int)
{
    ioCellClick(1, row);
}

void DevNetConfig::strCellClick(int row, int)
{
    ioCellClick(2, row);
}

void DevNetConfig::enumCellClick(int row, int)
{
    ioCellClick(3, row);
}

// Edits one point in the store only; nothing is sent to the device until ApplyIOCfgChanges runs.
void DevNetConfig::ModifyIOClick()
{
    const auto module = ioSettings.find(currentModuleAddress);
    if (module == ioSettings.end())
        return;
    QWidget* const pages[] = { ui->tabDIO, ui->tabAIO, ui->tabStr, ui->tabEnum };
    QTableWidget* const tables[] = { ui->tableDIO, ui->tableAIO, ui->tableStr, ui->tableEnum };
    int kind = -1;
    for (int k = 0; k < 4; ++k)
        if (ui->tabIO->currentWidget() == pages[k])
            kind = k;
    if (kind < 0)
        return;
    QTableWidget* table = tables[kind];
    const int row = table->currentRow();
    const QTableWidgetItem* label = row >= 0 ? table->item(row, 1) : nullptr;
    if (!label)
        return;
    const auto point = module->points[kind].constFind(row + 1);
    if (point == module->points[kind].constEnd())
        return;
    // The title is copied as a string because the table item it comes from might not outlive the
    // dialog's run.
    const QString title = label->text();
    if (point->notRead) {
        showInfoBox(tr("Information"),
            tr("The settings of %1 were not all read. Read them with \"Read all\" first.")
                .arg(title));
        return;
    }
    // The selected module may change while the dialog is open. Keeping the address makes the edit
    // go to the point that was opened.
    const quint8 address = currentModuleAddress;
    auto* dialog = new ModifyIOConfig(title, point->settings, utf8Texts, this);
    const int result = prompts().execDialog(dialog);
    const bool changed = result == QDialog::Accepted && dialog->changed;
    const QList<ConfigItem> edited = dialog->editedSettings();
    delete dialog;
    if (!changed || quitting)
        return;
    // The store may have been replaced while the dialog ran.
    auto again = ioSettings.find(address);
    if (again == ioSettings.end() || !again->points[kind].contains(row + 1))
        return;
    IoPointSettings& target = again->points[kind][row + 1];
    target.settings = edited;
    target.changed = 1;
    // The mark and the property table belong to the module on display, so after a switch only the
    // store is updated.
    if (address != currentModuleAddress || row >= table->rowCount())
        return;
    // refreshPointMarks removes the cells of unchanged points altogether, so the item may have to
    // be created here.
    if (QTableWidgetItem* mark = table->item(row, 0)) {
        mark->setText(QStringLiteral("*"));
    } else {
        mark = new QTableWidgetItem(QStringLiteral("*"));
        mark->setFlags(mark->flags() & ~Qt::ItemIsEditable);
        mark->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, 0, mark);
    }
    ioCellClick(kind, row);
}

// Sends currentValue and uses newValue as the reference for what the device already took. The
// first failure ends the loop, but settings written before it have been levelled: if settings 1
// and 3 differ and 3 fails, the next attempt sends only 3.
bool DevNetConfig::writeIoSetting(int kind, int sp, QList<ConfigItem>& settings)
{
    for (int i = 0; i < settings.size(); ++i) {
        ConfigItem& s = settings[i];
        // Types the grid never collects and read-only settings hold nothing to write.
        if (!isWritableValueType(s.type) || !s.writable || s.currentValue == s.newValue)
            continue;
        // The number is the position in the full list, so skipped settings still count: the third
        // setting is sent as 3 even when the first two are left out.
        const int k = i + 1;
        const SessionReply r
            = request(session::ioWriteRequest(kind, quint16(sp), quint8(k), s.currentValue),
                session::kIoSettingTimeoutMs);
        if (r.outcome == SessionReply::Success) {
            s.newValue = s.currentValue;
            continue;
        }
        if (r.outcome == SessionReply::ErrorCode)
            logDetail("Write type(%d) SP(%d) cfg(%d) value return error code %d.\r\n", kind, sp, k,
                r.code);
        else
            logDetail("Write type(%d) SP(%d) cfg(%d) value no return.\r\n", kind, sp, k);
        return false;
    }
    return true;
}

// Writes each changed point, then sends one save-flag request per module touched. A failed point
// does not stop the others. Failed points are gathered into one box at the end, while a failed
// save flag is reported at once for its module.
void DevNetConfig::ApplyIOCfgChanges()
{
    int count = 0;
    for (const IoModuleSettings& m : std::as_const(ioSettings))
        for (const auto& kind : m.points)
            for (const IoPointSettings& p : kind)
                count += p.changed != 0 ? 1 : 0;
    if (count == 0 || !beginOperation())
        return;
    static const char* const messages[]
        = { "Write module%1 DIO%2 configures...", "Write module%1 AIO%2 configures...",
              "Write module%1 String%2 configures...", "Write module%1 ENUM%2 configures..." };
    QTableWidget* const tables[] = { ui->tableDIO, ui->tableAIO, ui->tableStr, ui->tableEnum };
    waitForm->setWindowTitle(tr("Please wait..."));
    waitForm->resetProgress();
    waitForm->show();
    int position = 0;
    ProgressThrottle progress(waitForm);
    QStringList failed;
    // Addresses and point numbers are copied out as plain lists and looked up again on each turn,
    // because no iterator into the store can be relied on across a request.
    const QList<quint8> addresses = ioSettings.keys();
    for (const quint8 address : addresses) {
        int lastKind = -1;
        int lastSp = 0;
        for (int kind = 0; kind < 4 && !quitting; ++kind) {
            const QList<int> numbers = ioSettings.value(address).points[kind].keys();
            for (const int n : numbers) {
                auto module = ioSettings.find(address);
                if (module == ioSettings.end() || !module->points[kind].contains(n)
                    || module->points[kind][n].changed == 0)
                    continue;
                progress.show(position, count);
                if (waitForm) {
                    waitForm->setMessage(QCoreApplication::translate("DevNetConfig", messages[kind])
                                             .arg(address)
                                             .arg(n));
                }
                // Uses the base recorded when the settings were read, so with base 8 point 3 is
                // written to SP 11, the number it was read under.
                const int sp = int(module->spBase[kind]) + n;
                // The writes work on a copy, since a reference into the store could be left
                // dangling if the store changed while a request was waiting.
                QList<ConfigItem> settings = module->points[kind][n].settings;
                const bool ok = writeIoSetting(kind, sp, settings);
                if (quitting)
                    break;
                // The writes ran in the event loop: look the point up again.
                module = ioSettings.find(address);
                if (module != ioSettings.end() && module->points[kind].contains(n)) {
                    IoPointSettings& p = module->points[kind][n];
                    // Stored after a failure as well, to remember which settings were already
                    // written. The changed flag then stays set, so the next run takes up the point
                    // again.
                    p.settings = settings;
                    if (ok)
                        p.changed = 0;
                }
                if (ok && address == currentModuleAddress) {
                    // The tables show one module, so only marks of the current address are
                    // touched; row n - 1 belongs to point n.
                    if (QTableWidgetItem* mark = tables[kind]->item(n - 1, 0))
                        mark->setText(QString());
                }
                if (!ok)
                    failed << QStringLiteral("M%1 %2%3")
                                  .arg(address)
                                  .arg(QString::fromLatin1(kPointLabels[kind]))
                                  .arg(n);
                ++position;
                // Set for each point attempted, whether or not its write succeeded. A value of -1
                // after the loops means the module had no changed point, and no save flag is sent
                // for it.
                lastKind = kind;
                lastSp = sp;
            }
        }
        if (quitting)
            break;
        if (lastKind < 0)
            continue;
        // The request carries a kind and SP number but no module address, so the last point
        // handled stands for its module.
        const SessionReply r = request(
            session::ioSaveFlagRequest(lastKind, quint16(lastSp)), session::kIoSettingTimeoutMs);
        if (quitting)
            break;
        if (r.outcome != SessionReply::Success)
            showInfoBox(tr("Error"),
                requestFailureText(r, tr("Set module(%1) save flag").arg(address),
                    tr("Set module(%1) save flag no return.").arg(address),
                    tr("Set module(%1) save flag return error code %2.").arg(address).arg(r.code)));
    }
    if (waitForm)
        waitForm->hide();
    endOperation();
    if (!failed.isEmpty() && !quitting)
        showInfoBox(tr("Error"), tr("Write configures of %1 failed.").arg(failed.join(", ")));
}

// Exports what the dialog holds in modules and ioSettings without asking the device, so settings
// edited but not yet applied are passed on in their edited form.
void DevNetConfig::btnExportSpList()
{
    if (ui->tableCategory->rowCount() == 0)
        return;
    const QString name = prompts().saveFileName(
        this, tr("SP list file name to save"), QString(), tr("SP list file(*.sps)"));
    if (name.isEmpty())
        return;
    const QByteArray bytes = session::spListBytes(entry->devName, modules, ioSettings, utf8Texts);
    const SaveResult r = SafeSaver::save(name, bytes);
    if (!r.ok()) {
        logError("SP list %s: %s\r\n", qPrintable(name), qPrintable(r.reason));
        showInfoBox(tr("Error"), tr("Cannot open file %1 to save!").arg(name));
    }
}
