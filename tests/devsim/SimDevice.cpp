/*
 * Turns the JSON description into a flat list of devices and holds the small run-time helpers for
 * their clocks, received files and repeated requests. loadDescriptions() lays each device entry
 * over the shared defaults, expands its count into separate devices and has Loader fill and check
 * each one; the first error ends the load. Loader's methods return false on failure, so checks
 * chain with || and stop at the first bad field. DeviceRuntime keeps what changes later: a clock
 * that needs startClock() or setClock() before deviceTime() is read, and bounded memories of
 * requests seen and answered.
 */
#include "SimDevice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtEndian>

#include <limits>

namespace {

// Number of request keys whose replies remember() keeps; seeCopy() allows four times as many keys
// before it starts over.
constexpr int kAppliedMemory = 512;

// Reads one description; absent keys mostly leave the target as it was, so a caller sets a default
// by assigning it before the read.
struct Loader
{
    // Empty until something fails. The section parsers called from tls() receive it by reference
    // and write to it directly, without going through fail().
    QString error;

    // Returns false so that a check can end with "return fail(...)". The first message stays,
    // since it names the place closest to the cause.
    bool fail(const QString& where, const QString& what)
    {
        if (error.isEmpty())
            error = where + QLatin1String(": ") + what;
        return false;
    }

    // Reads hex digits with optional colons or spaces between them. A size of -1 accepts any
    // length, including an empty string; out changes only on success.
    bool hex(const QJsonValue& v, int size, QByteArray& out, const QString& where)
    {
        const QString text = v.toString().remove(QLatin1Char(':')).remove(QLatin1Char(' '));
        const QByteArray raw = QByteArray::fromHex(text.toLatin1());
        // fromHex() skips bad characters and pads an odd digit count, so encoding the bytes again
        // shows either: "abc" becomes 0a bc, and "0abc" no longer matches.
        if (!v.isString() || raw.toHex() != text.toLower().toLatin1())
            return fail(where, QStringLiteral("not hexadecimal"));
        if (size >= 0 && raw.size() != size)
            return fail(where, QStringLiteral("needs %1 bytes").arg(size));
        out = raw;
        return true;
    }

    // An absent key succeeds and keeps out. Whole values such as 5.0 pass, while 5.5 is refused
    // because the round trip through qint64 drops its fraction.
    bool integer(const QJsonObject& o, const char* key, qint64 min, qint64 max, qint64& out,
        const QString& where)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (!v.isDouble() || v.toDouble() != double(qint64(v.toDouble())))
            return fail(
                where + QLatin1Char('.') + QLatin1String(key), QStringLiteral("not an integer"));
        const qint64 n = qint64(v.toDouble());
        if (n < min || n > max)
            return fail(where + QLatin1Char('.') + QLatin1String(key),
                QStringLiteral("outside %1..%2").arg(min).arg(max));
        out = n;
        return true;
    }

    // Reads into any integer-like field through a qint64 that starts with the field's present
    // value, so an absent key writes that same value back. The caller's min and max must fit T,
    // because the cast back does not check.
    template<class T>
    bool number(
        const QJsonObject& o, const char* key, qint64 min, qint64 max, T& out, const QString& where)
    {
        qint64 n = qint64(out);
        if (!integer(o, key, min, max, n, where))
            return false;
        out = T(n);
        return true;
    }

