// The certificate-and-password settings dialog and the certificate viewer: choosing, moving and
// showing files, the password rules, and what OK leaves in quorin.ini and the settings record.
// Certificates are made for the run with the openssl command; its MD5 fingerprint is the
// independent digest the viewer must show.
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/CertInfo.h"
#include "core/IconHelper.h"
#include "core/Logging.h"
#include "core/PasswordProtection.h"
#include "core/SystemConfig.h"

#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

namespace {

const QByteArray kRawId = QByteArray::fromHex("0000000D756E65476C65746E49656E69");

template<class T> T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

QLineEdit* edit(QWidget* w, const char* name)
{
    return child<QLineEdit>(w, name);
}
QPushButton* button(QWidget* w, const char* name)
{
    return child<QPushButton>(w, name);
}

void press(QDialog* dlg, QDialogButtonBox::StandardButton which)
{
    QPushButton* b = child<QDialogButtonBox>(dlg, "buttonBox")->button(which);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

const char* const kPathEdits[10]
    = { "edtRootCA", "edtSvrCert", "edtSvrKey", "edtClientCert", "edtClientKey", "edtOldRootCA",
          "edtOldSvrCert", "edtOldSvrKey", "edtOldClientCert", "edtOldClientKey" };
const char* const kPathKeys[10] = { "Config/CA", "Config/SvrCert", "Config/SvrKey",
    "Config/CliCert", "Config/CliKey", "Config/oldCA", "Config/oldSvrCert", "Config/oldSvrKey",
    "Config/oldCliCert", "Config/oldCliKey" };

const QString kRefusal = QStringLiteral(
    "For security reasons, you should not continue to use the factory password of the device");

} // namespace

class TestSystemConfig : public QObject
{
    Q_OBJECT

    QTemporaryDir root;
    int round = 0;
    QString certPem, keyPem, certDer, certMd5; // made once by openssl
    bool haveOpenssl = false;

    // A fresh folder per test: QSettings caches a file it has seen by size and time.
    QString appDir() const { return root.filePath(QString::number(round)); }
    QString iniPath() const { return appDir() + QStringLiteral("/quorin.ini"); }
    QVariant ini(const char* key) const
    {
        return QSettings(iniPath(), QSettings::IniFormat).value(QLatin1String(key));
    }
    QString file(const char* name) const
    {
        return appDir() + QLatin1Char('/') + QLatin1String(name);
    }

    static bool run(const QStringList& args, QByteArray* out = nullptr)
    {
        QProcess p;
        p.start(QStringLiteral("openssl"), args);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit
            || p.exitCode() != 0)
            return false;
        if (out)
            *out = p.readAllStandardOutput();
        return true;
    }

