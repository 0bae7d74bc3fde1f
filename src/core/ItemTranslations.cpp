/*
 * Turns the parameter names a device sends into text in the user's language. A fixed list of rows
 * pairs the device's name with the source text given to Qt's translators; buildItemTranslations
 * runs it through a translate callback into a table, refillItemTranslations puts that table into
 * the global ItemTranslations, and translateItemName reads it for display. Both sides depend on
 * uiLanguageCode: the refill decides from it whether there are entries at all, the lookup whether
 * to consult them. A refill therefore has to follow a language change before names are looked up,
 * and a name the table lacks comes back as it was sent.
 */
#include "core/ItemTranslations.h"

#include "core/AppConfig.h"
#include "core/Logging.h"

#include <QCoreApplication>

// Replaced whole by refillItemTranslations and read by translateItemName. It starts empty, so
// before the first refill a lookup in a language other than English misses, logs and gives back
// the device's name. No lock is taken here, so a refill must not run while another thread looks up
// a name.
ItemTranslationTable ItemTranslations;

namespace {

// Insertion order matters only for the repeated name; the source texts are what lupdate collects.
const std::array<ItemNameRow, kItemNameInsertions> kRows = { {
    { QT_TRANSLATE_NOOP("MainWindow", "Host name"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Temperature Unit"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable a manual IPv6 address"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Manual IPv6 address"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "IPv6 prefix length"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Manual IPv6 gateway"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Manual IPv6 DNS"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "IPv4 enable"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "IPv4 DHCP enable"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "IPv4 DHCP DNS enable"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Host IPv4 address"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "IPv4 DNS server"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable NTP synchronize time"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "NTP server"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "NTP port"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Time zone"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable Modbus TCP"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Modbus Tcp port(502)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Modbus TCP mode"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Modbus TCP server IP for client mode"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Modbus TCP idle timeout(minutes)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable BACnet"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "BACnet device ID"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Report interval(seconds)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Trusted ca-bundle"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable IFTTT"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "IFTTT WebHooks key"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Hardware version"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Hardware sub version"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Software version"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Software sub version"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Firmware date"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Secure configure port(Re-find after change)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Script license amount"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Power on DO state set method"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "DO1 default value"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "DO2 default value"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "DO3 default value"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "DO4 default value"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "AI1 linear convert"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "AI2 linear convert"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "AI3 linear convert"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "AI4 linear convert"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "AI5 linear convert"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "AI6 linear convert"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "AI7 linear convert"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "AI8 linear convert"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "State led for center type"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 1 server"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 1 port"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 1 comm key"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 1 connect type"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 1 force CA check"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 1 TLS verify type"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 1 root CA file"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 1 client certificate"), nullptr },
    //: Shown for the device name "TCP center 1 client key".
    { "TCP center 1 client key", QT_TRANSLATE_NOOP("MainWindow", "TCP center 1 client key file") },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 1 key file password"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 1 location comment"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 2 server"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 2 port"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 2 comm key"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 2 connect type"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 2 force CA check"), nullptr },
    //: Shown for the device name "TCP center 2 TLS verify type".
    { "TCP center 2 TLS verify type",
        QT_TRANSLATE_NOOP("MainWindow", "TCP ceter 2 TLS verify type") },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 2 root CA file"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 2 client certificate"), nullptr },
    //: Shown for the device name "TCP center 2 client key".
    { "TCP center 2 client key", QT_TRANSLATE_NOOP("MainWindow", "TCP center 2 client key file") },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 2 key file password"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "TCP center 2 location comment"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable SNMP"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "System description"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "System location"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "IPv4 readonly SNMP v1/v2 community"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "IPv4 read/write SNMP v1/v2 community"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "IPv6 readonly SNMP v1/v2 community"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "IPv6 read/write SNMP v1/v2 community"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SNMP v3 users"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SNMP configure file(Expert only)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable SNMP trap"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable timely SNMP trap"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SNMP trap version"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SNMP trap host(<IP>:162)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SNMP v2c trap community"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SNMP v3 trap security name"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SNMP v3 trap authenticate mode"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SNMP v3 trap authenticate password"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SNMP v3 trap privilege mode"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SNMP v3 trap privilege password"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SNMP v3 trap receiver engine ID"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Event use SNMP inform"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SNMP inform timeout seconds"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SNMP inform retry times"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SNMP inform cycles"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SNMP inform Snooze period(minutes)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Com mode"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Char interval MS"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Comm Script thread stack"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Baud"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Data bits"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Stop bits"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Parity"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "COMM script"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable Email notification"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Max Emails sent per day(0 no limit)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Send email interval(minutes)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable daily Email report"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Send daily email hour"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SMTP server"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SMTP port"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Sender user name"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Sender password"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable SASL"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable SSL for SMTP"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Force SSL peer verify"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Proxy URL"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Proxy authenticate user"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Proxy authenticate password"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Recipients"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Event email repeat send times"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Repeat event email interval(minutes)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Email test"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enabled"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "MQTT center type"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "MQTT version"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Keep alive time(sec)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Clean session"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Retain publish(Not supported by most cloud)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable will option"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Will QOS"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Will retain"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Will topic"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Connect type"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Force CA check"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "CA type"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Root CA file"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Client certificate"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Client key"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Key file password"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Websocket path"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Publish timeout(sec)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Center IP or domain"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Port"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Client ID"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "User name"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Password"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Topic prefix"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Topic suffix"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Report data format"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "IOT center"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Authen mode"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Device ID"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Share access key"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Send properties data"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Send twin data"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "End point"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Thing name"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Send shadow data"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Tuya IOT Center"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Port(Default 8883)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Product ID"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Device secret"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Home assistant server IP"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Node ID"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Node name"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SP(Supervisory point) name"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SP enabled"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Can be controlled"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable logging data"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Value for warn"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Warn level"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Warn method"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Delay warn time(sec)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable lock a short time"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Value for lock"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Lock time(sec)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "D0 description"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "D1 description"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Alarm message"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "IFTTT Event name"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Value precision"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Value unit"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Report delta threshold(0 disable)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Report interval(seconds)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "No timely send data"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Warn type"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Warn delay time(seconds)"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Hysteresis band"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable warn level 1"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Warn level 1 high threshold"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Warn level 1 low threshold"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable warn level 2"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Warn level 2 high threshold"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Warn level 2 low threshold"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Enable warn level 3"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Warn level 3 high threshold"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Warn level 3 low threshold"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Minimum value"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Maximum value"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Level 1 high warning message"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Level 1 low warning message"), nullptr },
    //: Shown for the device name "Level 2 high alarm message".
    { "Level 2 high alarm message",
        QT_TRANSLATE_NOOP("MainWindow", "Level 2 high warning message") },
    //: Shown for the device name "Level 2 low alarm message".
    { "Level 2 low alarm message", QT_TRANSLATE_NOOP("MainWindow", "Level 2 low warning message") },
    //: Shown for the device name "Level 3 high alarm message".
    { "Level 3 high alarm message",
        QT_TRANSLATE_NOOP("MainWindow", "Level 3 high warning message") },
    //: Shown for the device name "Level 3 low alarm message".
    { "Level 3 low alarm message", QT_TRANSLATE_NOOP("MainWindow", "Level 3 low warning message") },
    { QT_TRANSLATE_NOOP("MainWindow", "ENUM values"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Basic configure"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "IOT center 1 configure"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "IOT center 2 configure"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "VEK center configure"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "SNMP configure"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "Email notification configure"), nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "COM1(RS485) configure"), nullptr },
} };

} // namespace

// Hands out the static array itself, so the reference stays valid for the whole run, and the
// repeated name is still in it twice. The length is fixed by kItemNameInsertions: one row too many
// does not compile, but one too few does and leaves a value-initialized row at the end, so the
// constant has to change together with the list.
const std::array<ItemNameRow, kItemNameInsertions>& itemNameRows()
{
    return kRows;
}

// Works only from its arguments and kRows and writes no global, so a caller can pass its own
// translate and get a table without touching the one in use. The callback must not be empty unless
// the language returns early, as calling an empty std::function throws.
ItemTranslationTable buildItemTranslations(
    const QString& languageCode, const std::function<QString(const char*)>& translate)
{
    ItemTranslationTable table;
    // Both tests are case-sensitive prefixes: "en", "en_US" and "zh_CN" give an empty table
    // without a single translate call, while "zh_TW", "de" or an empty code go on to the loop. For
    // the "en" codes translateItemName returns before it reaches the table; for "zh_CN" it does
    // consult it and, finding nothing, returns the device's name.
    if (languageCode.startsWith(QLatin1String("en"))
        || languageCode.startsWith(QLatin1String("zh_CN")))
        return table;
    table.reserve(kItemNameInsertions);
    for (const ItemNameRow& row : kRows) {
        // The key is the device's spelling as bytes, not the source text, because that is what
        // translateItemName searches with. The match is exact: case, blanks and brackets count, so
        // "Modbus Tcp port(502)" is found only in that spelling.
        const QByteArray key(row.key);
        // "Report interval(seconds)" stands in the list twice. The first row fills the entry and
        // the second is skipped, which saves a translate call. If the two rows ever got different
        // source texts, the earlier one would win.
        if (table.contains(key))
            continue;
        // Qt's translate gives back the source text itself when no installed translator knows it,
        // not an empty string. The comparison below relies on that: a callback that returned
        // something else for unknown texts would have that result stored and shown.
        QString text = translate(row.sourceText());
        // Untranslated, a differing source would show its own wording ("TCP ceter ...",
        // "warning" for "alarm") in place of what the device sent.
        if (row.source && text == QLatin1String(row.source))
            text = QString::fromUtf8(key);
        // Take "TCP center 1 client key", whose source ends in "client key file": with a
        // translation the entry holds the translated wording of the source; without one, text
        // equalled the source and was set back to "TCP center 1 client key". A translation
        // identical to the source cannot be told from a missing one and is set back too.
        // Untranslated rows are stored like the others, which keeps translateItemName from
        // reporting them as unknown.
        table.insert(key, text);
    }
    return table;
}

// Call it once uiLanguageCode is set and the translators for that language are installed, since
// both are consulted here and not again. The table holds finished strings, so a translator
// installed later changes nothing until the next refill.
void refillItemTranslations()
{
    // The new table is complete before it is assigned, and no entry of the previous language
    // survives, even when the new table is empty. Qt finds a translation by context and source
    // text together, so kItemNameContext has to equal the context named in the QT_TRANSLATE_NOOP
    // rows; with another one the lookups would fail and the names would stay untranslated.
    ItemTranslations = buildItemTranslations(uiLanguageCode,
        [](const char* source) { return QCoreApplication::translate(kItemNameContext, source); });
}

QString translateItemName(const QByteArray& nameUtf8)
{
    // The search covers the array's full length and does not stop like a C string. For "Baud"
    // followed by four zero bytes, end is 4 and name becomes "Baud"; uncut, all eight bytes would
    // be compared and the key "Baud" missed. Without a zero byte end is -1 and the whole array is
    // used, while a zero byte in front gives 0 and an empty name.
    const qsizetype end = nameUtf8.indexOf('\0');
    const QByteArray name = end < 0 ? nameUtf8 : nameUtf8.left(end);
    // Stands after the cut so that English names lose their zero bytes too, and before the lookup
    // so that the table left empty for English does not turn each name into a logged miss. The
    // code is read on each call, so a switch to English works at once, even if the table still
    // holds another language.
    if (uiLanguageCode.startsWith(QLatin1String("en")))
        return QString::fromUtf8(name);
    // constFind leaves the shared table as it is, where operator[] would add an empty entry for an
    // unknown name and make the next lookup succeed with blank text.
    const auto it = ItemTranslations.constFind(name);
    if (it != ItemTranslations.constEnd())
        return it.value();
    // Reached when the name has no row, or when the table is empty because of the language or
    // because no refill has run. A row that merely lacks a translation does not get here, as it
    // has an entry. Nothing remembers names already reported, so the same one is logged again on
    // each call.
    logError("Lack of tranlate resource for: %s\r\n", name.constData());
    // The caller still gets something to show: the name without the part cut off above. Bytes that
    // are not valid UTF-8 become replacement characters instead of making the call fail.
    return QString::fromUtf8(name);
}

// Converts to the UTF-8 bytes the table is keyed by, so the cut, the English shortcut and the
// logging apply here as well; a U+0000 in the string becomes a zero byte and ends the name. The
// QByteArray argument is what selects the other overload: passing the QString on directly would
// make this function call itself without end.
QString translateItemName(const QString& name)
{
    return translateItemName(name.toUtf8());
}