    // A text field: "key" as UTF-8 text, or "keyHex" as raw bytes.
    bool text(const QJsonObject& o, const QString& key, int maxBytes, QByteArray& out,
        const QString& where, int index, bool* given = nullptr)
    {
        // The hex form has priority and is taken byte for byte; the %n replacement below applies
        // to the plain form alone.
        const QJsonValue hexValue = o.value(key + QLatin1String("Hex"));
        const QJsonValue textValue = o.value(key);
        QByteArray bytes;
        if (!hexValue.isUndefined()) {
            if (!hex(hexValue, -1, bytes, where + QLatin1Char('.') + key + QLatin1String("Hex")))
                return false;
        } else if (!textValue.isUndefined()) {
            if (!textValue.isString())
                return fail(where + QLatin1Char('.') + key, QStringLiteral("not a string"));
            QString t = textValue.toString();
            // Numbers the copies of a replicated entry from 1: "Pump %n" at index 2 becomes "Pump
            // 3".
            t.replace(QLatin1String("%n"), QString::number(index + 1));
            bytes = t.toUtf8();
        } else {
            return true;
        }
        // Checked after the replacement and the UTF-8 conversion, so a larger copy number can push
        // a name over a limit that the first copies met.
        if (bytes.size() > maxBytes)
            return fail(where + QLatin1Char('.') + key,
                QStringLiteral("longer than %1 bytes").arg(maxBytes));
        out = bytes;
        // Set just when a key was present, so the caller can tell a text given as empty from one
        // not given.
        if (given)
            *given = true;
        return true;
    }