    // Ten distinct existing files as the settings record's paths, passwords set.
    void fillConfig()
    {
        AppConfig& cfg = appConfig();
        for (int i = 0; i < CertCount; ++i) {
            const QString p = appDir() + QStringLiteral("/f%1.pem").arg(i);
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("file ") + QByteArray::number(i));
            cfg.setCertPath(i, p.toUtf8());
        }
        cfg.password = "current-pw";
        cfg.prevPassword = "previous-pw";
    }

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        const QString d = root.path();
        certPem = d + QStringLiteral("/ca.pem");
        keyPem = d + QStringLiteral("/ca.key");
        certDer = d + QStringLiteral("/ca.der");
        QByteArray fp;
        haveOpenssl = !QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()
            && run({ "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                "-nodes", "-keyout", keyPem, "-out", certPem, "-days", "2", "-subj",
                "/CN=Quorin Test CA/O=Quorin Tests" })
            && run({ "x509", "-in", certPem, "-outform", "DER", "-out", certDer })
            && run({ "x509", "-in", certPem, "-noout", "-fingerprint", "-md5" }, &fp);
        if (haveOpenssl) {
            // "MD5 Fingerprint=AB:CD:..."
            certMd5 = QString::fromLatin1(fp.mid(fp.indexOf('=') + 1).trimmed())
                          .remove(QLatin1Char(':'))
                          .toLower();
            QCOMPARE(certMd5.size(), 32);
        }
    }

    void init()
    {
        ++round;
        QVERIFY(QDir().mkpath(appDir()));
        appDirectory = appDir();
        appConfig().rawMachineId = kRawId;
        appConfig().MachineId = QString::fromLatin1(kRawId.toHex().toUpper());
    }
    void cleanup() { resetProcessState(); }

    void form()
    {
        SystemConfig dlg;
        QCOMPARE(dlg.objectName(), QStringLiteral("SystemConfig"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("System configure"));
        QCOMPARE(dlg.size(), QSize(641, 494));
        QCOMPARE(child<QGroupBox>(&dlg, "gbCurrentSSL")->title(),
            QStringLiteral("Current certificates"));
        QCOMPARE(child<QGroupBox>(&dlg, "gbPreviousSSL")->title(),
            QStringLiteral("Previous certificates"));
        QCOMPARE(child<QGroupBox>(&dlg, "gbDefault")->title(), QStringLiteral("Default settings"));
        QCOMPARE(child<QGroupBox>(&dlg, "gbCurrentSSL")->layout()->contentsMargins(),
            QMargins(0, 5, 0, 0));
        QCOMPARE(child<QGroupBox>(&dlg, "gbCurrentSSL")->layout()->spacing(), 5);
        QCOMPARE(button(&dlg, "btnObsolete")->text(), QStringLiteral("Obsolete"));
        QCOMPARE(child<QLabel>(&dlg, "label_11")->text(), QStringLiteral("Current password"));
        QCOMPARE(child<QLabel>(&dlg, "label_12")->text(), QStringLiteral("Previous password"));
        QVERIFY(child<QLabel>(&dlg, "label_13")->wordWrap());
        QVERIFY(
            child<QLabel>(&dlg, "label_13")
                ->text()
                .startsWith(QStringLiteral("To facilitate the management of multiple devices")));
        QCOMPARE(child<QDialogButtonBox>(&dlg, "buttonBox")->standardButtons(),
            QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

        for (const char* e : kPathEdits) {
            QVERIFY2(edit(&dlg, e)->isReadOnly(), e);
            // The row's label, as the user reads it, sits in the same group box.
            QVERIFY(edit(&dlg, e)->parentWidget()->inherits("QGroupBox"));
        }
        for (const char* e : { "edtCurPwd", "edtPrevPwd" }) {
            QVERIFY(!edit(&dlg, e)->isReadOnly());
            QCOMPARE(edit(&dlg, e)->echoMode(), QLineEdit::Password);
            // At most 39 typed characters (39 UTF-8 bytes); a stored value is shown whole.
            QLineEdit* line = edit(&dlg, e);
            const QString stored = line->text();
            line->clear();
            QTest::keyClicks(line, QString(45, QLatin1Char('a')));
            QCOMPARE(line->text().size(), 39);
            line->setText(stored);
        }
        const QStringList small { "btnCA", "btnCAInfo", "btnSvrCert", "btnSvrCertInfo", "btnSvrKey",
            "btnClientCert", "btnClientCertInfo", "btnClientKey", "btnOldCA", "btnOldCAInfo",
            "btnOldSvrCert", "btnOldSvrCertInfo", "btnOldSvrKey", "btnOldClientCert",
            "btnOldClientCertInfo", "btnOldClientKey", "btnViewPwd", "btnViewOldPwd" };
        for (const QString& n : small)
            QVERIFY2(button(&dlg, n.toLatin1().constData())->maximumWidth() <= 32, qPrintable(n));
        // Glyphs where the icon font has them; otherwise the buttons keep their empty text.
        const std::pair<const char*, quint16> glyphs[] = { { "btnCA", IconHelper::GlyphSelectFile },
            { "btnOldClientKey", IconHelper::GlyphSelectFile },
            { "btnCAInfo", IconHelper::GlyphCertInfo },
            { "btnOldClientCertInfo", IconHelper::GlyphCertInfo },
            { "btnViewPwd", IconHelper::GlyphViewPassword },
            { "btnViewOldPwd", IconHelper::GlyphViewPassword } };
        for (const auto& [name, code] : glyphs) {
            QPushButton b;
            const QString expected
                = IconHelper::setIcon(&b, code, 12) ? QString(QChar(code)) : QString();
            QCOMPARE(button(&dlg, name)->text(), expected);
            if (!expected.isEmpty())
                QCOMPARE(button(&dlg, name)->font().pixelSize(), 12);
        }
        QCOMPARE(button(&dlg, "btnCA")->minimumWidth(), 24);
        QCOMPARE(button(&dlg, "btnCAInfo")->baseSize(), QSize(24, 24));
        // Key rows have no info button.
        QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("btnSvrKeyInfo")));
        QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("btnOldClientKeyInfo")));
    }

    void fillsFromSettings()
    {
        fillConfig();
        appConfig().password = QStringLiteral("größe").toUtf8();
        SystemConfig dlg;
        for (int i = 0; i < CertCount; ++i)
            QCOMPARE(edit(&dlg, kPathEdits[i])->text(), QString::fromUtf8(appConfig().certPath(i)));
        QCOMPARE(edit(&dlg, "edtCurPwd")->text(), QStringLiteral("größe"));
        QCOMPARE(edit(&dlg, "edtPrevPwd")->text(), QStringLiteral("previous-pw"));
    }

    void selectFile_data()
    {
        QTest::addColumn<QString>("btn");
        QTest::addColumn<QString>("edt");
        QTest::addColumn<QString>("title");
        const char* rows[10][3] = {
            { "btnCA", "edtRootCA", "Please select CA file" },
            { "btnSvrCert", "edtSvrCert", "Please select certificate file" },
            { "btnSvrKey", "edtSvrKey", "Please select key file" },
            { "btnClientCert", "edtClientCert", "Please select certificate file" },
            { "btnClientKey", "edtClientKey", "Please select key file" },
            { "btnOldCA", "edtOldRootCA", "Please select CA file" },
            { "btnOldSvrCert", "edtOldSvrCert", "Please select certificate file" },
            { "btnOldSvrKey", "edtOldSvrKey", "Please select key file" },
            { "btnOldClientCert", "edtOldClientCert", "Please select certificate file" },
            { "btnOldClientKey", "edtOldClientKey", "Please select key file" },
        };
        for (auto& r : rows)
            QTest::newRow(r[0]) << r[0] << r[1] << r[2];
    }
    void selectFile()
    {
        QFETCH(QString, btn);
        QFETCH(QString, edt);
        QFETCH(QString, title);
        fillConfig();
        PromptRecorder rec;
        rec.fileAnswers << QStringLiteral("/chosen/файл.pem") << QString();
        SystemConfig dlg;
        dlg.show();
        QLineEdit* e = edit(&dlg, edt.toLatin1().constData());
        QTest::mouseClick(button(&dlg, btn.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(e->text(), QStringLiteral("/chosen/файл.pem"));
        // Cancelling the chooser clears the row.
        QTest::mouseClick(button(&dlg, btn.toLatin1().constData()), Qt::LeftButton);
        QVERIFY(e->text().isEmpty());
        QCOMPARE(rec.prompts.size(), 2);
        QCOMPARE(rec.prompts[0].kind, QStringLiteral("open"));
        QCOMPARE(rec.prompts[0].title, title);
        // Only that row changed.
        for (int i = 0; i < CertCount; ++i)
            if (edt != QLatin1String(kPathEdits[i]))
                QCOMPARE(
                    edit(&dlg, kPathEdits[i])->text(), QString::fromUtf8(appConfig().certPath(i)));

        // OK saves the empty value for that key.
        press(&dlg, QDialogButtonBox::Ok);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        const int row
            = int(std::find_if(std::begin(kPathEdits), std::end(kPathEdits), [&](const char* n) {
                  return edt == QLatin1String(n);
              }) - std::begin(kPathEdits));
        QVERIFY(QSettings(iniPath(), QSettings::IniFormat).contains(QLatin1String(kPathKeys[row])));
        QCOMPARE(ini(kPathKeys[row]).toString(), QString());
        QVERIFY(appConfig().certPath(row).isEmpty());
        QCOMPARE(appConfig().certDigests[size_t(row)].present, quint8(0));
    }

    void obsoleteThenCancel()
    {
        fillConfig();
        const AppConfig before = appConfig();
        PromptRecorder rec;
        SystemConfig dlg;
        dlg.show();
        edit(&dlg, "edtClientKey")->clear(); // as a cancelled chooser leaves it
        QTest::mouseClick(button(&dlg, "btnObsolete"), Qt::LeftButton);
        for (int i = 0; i < 5; ++i)
            QVERIFY(edit(&dlg, kPathEdits[i])->text().isEmpty());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(edit(&dlg, kPathEdits[5 + i])->text(), QString::fromUtf8(before.certPath(i)));
        // The empty current client key leaves the previous one as it was.
        QCOMPARE(edit(&dlg, "edtOldClientKey")->text(),
            QString::fromUtf8(before.certPath(CertOldCliKey)));

        press(&dlg, QDialogButtonBox::Cancel);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(!QFile::exists(iniPath()));
        for (int i = 0; i < CertCount; ++i)
            QCOMPARE(appConfig().certPath(i), before.certPath(i));
        QVERIFY(rec.prompts.isEmpty());
    }

    void obsoleteThenSave()
    {
        fillConfig();
        const AppConfig before = appConfig();
        PromptRecorder rec;
        SystemConfig dlg;
        dlg.show();
        QTest::mouseClick(button(&dlg, "btnObsolete"), Qt::LeftButton);
        press(&dlg, QDialogButtonBox::Ok);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        for (int i = 0; i < 5; ++i) {
            QVERIFY(appConfig().certPath(CertCa + i).isEmpty());
            QCOMPARE(appConfig().certPath(CertOldCa + i), before.certPath(CertCa + i));
            QCOMPARE(ini(kPathKeys[5 + i]).toString(), QString::fromUtf8(before.certPath(i)));
            QCOMPARE(appConfig().certDigests[size_t(CertCa + i)].present, quint8(0));
            QCOMPARE(appConfig().certDigests[size_t(CertOldCa + i)].present, quint8(1));
        }
    }

    void viewPassword()
    {
        SystemConfig dlg;
        dlg.show();
        for (auto [btn, edt] : { std::pair { "btnViewPwd", "edtCurPwd" },
                 std::pair { "btnViewOldPwd", "edtPrevPwd" } }) {
            QTest::mousePress(button(&dlg, btn), Qt::LeftButton);
            QCOMPARE(edit(&dlg, edt)->echoMode(), QLineEdit::Normal);
            QTest::mouseRelease(button(&dlg, btn), Qt::LeftButton);
            QCOMPARE(edit(&dlg, edt)->echoMode(), QLineEdit::Password);
        }
    }

    void certInfoShowsCertificate_data()
    {
        QTest::addColumn<QString>("btn");
        QTest::addColumn<QString>("edt");
        const std::initializer_list<std::pair<const char*, const char*>> rows
            = { { "btnCAInfo", "edtRootCA" }, { "btnSvrCertInfo", "edtSvrCert" },
                  { "btnClientCertInfo", "edtClientCert" }, { "btnOldCAInfo", "edtOldRootCA" },
                  { "btnOldSvrCertInfo", "edtOldSvrCert" },
                  { "btnOldClientCertInfo", "edtOldClientCert" } };
        for (const auto& r : rows)
            QTest::newRow(r.first) << r.first << r.second;
    }
    void certInfoShowsCertificate()
    {
        if (!haveOpenssl)
            QSKIP("the openssl command is needed to make a test certificate");
        QFETCH(QString, btn);
        QFETCH(QString, edt);
        PromptRecorder rec;
        QString shown, viewed;
        rec.dialogHandler = [&](QDialog* d) {
            auto* info = qobject_cast<CertInfo*>(d);
            if (!info)
                return int(QDialog::Rejected);
            shown = info->text();
            viewed = child<QPlainTextEdit>(info, "plainTextEdit")->toPlainText();
            return int(QDialog::Accepted);
        };
        SystemConfig dlg;
        dlg.show();
        edit(&dlg, edt.toLatin1().constData())->setText(certPem);
        QTest::mouseClick(button(&dlg, btn.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(rec.prompts.size(), 1);
        QCOMPARE(rec.prompts[0].kind, QStringLiteral("dialog"));
        QCOMPARE(rec.prompts[0].title, QStringLiteral("Certificate file information"));
        QVERIFY2(shown.contains(QStringLiteral("Quorin Test CA")), qPrintable(shown));
        QVERIFY2(
            shown.endsWith(QStringLiteral("\r\nDigest:") + certMd5), qPrintable(shown.right(60)));
        QVERIFY(viewed.endsWith(QStringLiteral("Digest:") + certMd5));
        QVERIFY(viewed.contains(QStringLiteral("Quorin Test CA")));
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.findChildren<CertInfo*>().size(), 0); // deleted after it closed
    }

    void certInfoRefusals_data()
    {
        QTest::addColumn<QString>("which"); // "", "missing", "key", "der", "dir"
        QTest::addColumn<QString>("text");
        QTest::newRow("empty path") << ""
                                    << "";
        QTest::newRow("missing file") << "missing"
                                      << "Certificate file %1 not exists or open fail";
        QTest::newRow("key file") << "key"
                                  << "Certificate file invalid";
        QTest::newRow("DER certificate") << "der"
                                         << "Certificate file invalid";
        QTest::newRow("not a certificate") << "text"
                                           << "Certificate file invalid";
    }
    void certInfoRefusals()
    {
        QFETCH(QString, which);
        QFETCH(QString, text);
        if (!haveOpenssl && (which == "key" || which == "der"))
            QSKIP("the openssl command is needed to make a test certificate");
        QString path;
        if (which == "missing")
            path = file("nothing-here.pem");
        else if (which == "key")
            path = keyPem;
        else if (which == "der")
            path = certDer;
        else if (which == "text") {
            path = file("readme.pem");
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("-----BEGIN CERTIFICATE-----\nnot base64 at all\n-----END CERTIFICATE-----\n");
        }
        PromptRecorder rec;
        SystemConfig dlg;
        dlg.show();
        edit(&dlg, "edtRootCA")->setText(path);
        QTest::mouseClick(button(&dlg, "btnCAInfo"), Qt::LeftButton);
        if (text.isEmpty()) {
            QVERIFY(rec.prompts.isEmpty());
            return;
        }
        QCOMPARE(rec.prompts.size(), 1);
        QCOMPARE(rec.prompts[0].kind, QStringLiteral("message"));
        QCOMPARE(rec.prompts[0].icon, QMessageBox::Information);
        QCOMPARE(rec.prompts[0].title, QStringLiteral("Tip"));
        QCOMPARE(rec.prompts[0].text, text.contains("%1") ? text.arg(path) : text);
        QCOMPARE(rec.prompts[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(dlg.isVisible());
        QCOMPARE(edit(&dlg, "edtRootCA")->text(), path);
    }

    void certInfoDialog()
    {
        CertInfo dlg;
        QCOMPARE(dlg.objectName(), QStringLiteral("CertInfo"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Certificate file information"));
        QCOMPARE(dlg.size(), QSize(758, 495));
        QVERIFY(child<QPlainTextEdit>(&dlg, "plainTextEdit")->isReadOnly());
        QCOMPARE(
            child<QDialogButtonBox>(&dlg, "buttonBox")->standardButtons(), QDialogButtonBox::Ok);
        dlg.setText(QStringLiteral("a\r\nb"));
        QCOMPARE(dlg.text(), QStringLiteral("a\r\nb"));
        dlg.show();
        press(&dlg, QDialogButtonBox::Ok);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void refusesFactoryPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("older devices") << "quendrax";
        QTest::newRow("current devices") << "pelnarix";
    }
    void refusesFactoryPassword()
    {
        QFETCH(QString, password);
        fillConfig();
        const AppConfig before = appConfig();
        PromptRecorder rec;
        rec.fileAnswers << file("new-ca.pem");
        SystemConfig dlg;
        dlg.show();
        QSignalSpy finished(&dlg, &QDialog::finished);
        QTest::mouseClick(button(&dlg, "btnCA"), Qt::LeftButton);
        edit(&dlg, "edtCurPwd")->setText(password);
        press(&dlg, QDialogButtonBox::Ok);

        QCOMPARE(rec.prompts.size(), 2);
        QCOMPARE(rec.prompts[1].kind, QStringLiteral("info"));
        QCOMPARE(rec.prompts[1].title, QStringLiteral("Error"));
        QCOMPARE(rec.prompts[1].text, kRefusal);
        // Still open with what the user chose; nothing saved anywhere.
        QVERIFY(dlg.isVisible());
        QCOMPARE(finished.size(), 0);
        QCOMPARE(edit(&dlg, "edtRootCA")->text(), file("new-ca.pem"));
        QCOMPARE(edit(&dlg, "edtCurPwd")->text(), password);
        QVERIFY(!QFile::exists(iniPath()));
        QCOMPARE(appConfig().caPath, before.caPath);
        QCOMPARE(appConfig().password, before.password);

        // A proper password then saves the chosen path.
        edit(&dlg, "edtCurPwd")->setText(QStringLiteral("fleet-pw"));
        press(&dlg, QDialogButtonBox::Ok);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(ini("Config/CA").toString(), file("new-ca.pem"));
        QCOMPARE(appConfig().password, QByteArray("fleet-pw"));
    }

    // What OK stores: both passwords under the local protection, decrypting back to the typed
    // text; factory passwords only as the previous one, or in another letter case.
    void savesPasswords_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("previous");
        QTest::newRow("plain") << "fleet-pw"
                               << "old-pw";
        QTest::newRow("factory as previous") << "fleet-pw"
                                             << "pelnarix";
        QTest::newRow("factory in other case") << "Quendrax"
                                               << "";
        QTest::newRow("both empty") << ""
                                    << "";
        QTest::newRow("non-ASCII, 39 bytes") << QString::fromUtf8("€€€€€€€€€€€€€") // 13 x 3 bytes
                                             << QString(39, QLatin1Char('x'));
    }
    void savesPasswords()
    {
        QFETCH(QString, current);
        QFETCH(QString, previous);
        fillConfig();
        {
            QSettings s(iniPath(), QSettings::IniFormat);
            s.setValue(QStringLiteral("Config/SvrPort"), 6200);
            s.setValue(QStringLiteral("Default/devdns"), QStringLiteral("1.1.1.1"));
        }
        PromptRecorder rec;
        SystemConfig dlg;
        dlg.show();
        edit(&dlg, "edtCurPwd")->setText(current);
        edit(&dlg, "edtPrevPwd")->setText(previous);
        press(&dlg, QDialogButtonBox::Ok);
        QVERIFY(rec.prompts.isEmpty());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!dlg.isVisible());

        QCOMPARE(appConfig().password, current.toUtf8());
        QCOMPARE(appConfig().prevPassword, previous.toUtf8());
        const QString storedCur = ini("Config/Password").toString();
        const QString storedPrev = ini("Config/PrevPassword").toString();
        QCOMPARE(storedCur.isEmpty(), current.isEmpty());
        QCOMPARE(storedPrev.isEmpty(), previous.isEmpty());
        if (!current.isEmpty())
            QVERIFY(!storedCur.contains(current));
        const CipherKey key = buildCipherKey("qorvatiblem", kRawId);
        QCOMPARE(readProtectedPassword(key, storedCur), current.toUtf8());
        QCOMPARE(readProtectedPassword(key, storedPrev), previous.toUtf8());
        for (int i = 0; i < CertCount; ++i) {
            QCOMPARE(ini(kPathKeys[i]).toString(), QString::fromUtf8(appConfig().certPath(i)));
            QCOMPARE(appConfig().certDigests[size_t(i)].present, quint8(1));
            QFile f(QString::fromUtf8(appConfig().certPath(i)));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(appConfig().certDigests[size_t(i)].md5,
                QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5));
        }
        // Other groups and keys stay.
        QCOMPARE(ini("Config/SvrPort").toInt(), 6200);
        QCOMPARE(ini("Default/devdns").toString(), QStringLiteral("1.1.1.1"));
    }

    // The limit is what the login answer carries: 39 bytes of UTF-8, not 39 characters.
    void passwordByteLimit()
    {
        SystemConfig dlg;
        dlg.show();
        QLineEdit* e = edit(&dlg, "edtCurPwd");
        e->setFocus();
        QTest::keyClicks(e, QString(39, QLatin1Char('a')));
        QCOMPARE(e->text().size(), 39);
        QTest::keyClicks(e, QStringLiteral("b")); // a 40th character is not taken
        QCOMPARE(e->text(), QString(39, QLatin1Char('a')));

        QLineEdit* p = edit(&dlg, "edtPrevPwd");
        p->setFocus();
        p->insert(QString(19, QChar(0xE9))); // 38 bytes
        QCOMPARE(p->text().toUtf8().size(), 38);
        p->insert(QString(QChar(0xE9))); // would be 40 bytes
        QCOMPARE(p->text().toUtf8().size(), 38);
        p->insert(QStringLiteral("z"));
        QCOMPARE(p->text().toUtf8().size(), 39);
        p->clear();
        p->insert(QString(20, QChar(0x20AC))); // a paste of 60 bytes is refused whole
        QVERIFY(p->text().isEmpty());
    }

    // A stored password beyond the limit cannot be sent to a device: OK says so and stays open.
    // A stored value longer than 39 bytes is refused, never cut short and saved.
    void overlongStoredPassword_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("current");
        QTest::newRow("20 characters, 40 bytes") << QString(20, QChar(0xE9)).toUtf8() << false;
        QTest::newRow("45 ASCII characters") << QByteArray(45, 'p') << true;
    }

    void overlongStoredPassword()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, current);
        fillConfig();
        (current ? appConfig().password : appConfig().prevPassword) = stored;
        PromptRecorder rec;
        SystemConfig dlg;
        dlg.show();
        press(&dlg, QDialogButtonBox::Ok);
        QCOMPARE(rec.prompts.size(), 1);
        QCOMPARE(rec.prompts[0].title, QStringLiteral("Error"));
        QVERIFY(dlg.isVisible());
        QVERIFY(!QFile::exists(iniPath()));
        QCOMPARE(current ? appConfig().password : appConfig().prevPassword, stored);
    }

    void saveFailure()
    {
        fillConfig();
        QVERIFY(QDir().mkpath(iniPath())); // a folder where the file should be
        PromptRecorder rec;
        SystemConfig dlg;
        dlg.show();
        edit(&dlg, "edtCurPwd")->setText(QStringLiteral("fleet-pw"));
        edit(&dlg, "edtRootCA")->setText(file("elsewhere.pem"));
        press(&dlg, QDialogButtonBox::Ok);
        QCOMPARE(rec.prompts.size(), 1);
        QCOMPARE(rec.prompts[0].title, QStringLiteral("Error"));
        QCOMPARE(rec.prompts[0].text,
            QStringLiteral("Cannot save file %1, make sure you have write privilege int the "
                           "directory.")
                .arg(iniPath()));
        // This run uses the new values all the same.
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(appConfig().password, QByteArray("fleet-pw"));
        QCOMPARE(appConfig().caPath, file("elsewhere.pem").toUtf8());
        QCOMPARE(appConfig().certDigests[CertCa].present, quint8(0));
    }

    void passwordsNeverLogged()
    {
        fillConfig();
        appConfig().debugLevel = 3;
        FILE* f = std::tmpfile();
        QVERIFY(f);
        setDiagnosticStream(f);
        {
            PromptRecorder rec;
            SystemConfig dlg;
            dlg.show();
            edit(&dlg, "edtCurPwd")->setText(QStringLiteral("secret-current"));
            edit(&dlg, "edtPrevPwd")->setText(QStringLiteral("secret-previous"));
            press(&dlg, QDialogButtonBox::Ok);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        std::fflush(f);
        std::rewind(f);
        QByteArray logged;
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            logged.append(buf, int(n));
        setDiagnosticStream(stdout);
        std::fclose(f);
        QVERIFY(!logged.contains("secret-"));
        QFile ini(iniPath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().contains("secret-"));
    }
};

QTEST_MAIN(TestSystemConfig)
#include "tst_systemconfig.moc"