    bool cert(const QJsonObject& o, const char* key, CertRecord& out, const QString& where)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        const QString at = where + QLatin1Char('.') + QLatin1String(key);
        if (!v.isObject())
            return fail(at, QStringLiteral("not an object"));
        const QJsonObject c = v.toObject();
        // The object's mere presence counts as 1; an explicit "present" replaces that, and 0 is
        // allowed, so a record can carry an md5 and still be marked absent.
        out.present = 1;
        if (!number(c, "present", 0, 255, out.present, at))
            return false;
        if (c.contains(QLatin1String("md5")))
            return hex(c.value(QLatin1String("md5")), 16, out.md5, at + QLatin1String(".md5"));
        return true;
    }

    // Overlays one request kind's settings on what m already holds. Fields not named keep their
    // values, except "only", which goes back to all.
    bool misbehaviour(const QJsonObject& o, const char* key, Misbehaviour& m, const QString& where)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        const QString at = where + QLatin1String(".misbehave.") + QLatin1String(key);
        if (!v.isObject())
            return fail(at, QStringLiteral("not an object"));
        const QJsonObject b = v.toObject();
        static const QStringList known { "drop", "delayMs", "type", "length", "truncate", "copies",
            "badDigest", "ack", "validity", "results", "refuseBlock", "refuseFile", "refuseCode",
            "only", "holdUntilNext" };
        // A misspelt key fails the load instead of leaving a test running with normal behaviour.
        for (const QString& k : b.keys()) {
            if (!known.contains(k))
                return fail(at, QStringLiteral("unknown key \"%1\"").arg(k));
        }
        if (!number(b, "drop", -1, 1000000, m.drop, at)
            || !number(b, "delayMs", 0, 600000, m.delayMs, at)
            || !number(b, "type", 0, 255, m.type, at)
            || !number(b, "length", 0, 65000, m.length, at)
            || !number(b, "truncate", 0, 65000, m.truncate, at)
            || !number(b, "copies", 0, 100, m.copies, at)
            || !number(b, "validity", 0, 255, m.validity, at)
            || !number(b, "refuseBlock", -1, 0x7FFFFFFF, m.refuseBlock, at)
            || !number(b, "refuseFile", -1, 255, m.refuseFile, at)
            || !number(b, "refuseCode", 0, 255, m.refuseCode, at))
            return false;
        const QJsonValue onlyValue = b.value(QLatin1String("only"));
        // A value that is not a string reads as empty text and so ends in the failure branch
        // below, unlike an absent key.
        const QString only = onlyValue.isUndefined() ? QStringLiteral("all") : onlyValue.toString();
        if (only == QLatin1String("all"))
            m.only = Misbehaviour::Only::All;
        else if (only == QLatin1String("blocks"))
            m.only = Misbehaviour::Only::Blocks;
        else if (only == QLatin1String("settings"))
            m.only = Misbehaviour::Only::Settings;
        else
            return fail(at + QLatin1String(".only"), QStringLiteral("all, blocks or settings"));
        // The present value serves as the fallback, which lets device() choose a different default
        // for a single kind before this runs.
        m.badDigest = b.value(QLatin1String("badDigest")).toBool(m.badDigest);
        m.ack = b.value(QLatin1String("ack")).toBool(m.ack);
        m.holdUntilNext = b.value(QLatin1String("holdUntilNext")).toBool(m.holdUntilNext);
        if (b.contains(QLatin1String("results"))) {
            // A given list replaces the earlier one instead of extending it, and an empty list
            // clears it.
            m.results.clear();
            for (const QJsonValue r : b.value(QLatin1String("results")).toArray())
                m.results.append(r.toInt());
        }
        return true;
    }

    bool onlyKeys(const QJsonObject& o, const QStringList& known, const QString& where)
    {
        for (const QString& k : o.keys()) {
            if (!known.contains(k))
                return fail(where, QStringLiteral("unknown key \"%1\"").arg(k));
        }
        return true;
    }

    // A request class: one of the letters S, X, Y, Z, or a number.
    bool requestClass(const QJsonObject& o, const char* key, int& out, const QString& where)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        // A single character stands for its Latin-1 code, so "S" and 83 mean the same class. A
        // longer string such as "83" falls through to number() and is refused as not an integer.
        if (v.isString() && v.toString().size() == 1) {
            out = v.toString().at(0).toLatin1();
            return true;
        }
        return number(o, key, 0, 255, out, where);
    }

    // Fills one row of the "replies" list. Fields without a key keep the defaults of TlsReply,
    // apart from holdUntilNext and pass, which become false.
    bool tlsReply(const QJsonValue& v, TlsReply& r, const QString& at)
    {
        if (!v.isObject())
            return fail(at, QStringLiteral("not an object"));
        const QJsonObject o = v.toObject();
        if (!onlyKeys(o,
                { "class", "match", "code", "info", "echo", "pieces", "drop", "pass", "delayMs",
                    "holdUntilNext", "replyClass", "head", "truncate", "split", "disconnectAfter",
                    "keepAlivesBefore" },
                at))
            return false;
        if (!requestClass(o, "class", r.cls, at) || !requestClass(o, "replyClass", r.replyClass, at)
            || !number(o, "code", 0, 255, r.code, at) || !number(o, "drop", -1, 1000000, r.drop, at)
            || !number(o, "delayMs", 0, 600000, r.delayMs, at)
            || !number(o, "truncate", -1, 65000, r.truncate, at)
            || !number(o, "split", 0, 65000, r.split, at)
            || !number(o, "disconnectAfter", -1, 65000, r.disconnectAfter, at)
            || !number(o, "keepAlivesBefore", 0, 1000000, r.keepAlivesBefore, at))
            return false;
        if (o.contains(QLatin1String("match"))
            && !hex(o.value(QLatin1String("match")), -1, r.match, at + QLatin1String(".match")))
            return false;
        if (o.contains(QLatin1String("info"))
            && !hex(o.value(QLatin1String("info")), -1, r.info, at + QLatin1String(".info")))
            return false;
        if (o.contains(QLatin1String("head"))) {
            // Recorded apart from the bytes because "head": "" is valid and differs from no head
            // at all.
            r.headGiven = true;
            if (!hex(o.value(QLatin1String("head")), -1, r.head, at + QLatin1String(".head")))
                return false;
        }
        r.holdUntilNext = o.value(QLatin1String("holdUntilNext")).toBool();
        r.pass = o.value(QLatin1String("pass")).toBool(false);
        if (o.contains(QLatin1String("echo"))) {
            // Keeps an explicit false distinct from an absent key, which the echo value alone
            // could not show.
            r.echoGiven = true;
            r.echo = o.value(QLatin1String("echo")).toBool();
        }
        // The pieces keep their order in the JSON, and one that is not valid hex rejects the whole
        // row.
        for (const QJsonValue p : o.value(QLatin1String("pieces")).toArray()) {
            QByteArray piece;
            if (!hex(p, -1, piece, at + QLatin1String(".pieces")))
                return false;
            r.pieces.append(piece);
        }
        return true;
    }

    // Reads the "tls" object: required paths first, then plain values, then the sections with
    // parsers of their own, and last the scripted replies.
    bool tls(const QJsonValue& v, TlsDescription& t, const QString& at)
    {
        if (!v.isObject())
            return fail(at, QStringLiteral("not an object"));
        const QJsonObject o = v.toObject();
        if (!onlyKeys(o,
                { "cert", "key", "clientCa", "seed", "features", "loginResult", "categories", "dio",
                    "aio", "str", "enum", "dioItems", "aioItems", "strItems", "enumItems",
                    "keepAliveMs", "challenge", "replies", "catalogue", "items", "modules", "io",
                    "json", "maint", "scripts", "pageFaults", "loginDelayMs", "loginHeld",
                    "clientRefusal" },
                at))
            return false;
        // These three have no default. The check covers the type alone; the files are not opened
        // here, so a wrong path does not show up at this point.
        for (const char* key : { "cert", "key", "clientCa" }) {
            if (!o.value(QLatin1String(key)).isString())
                return fail(at + QLatin1Char('.') + QLatin1String(key),
                    QStringLiteral("a path is required"));
        }
        t.cert = o.value(QLatin1String("cert")).toString();
        t.key = o.value(QLatin1String("key")).toString();
        t.clientCa = o.value(QLatin1String("clientCa")).toString();
        // The length is fixed at 4 bytes; without the key, t.seed keeps its default.
        if (o.contains(QLatin1String("seed"))
            && !hex(o.value(QLatin1String("seed")), 4, t.seed, at + QLatin1String(".seed")))
            return false;
        if (o.contains(QLatin1String("loginResult"))) {
            // As with a reply's head, an empty result can be given on purpose and must stay
            // distinct from none.
            t.loginResultGiven = true;
            if (!hex(o.value(QLatin1String("loginResult")), -1, t.loginResult,
                    at + QLatin1String(".loginResult")))
                return false;
        }
        if (o.contains(QLatin1String("features"))) {
            const QJsonArray f = o.value(QLatin1String("features")).toArray();
            // The count must match exactly, since the loop below reads and writes positions 0 to
            // 7. The cast keeps the low byte of each number: 255 becomes FF and 256 becomes 00.
            if (f.size() != 8)
                return fail(at + QLatin1String(".features"), QStringLiteral("needs 8 numbers"));
            for (int i = 0; i < 8; ++i)
                t.features[i] = char(f.at(i).toInt());
        }
        if (!number(o, "categories", 0, 65535, t.categories, at)
            || !number(o, "dio", 0, 65535, t.dio, at) || !number(o, "aio", 0, 65535, t.aio, at)
            || !number(o, "str", 0, 65535, t.str, at) || !number(o, "enum", 0, 65535, t.enums, at)
            || !number(o, "dioItems", 0, 255, t.dioItems, at)
            || !number(o, "aioItems", 0, 255, t.aioItems, at)
            || !number(o, "strItems", 0, 255, t.strItems, at)
            || !number(o, "enumItems", 0, 255, t.enumItems, at)
            || !number(o, "keepAliveMs", 0, 600000, t.keepAliveMs, at)
            || !number(o, "loginDelayMs", 0, 600000, t.loginDelayMs, at))
            return false;
        t.challenge = o.value(QLatin1String("challenge")).toBool(true);
        t.loginHeld = o.value(QLatin1String("loginHeld")).toBool(false);
        // Without the key the refusal is "close"; another string than the two accepted ones fails
        // the load.
        const QString refusal
            = o.value(QLatin1String("clientRefusal")).toString(QStringLiteral("close"));
        if (refusal != QLatin1String("close") && refusal != QLatin1String("alert"))
            return fail(
                at + QLatin1String(".clientRefusal"), QStringLiteral("\"close\" or \"alert\""));
        t.refuseWithAlert = refusal == QLatin1String("alert");
        // Section parsers run just for keys that are present, so an absent section keeps its
        // default. Each gets the extended path, which puts a message at, for example,
        // devices[0].tls.catalogue.categories[1].
        if (o.contains(QLatin1String("catalogue"))
            && !parseSimCatalogue(o.value(QLatin1String("catalogue")), t.catalogue,
                at + QLatin1String(".catalogue"), error))
            return false;
        if (o.contains(QLatin1String("modules"))
            && !parseSimModules(o.value(QLatin1String("modules")), t.modules,
                at + QLatin1String(".modules"), error))
            return false;
        if (o.contains(QLatin1String("io"))
            && !parseSimIo(o.value(QLatin1String("io")), t.io, at + QLatin1String(".io"), error))
            return false;
        if (o.contains(QLatin1String("items"))
            && !parseSimItems(
                o.value(QLatin1String("items")), t.items, at + QLatin1String(".items"), error))
            return false;
        if (o.contains(QLatin1String("pageFaults"))
            && !parseSimPageFaults(o.value(QLatin1String("pageFaults")), t.pageFaults,
                at + QLatin1String(".pageFaults"), error))
            return false;
        if (o.contains(QLatin1String("json"))
            && !parseSimJson(
                o.value(QLatin1String("json")), t.json, at + QLatin1String(".json"), error))
            return false;
        if (o.contains(QLatin1String("maint"))
            && !parseSimMaint(
                o.value(QLatin1String("maint")), t.maint, at + QLatin1String(".maint"), error))
            return false;
        if (o.contains(QLatin1String("scripts"))
            && !parseSimScripts(o.value(QLatin1String("scripts")), t.scripts,
                at + QLatin1String(".scripts"), error))
            return false;
        // Row order is kept in t.replies, and the row number goes into the path, so an error
        // points at replies[2] and not at the list.
        const QJsonArray rows = o.value(QLatin1String("replies")).toArray();
        for (int i = 0; i < rows.size(); ++i) {
            TlsReply r;
            if (!tlsReply(rows.at(i), r, at + QStringLiteral(".replies[%1]").arg(i)))
                return false;
            t.replies.append(r);
        }
        return true;
    }

    // Fills d for copy number index (from 0) of one entry. Identity comes first, then defaults
    // that depend on the index, then the given fields over them.
    bool device(const QJsonObject& o, int index, DeviceDescription& d, const QString& where)
    {
        // "count" is accepted here although loadDescriptions() has already used it, because the
        // same merged object is passed on for each copy.
        static const QStringList known { "uid", "mac", "devType", "features", "serial", "serialHex",
            "name", "nameHex", "subType", "subTypeHex", "nameZh", "nameZhHex", "subTypeZh",
            "subTypeZhHex", "version", "configPort", "ca", "cert", "key", "date", "dateHex",
            "clock", "clockOffset", "clockFrozen", "password", "answerOn", "source4", "source6",
            "misbehave", "count", "tls" };
        for (const QString& k : o.keys()) {
            if (!known.contains(k))
                return fail(where, QStringLiteral("unknown key \"%1\"").arg(k));
        }
        if (!o.contains(QLatin1String("uid")))
            return fail(where, QStringLiteral("no uid"));
        // The exact size must be established first, as the lines below read and write bytes 12 to
        // 15. With index 1, an ending of 00 00 00 ff becomes 00 00 01 00.
        if (!hex(o.value(QLatin1String("uid")), 16, d.uid, where + QLatin1String(".uid")))
            return false;
        // Replicated entries count up in the UID's last four bytes and the MAC's last three.
        qToBigEndian<quint32>(
            qFromBigEndian<quint32>(d.uid.constData() + 12) + quint32(index), d.uid.data() + 12);
        if (o.contains(QLatin1String("mac"))) {
            if (!hex(o.value(QLatin1String("mac")), 6, d.mac, where + QLatin1String(".mac")))
                return false;
        } else {
            // Uses the UID after it was counted up, so copies already differ here and the index
            // must not be added a second time below.
            d.mac = QByteArray::fromHex("020000") + d.uid.right(3);
        }
        if (index > 0 && o.contains(QLatin1String("mac"))) {
            // Adds the index to the low 24 bits with carry: 00 00 ff plus 1 gives 00 01 00. The
            // first three bytes stay as given, and an overflow beyond 24 bits is dropped.
            quint32 low = (quint8(d.mac[3]) << 16) | (quint8(d.mac[4]) << 8) | quint8(d.mac[5]);
            low += quint32(index);
            d.mac[3] = char(low >> 16);
            d.mac[4] = char(low >> 8);
            d.mac[5] = char(low);
        }
        // Defaults, assigned before text() may replace them: index 0 gives SIM0001 and index 41
        // gives SIM0042. The index restarts for each entry, so two separate entries without a
        // serial share SIM0001.
        d.serial = QStringLiteral("SIM%1").arg(index + 1, 4, 10, QLatin1Char('0')).toUtf8();
        d.name = QStringLiteral("devsim %1").arg(index + 1).toUtf8();
        d.date = "2024-01-15";
        d.password = "pelnarix";
        if (!number(o, "devType", 0, 65535, d.devType, where)
            || !number(o, "features", 0, 65535, d.features, where)
            || !number(o, "version", 0, 255, d.version, where)
            || !number(o, "configPort", 0, 65535, d.configPort, where)
            || !text(o, QStringLiteral("serial"), 40, d.serial, where, index)
            || !text(o, QStringLiteral("name"), 40, d.name, where, index)
            || !text(o, QStringLiteral("subType"), 40, d.subType, where, index)
            || !text(o, QStringLiteral("nameZh"), 40, d.nameZh, where, index, &d.hasNameZh)
            || !text(o, QStringLiteral("subTypeZh"), 40, d.subTypeZh, where, index, &d.hasSubTypeZh)
            || !text(o, QStringLiteral("date"), 10, d.date, where, index)
            || !cert(o, "ca", d.ca, where) || !cert(o, "cert", d.cert, where)
            || !cert(o, "key", d.key, where))
            return false;
        // d.clock holds either an absolute time or an offset to the host, in seconds, and
        // clockAbsolute says which. When both keys are given, "clock" wins and "clockOffset" is
        // not read.
        if (o.contains(QLatin1String("clock"))) {
            d.clockAbsolute = true;
            // Half the qint64 range leaves room for the elapsed seconds that deviceTime() adds
            // later.
            if (!integer(o, "clock", std::numeric_limits<qint64>::min() / 2,
                    std::numeric_limits<qint64>::max() / 2, d.clock, where))
                return false;
        } else if (!integer(
                       o, "clockOffset", -(qint64(1) << 40), qint64(1) << 40, d.clock, where)) {
            return false;
        }
        d.clockFrozen = o.value(QLatin1String("clockFrozen")).toBool(false);
        if (o.contains(QLatin1String("password")))
            d.password = o.value(QLatin1String("password")).toString().toUtf8();
        const QString paths = o.value(QLatin1String("answerOn")).toString(QStringLiteral("both"));
        if (paths == QLatin1String("both"))
            d.answerOn = AnswerPaths::Both;
        else if (paths == QLatin1String("ipv4"))
            d.answerOn = AnswerPaths::IPv4Only;
        else if (paths == QLatin1String("ipv6"))
            d.answerOn = AnswerPaths::IPv6Only;
        else
            return fail(where + QLatin1String(".answerOn"), QStringLiteral("both, ipv4 or ipv6"));
        for (const char* key : { "source4", "source6" }) {
            const QJsonValue v = o.value(QLatin1String(key));
            if (v.isUndefined())
                continue;
            QHostAddress a(v.toString());
            // Position 6 is the last character of both key names, so it tells which address family
            // to expect.
            const bool want6 = key[6] == '6';
            if (a.isNull() || (a.protocol() == QAbstractSocket::IPv6Protocol) != want6)
                return fail(where + QLatin1Char('.') + QLatin1String(key),
                    QStringLiteral("not an address"));
            // Replicated entries take consecutive addresses, like the harness's extra ones.
            if (want6) {
                // Counts within the last 16 bits alone: ffff plus 1 becomes 0000 and does not
                // carry into the byte before.
                Q_IPV6ADDR raw = a.toIPv6Address();
                const quint16 low = quint16((raw[14] << 8 | raw[15]) + index);
                raw[14] = quint8(low >> 8);
                raw[15] = quint8(low);
                d.source6 = QHostAddress(raw);
                // The raw 16 bytes do not include the scope, so it is copied over; a link-local
                // address would otherwise lose its interface.
                d.source6.setScopeId(a.scopeId());
            } else {
                // Here the index is added to the whole 32-bit address, so a last byte of 255
                // carries into the third.
                d.source4 = QHostAddress(a.toIPv4Address() + quint32(index));
            }
        }
        if (o.contains(QLatin1String("tls"))) {
            d.hasTls = true;
            if (!tls(o.value(QLatin1String("tls")), d.tls, where + QLatin1String(".tls")))
                return false;
        }
        // Blink is not acknowledged unless a test asks for it.
        d.blink.ack = false;
        // Read after the blink default above, which misbehaviour() keeps when "ack" is absent; the
        // other way round a test could not turn it on.
        const QJsonObject m = o.value(QLatin1String("misbehave")).toObject();
        // Checked here because misbehaviour() looks up a single key and would not notice a
        // misspelt kind.
        for (const QString& k : m.keys()) {
            if (k != QLatin1String("search") && k != QLatin1String("passwordCheck")
                && k != QLatin1String("timeSync") && k != QLatin1String("blink")
                && k != QLatin1String("firstSetup"))
                return fail(where + QLatin1String(".misbehave"),
                    QStringLiteral("unknown key \"%1\"").arg(k));
        }
        return misbehaviour(m, "search", d.search, where)
            && misbehaviour(m, "passwordCheck", d.passwordCheck, where)
            && misbehaviour(m, "timeSync", d.timeSync, where)
            && misbehaviour(m, "blink", d.blink, where)
            && misbehaviour(m, "firstSetup", d.firstSetup, where);
    }
};

// Fields of the defaults object under those of the device; misbehave merges one level deeper.
QJsonObject merged(const QJsonObject& defaults, const QJsonObject& device)
{
    // Starts from the defaults, and a device field then replaces the one of the same name whole: a
    // device with its own "tls" inherits nothing from the default "tls".
    QJsonObject out = defaults;
    for (auto it = device.begin(); it != device.end(); ++it) {
        // The union is by request kind: a default "search" and a device's "blink" both remain, but
        // when both give "search", the device's object replaces the default one with all its
        // fields.
        if (it.key() == QLatin1String("misbehave") && out.value(it.key()).isObject()) {
            QJsonObject m = out.value(it.key()).toObject();
            const QJsonObject own = it.value().toObject();
            for (auto j = own.begin(); j != own.end(); ++j)
                m.insert(j.key(), j.value());
            out.insert(it.key(), m);
        } else {
            out.insert(it.key(), it.value());
        }
    }
    return out;
}

} // namespace

// Returns a reference into this description, so it must not outlive it. Blink leaves the switch
// for the final return, which gives the function a result on every path.
const Misbehaviour& DeviceDescription::misbehaviour(RequestKind kind) const
{
    switch (kind) {
    case RequestKind::Search:
        return search;
    case RequestKind::PasswordCheck:
        return passwordCheck;
    case RequestKind::TimeSync:
        return timeSync;
    case RequestKind::FirstSetup:
        return firstSetup;
    case RequestKind::Blink:
        break;
    }
    return blink;
}

// Joins the blocks in ascending key order, whatever order they arrived in. A missing block leaves
// no filler, so the result is complete only if contiguous() holds too.
QByteArray ReceivedFile::content() const
{
    QByteArray out;
    for (const QByteArray& b : blocks)
        out += b;
    return out;
}

// Keys are distinct and unsigned, so n of them with n - 1 as the largest must be exactly 0 to n -
// 1. Keys 0, 1, 2 pass (2 = 3 - 1); keys 0, 2 fail (2 is not 1). No blocks counts as contiguous.
bool ReceivedFile::contiguous() const
{
    return blocks.isEmpty() || blocks.lastKey() == quint32(blocks.size() - 1);
}

// Clears out first; after a failure it still holds the devices read before the bad one, so use it
// only when the result is true.
bool loadDescriptions(const QJsonDocument& doc, QList<DeviceDescription>& out, QString& error)
{
    Loader l;
    out.clear();
    if (!doc.isObject()) {
        error = QStringLiteral("the description is not a JSON object");
        return false;
    }
    const QJsonObject root = doc.object();
    const QJsonObject defaults = root.value(QLatin1String("defaults")).toObject();
    const QJsonArray devices = root.value(QLatin1String("devices")).toArray();
    // Holds final UIDs, after counting up, so overlapping ranges are found: an entry ending in 00
    // with count 3 takes 00 to 02, and a later one ending in 01 is refused.
    QHash<QByteArray, int> seen;
    for (int i = 0; i < devices.size(); ++i) {
        const QString where = QStringLiteral("devices[%1]").arg(i);
        // Merged before "count" is read, so the defaults can set a count too. Copies share the
        // path, which means an error names the entry and not the copy.
        const QJsonObject o = merged(defaults, devices.at(i).toObject());
        qint64 count = 1;
        if (!l.integer(o, "count", 1, 100000, count, where)) {
            error = l.error;
            return false;
        }
        for (int k = 0; k < count; ++k) {
            DeviceDescription d;
            if (!l.device(o, k, d, where)) {
                error = l.error;
                return false;
            }
            if (seen.contains(d.uid)) {
                error = where + QLatin1String(": UID ") + QString::fromLatin1(d.uid.toHex())
                    + QLatin1String(" given twice");
                return false;
            }
            seen.insert(d.uid, 1);
            out.append(d);
        }
    }
    return true;
}

// An offset of -60 with the host at 1000 starts the device at 940. The host time is used just
// here; afterwards the elapsed timer moves the clock on.
void DeviceRuntime::startClock(const DeviceDescription& d, qint64 hostNow)
{
    clockBase = d.clockAbsolute ? d.clock : hostNow + d.clock;
    clockSince.start();
}

void DeviceRuntime::setClock(qint64 value)
{
    clockBase = value;
    clockSet = true;
    // Restarted together with the new base; otherwise the time that passed before the change would
    // be added on top of the value just set.
    clockSince.start();
}

qint64 DeviceRuntime::deviceTime(const DeviceDescription& d) const
{
    // Whole seconds, rounded down: 2999 ms after the start adds 2. A frozen clock stays at its
    // base but still follows setClock().
    return d.clockFrozen ? clockBase : clockBase + clockSince.elapsed() / 1000;
}

void DeviceRuntime::remember(const QByteArray& key, const QByteArray& reply)
{
    // Each key goes into the order list once, which keeps list and map the same size. Remembering
    // a known key updates its reply but does not make it younger.
    if (!applied.contains(key))
        appliedOrder.append(key);
    applied.insert(key, reply);
    // Drops the oldest keys first: the 513th distinct key pushes out the first one.
    while (appliedOrder.size() > kAppliedMemory)
        applied.remove(appliedOrder.takeFirst());
}

// Returns how often the key has been seen, this time included: 1 for a first copy, 2 for the next.
int DeviceRuntime::seeCopy(const QByteArray& key)
{
    // Bounds the memory by forgetting all counts at once: when more than 2048 keys are held, the
    // next call clears them and returns 1 even for a key seen before.
    if (copiesSeen.size() > 4 * kAppliedMemory)
        copiesSeen.clear();
    return ++copiesSeen[key];
}
