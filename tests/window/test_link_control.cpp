// Connect, Disconnect, taking in reports, a line that dies, and Exit, on the real window with
// the controller played on a pseudo-terminal.
#include "indicator_shape.h"
#include "window_driver.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

const QString kWaiting = "Waiting for QTRV to respond... check your com port!";
const QString kReceived = "Parmeters Received from Controller.";

} // namespace

class TestLinkControl : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void connectShowsWaitingAndSendsOnlyTheRequest();
    void aReportConnects();
    void fortyEightCharactersDoNothing();
    void reportValuesShowAsThreeDigits_data();
    void reportValuesShowAsThreeDigits();
    void aReportInConnectedDiscardsEdits();
    void disconnectKeepsTheBoxes();
    void disconnectWhileWaiting();
    void textAfterDisconnectIsNeverRead();
    void theButtonFollowsThePortNotItsCaption();
    void portNumberReadings_data();
    void portNumberReadings();
    void aLongPathIsShortenedInItsMiddle();
    void aPortThatWillNotOpenChangesOnlyTheStatus();
    void aLockOfAnotherProgramIsLeftAlone_data();
    void aLockOfAnotherProgramIsLeftAlone();
    void anUnreadableAnswerChangesNothing_data();
    void anUnreadableAnswerChangesNothing();
    void aPulledCableShowsTheLinkLost_data();
    void aPulledCableShowsTheLinkLost();
    void pickingAnotherPortWhileOpenChangesNothing();
    void exitClosesThePortAfterSending();
    void closingTheWindowClosesThePort();
    void ourMessagesFitTheStatusLine_data();
    void ourMessagesFitTheStatusLine();

  private:
    // The window's look in one state: indicator, Connect caption, twelve enabled states.
    void verifyLook(quint32 colour, const QString& caption, bool editing);
    std::unique_ptr<WindowDriver> d;
    QTRV* w = nullptr;
};

void TestLinkControl::init() {
    d = std::make_unique<WindowDriver>();
    w = &d->window();
}

void TestLinkControl::cleanup() {
    d.reset();
}

void TestLinkControl::verifyLook(quint32 colour, const QString& caption, bool editing) {
    QCOMPARE(w->Shape1->fillColor(), colour);
    QCOMPARE(w->bOpen->text(), caption);
    QVERIFY(w->bExit->isEnabled());
    QVERIFY(w->bOpen->isEnabled());
    QVERIFY(w->pCPort->isEnabled());
    for (QWidget* control :
         std::initializer_list<QWidget*>{w->bSave, w->bTPS, w->bEbrk, w->bCalG, w->bDef, w->tAccel,
                                         w->tDecel, w->tMin, w->tMax, w->tLFB, w->tTurn}) {
        QVERIFY2(control->isEnabled() == editing, qPrintable(control->accessibleName()));
    }
}

void TestLinkControl::connectShowsWaitingAndSendsOnlyTheRequest() {
    QCOMPARE(d->connectLink(), QByteArray("R\r"));
    QVERIFY(w->MSComm1->isOpen());
    verifyLook(QTRV::kYellow, "Disconnect", false);
    QCOMPARE(w->tStatus->text(), kWaiting);
    d->click(w->bOpen); // Disconnect: what was written is on the line once the port closes
    QCOMPARE(d->controller().read(0), QByteArray()); // nothing more
}

void TestLinkControl::aReportConnects() {
    QVERIFY(d->connectWithReport(WindowDriver::typicalReport()));
    verifyLook(QTRV::kGreen, "Disconnect", true);
    QCOMPARE(w->tStatus->text(), kReceived);
    const QStringList boxes{w->tAccel->text(), w->tDecel->text(), w->tTurn->text(),
                            w->tMax->text(),   w->tMin->text(),   w->tLFB->text()};
    QCOMPARE(boxes, (QStringList{"100", "095", "120", "100", "010", "050"}));
    QCOMPARE(w->bTPS->text(), QString("TPS = Reverse"));
    QCOMPARE(w->bEbrk->text(), QString("Ebrake Cut = On"));
    QVERIFY(w->parameters().TpsReverse && !w->parameters().EbrakeCutOff &&
            !w->parameters().CalibrateG);
}

void TestLinkControl::fortyEightCharactersDoNothing() {
    QCOMPARE(d->connectLink(), QByteArray("R\r"));
    const QByteArray report = WindowDriver::typicalReport(); // 57 characters
    d->controller().write(report.left(48));
    QVERIFY(d->controller().waitUntilTaken(2000));
    QCOMPARE(w->Shape1->fillColor(), QTRV::kYellow);
    QCOMPARE(w->tStatus->text(), kWaiting);
    d->controller().write(report.mid(48));
    QTRY_COMPARE_WITH_TIMEOUT(w->Shape1->fillColor(), QTRV::kGreen, 2000);
    QCOMPARE(w->tLFB->text(), QString("050"));
}

void TestLinkControl::reportValuesShowAsThreeDigits_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("7.5") << "7.5"
                         << "008";
    QTest::newRow("100") << "100"
                         << "100";
    QTest::newRow("5") << "5"
                       << "005";
    QTest::newRow("-5") << "-5"
                        << "-005";
    QTest::newRow("1000") << "1000"
                          << "1000";
    QTest::newRow("250, not limited") << "250"
                                      << "250";
}

void TestLinkControl::reportValuesShowAsThreeDigits() {
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QVERIFY(d->connectWithReport(WindowDriver::report(QString("x,%1,0,0,0,0,0,0,1,0").arg(value))));
    QCOMPARE(w->tAccel->text(), shown);
    QCOMPARE(w->bTPS->text(), QString("TPS = Normal"));
    QCOMPARE(w->bEbrk->text(), QString("Ebrake Cut = Off"));
}

void TestLinkControl::aReportInConnectedDiscardsEdits() {
    QVERIFY(d->connectWithReport(WindowDriver::typicalReport()));
    d->type(w->tAccel, "150");
    d->click(w->bTPS);
    QCOMPARE(w->tAccel->text(), QString("150"));
    d->controller().write(WindowDriver::typicalReport());
    QTRY_COMPARE_WITH_TIMEOUT(w->tAccel->text(), QString("100"), 2000);
    QCOMPARE(w->bTPS->text(), QString("TPS = Reverse"));
    QCOMPARE(w->tStatus->text(), kReceived);
    verifyLook(QTRV::kGreen, "Disconnect", true);
}

void TestLinkControl::disconnectKeepsTheBoxes() {
    QVERIFY(d->connectWithReport(WindowDriver::typicalReport()));
    const TuningParameters before = w->parameters();
    d->click(w->bOpen);
    QVERIFY(!w->MSComm1->isOpen());
    verifyLook(QTRV::kRed, "Connect", false);
    QCOMPARE(w->tStatus->text(), QString("Disconnected."));
    QCOMPARE(w->tDecel->text(), QString("095"));
    QCOMPARE(w->parameters(), before);
}

void TestLinkControl::disconnectWhileWaiting() {
    QCOMPARE(d->connectLink(), QByteArray("R\r"));
    d->click(w->bOpen);
    verifyLook(QTRV::kRed, "Connect", false);
    QCOMPARE(w->tStatus->text(), QString("Disconnected."));
    // and the link can be made again
    QCOMPARE(d->connectLink(), QByteArray("R\r"));
    QCOMPARE(w->Shape1->fillColor(), QTRV::kYellow);
}

void TestLinkControl::textAfterDisconnectIsNeverRead() {
    QCOMPARE(d->connectLink(), QByteArray("R\r"));
    d->click(w->bOpen);
    d->controller().write(WindowDriver::typicalReport());
    QCoreApplication::processEvents();
    QCOMPARE(d->controller().unread(), WindowDriver::typicalReport().size()); // nobody took it
    QCOMPARE(w->Shape1->fillColor(), QTRV::kRed);
    QVERIFY(w->tAccel->text().isEmpty());
}

void TestLinkControl::theButtonFollowsThePortNotItsCaption() {
    QCOMPARE(d->connectLink(), QByteArray("R\r"));
    w->bOpen->setText("Connect");
    d->click(w->bOpen);
    QVERIFY(!w->MSComm1->isOpen());
    QCOMPARE(w->tStatus->text(), QString("Disconnected."));
}

void TestLinkControl::portNumberReadings_data() {
    QTest::addColumn<QString>("text"); // {pty}: the controller's device, {link}: a link to it
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("tooltip");
    const QString refused = "Cannot open port \"%1\": type a port number, COMn or a device path.";
    const QString typeOne = "Type a port number, COMn or a device path.";
    const QString ptyDevice = "{pty} (pseudo-terminal)";
    QTest::newRow("1") << "1" << true << kWaiting << ptyDevice;
    QTest::newRow("blanks first") << "   1" << true << kWaiting << ptyDevice;
    // A typo is refused, never read as another port.
    for (const QString typo : {"1abc", "1x", "1.4", "0.5", "1.5", "1e0", "1O", "3 (USB)"}) {
        QTest::newRow(qPrintable(typo)) << typo << false << refused.arg(typo) << typeOne;
    }
    QTest::newRow("COM1") << "COM1" << true << kWaiting << ptyDevice;
    QTest::newRow("com1 with blanks") << "  com1 " << true << kWaiting << ptyDevice;
    QTest::newRow("COM2, no device")
        << "COM2" << false << "Cannot open port 2: no device has that number."
        << "No serial device has this number.";
    QTest::newRow("device path") << "{pty}" << true << kWaiting << ptyDevice;
    QTest::newRow("path with blanks") << " {pty} " << true << kWaiting << ptyDevice;
    QTest::newRow("link, as by-id") << "{link}" << true << kWaiting << "{link} -> " + ptyDevice;
    QTest::newRow("missing path") << "/nonexistent/ttyUSB9" << false
                                  << "Cannot open port /nonexistent/ttyUSB9: the device is missing."
                                  << "No device at /nonexistent/ttyUSB9.";
    QTest::newRow("not a serial port")
        << "/dev/null" << false << "Cannot open port /dev/null: it is not a serial port."
        << "/dev/null (typed path)";
    QTest::newRow("words") << "abc" << false << refused.arg("abc") << typeOne;
    QTest::newRow("device name without its folder")
        << "ttyUSB0" << false << refused.arg("ttyUSB0") << typeOne;
    QTest::newRow("beyond 16 bits") << "99999" << false << refused.arg("99999") << typeOne;
    QTest::newRow("60 characters")
        << QString(60, 'x') << false << refused.arg(QString(40, 'x') + QChar(0x2026)) << typeOne;
}

void TestLinkControl::portNumberReadings() {
    QFETCH(QString, text);
    QFETCH(bool, opens);
    QFETCH(QString, status);
    QFETCH(QString, tooltip);
    QTemporaryDir folder;
    const QString link = folder.filePath("usb-QTRV_Controller-if00-port0");
    QVERIFY(QFile::link(d->controller().slavePath(), link));
    auto fill = [&](QString pattern) {
        return pattern.replace("{pty}", d->controller().slavePath()).replace("{link}", link);
    };
    w->pCPort->setEditText(fill(text));
    QCOMPARE(w->pCPort->toolTip(), fill(tooltip));
    d->click(w->bOpen);
    QCOMPARE(w->MSComm1->isOpen(), opens);
    QCOMPARE(w->tStatus->message(), fill(status)); // whole, though the line may show less
    QCOMPARE(d->controller().read(opens ? 2000 : 0, 2), opens ? QByteArray("R\r") : QByteArray());
}

// A /dev/serial/by-id/ name can be longer than the status line: its middle gives way, so the
// reason still shows within the status line's two lines.
void TestLinkControl::aLongPathIsShortenedInItsMiddle() {
    const QString path = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    w->pCPort->setEditText(path);
    d->click(w->bOpen);
    const QString status = w->tStatus->text();
    QVERIFY2(status.startsWith("Cannot open port /dev/") && status.contains(QChar(0x2026)) &&
                 status.endsWith("-port0: the device is missing."),
             qPrintable(status));
    QVERIFY2(w->tStatus->heightForWidth(w->tStatus->width()) <= w->tStatus->height(),
             qPrintable(status));
}

void TestLinkControl::aPortThatWillNotOpenChangesOnlyTheStatus() {
    // Every control's text and enabled state, but for the status line.
    auto snapshot = [this] {
        QStringList state;
        for (QWidget* control : w->findChildren<QWidget*>()) {
            if (control == w->tStatus) {
                continue;
            }
            QString text;
            if (auto* b = qobject_cast<QPushButton*>(control)) {
                text = b->text();
            } else if (auto* e = qobject_cast<QLineEdit*>(control)) {
                text = e->text();
            }
            state << QString("%1 %2 %3")
                         .arg(control->metaObject()->className(), text,
                              control->isEnabled() ? "on" : "off");
        }
        return state << QString::number(w->Shape1->fillColor());
    };
    const QStringList before = snapshot();
    QSerialPort other;
    other.setPortName(d->controller().slavePath());
    QVERIFY(other.open(QIODevice::ReadWrite));
    d->click(w->bOpen);
    QVERIFY(!w->MSComm1->isOpen());
    QCOMPARE(snapshot(), before);
    QCOMPARE(w->tStatus->text(), QString("Cannot open port 1: busy, another program holds it."));
}

void TestLinkControl::aLockOfAnotherProgramIsLeftAlone_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("ten characters and a newline") << "ascii";
    QTest::newRow("binary pid") << "binary";
    QTest::newRow("Qt's lock file") << "qt";
}

void TestLinkControl::aLockOfAnotherProgramIsLeftAlone() {
    QFETCH(QString, format);
    // The program that started the test runs as long as the test does.
    const ForeignLock lock(d->controller().lockFilePath(), format, ::getppid());
    if (!lock.isWritten()) {
        QSKIP("the lock folder is not writable here, or the port is locked already");
    }
    d->click(w->bOpen);
    QCOMPARE(w->tStatus->text(), QString("Cannot open port 1: busy, another program holds it."));
    QVERIFY(!w->MSComm1->isOpen());
    QCOMPARE(w->Shape1->fillColor(), QTRV::kRed);
    QCOMPARE(lock.onDisk(), lock.content()); // neither rewritten nor removed
    QCOMPARE(d->controller().read(0), QByteArray());
}

void TestLinkControl::anUnreadableAnswerChangesNothing_data() {
    QTest::addColumn<bool>("connectedFirst");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("waiting, garbage")
        << false << QByteArray("ERR:unknown command; controller firmware busy, try again later\r");
    QTest::newRow("waiting, bad switch") << false << WindowDriver::report("x,1,2,3,4,5,6,yes,0,0");
    QTest::newRow("connected, bad switch") << true << WindowDriver::report("x,1,2,3,4,5,6,yes,0,0");
    QTest::newRow("connected, nine fields") << true << WindowDriver::report("x,1,2,3,4,5,6,0,0");
}

void TestLinkControl::anUnreadableAnswerChangesNothing() {
    QFETCH(bool, connectedFirst);
    QFETCH(QByteArray, answer);
    if (connectedFirst) {
        QVERIFY(d->connectWithReport(WindowDriver::typicalReport()));
    } else {
        QCOMPARE(d->connectLink(), QByteArray("R\r"));
    }
    const TuningParameters before = w->parameters();
    const QString accel = w->tAccel->text();
    const quint32 colour = w->Shape1->fillColor();
    d->controller().write(answer);
    QTRY_COMPARE_WITH_TIMEOUT(w->tStatus->text(),
                              QString("Could not read QTRV's answer; nothing was changed."), 2000);
    QCOMPARE(w->parameters(), before);
    QCOMPARE(w->tAccel->text(), accel);
    QCOMPARE(w->Shape1->fillColor(), colour);
    verifyLook(colour, "Disconnect", connectedFirst);
    QVERIFY(w->MSComm1->isOpen());
}

void TestLinkControl::aPulledCableShowsTheLinkLost_data() {
    QTest::addColumn<bool>("connectedFirst");
    QTest::newRow("waiting") << false;
    QTest::newRow("connected") << true;
}

void TestLinkControl::aPulledCableShowsTheLinkLost() {
    QFETCH(bool, connectedFirst);
    if (connectedFirst) {
        QVERIFY(d->connectWithReport(WindowDriver::typicalReport()));
    } else {
        QCOMPARE(d->connectLink(), QByteArray("R\r"));
    }
    QSignalSpy notifications(w->MSComm1, &SerialLink::onComm);
    d->controller().pullCable();
    QTRY_VERIFY_WITH_TIMEOUT(!w->MSComm1->isOpen(), 2000);
    // A port left open would report the hang-up again at every turn of the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(notifications.count(), 1); // closed at once: no storm of errors
    verifyLook(QTRV::kRed, "Connect", false);
    QCOMPARE(w->tStatus->text(),
             QString("Link to QTRV lost. Check the cable and power, then Connect."));
}

void TestLinkControl::pickingAnotherPortWhileOpenChangesNothing() {
    QCOMPARE(d->connectLink(), QByteArray("R\r"));
    w->pCPort->setEditText("7");
    QVERIFY(w->MSComm1->isOpen());
    QCOMPARE(w->MSComm1->commPort(), qint16(1));
    d->controller().write(WindowDriver::typicalReport());
    QTRY_COMPARE_WITH_TIMEOUT(w->Shape1->fillColor(), QTRV::kGreen, 2000);
}

void TestLinkControl::exitClosesThePortAfterSending() {
    QVERIFY(d->connectWithReport(WindowDriver::typicalReport()));
    w->MSComm1->output("S,00100,00095,00120,00100,00010,00050,00001,00000,00000,\r");
    d->click(w->bExit);
    QVERIFY(!w->MSComm1->isOpen());
    QVERIFY(!w->isVisible());
    QCOMPARE(d->controller().read(0).size(), 57); // on the line once the window has closed
}

void TestLinkControl::closingTheWindowClosesThePort() {
    QCOMPARE(d->connectLink(), QByteArray("R\r"));
    QVERIFY(w->close());
    QVERIFY(!w->MSComm1->isOpen());
}

void TestLinkControl::ourMessagesFitTheStatusLine_data() {
    QTest::addColumn<QString>("message");
    for (const char* m : {"Waiting for QTRV to respond... check your com port!",
                          "Cannot open port 16: permission denied (join the dialout group).",
                          "Cannot open port 16: busy, another program holds it.",
                          "Cannot open port 16: no serial hardware behind it.",
                          "Wire log stopped: No space left on device.",
                          "Cannot open port 16: it is not a serial port.",
                          "Cannot open port 16: it could not be locked, it may be in use.",
                          "Cannot open port 16: it does not take the line settings.",
                          "Cannot open port 16: the system would not open it.",
                          "Could not read QTRV's answer; nothing was changed.",
                          "Link to QTRV lost. Check the cable and power, then Connect.",
                          "Save not sent: LFB Threshold % is not a number.",
                          "Save did not go out: the port did not take it."}) {
        QTest::newRow(m) << QString(m);
    }
}

void TestLinkControl::ourMessagesFitTheStatusLine() {
    QFETCH(QString, message);
    w->tStatus->setText(message);
    QVERIFY2(w->tStatus->heightForWidth(w->tStatus->width()) <= w->tStatus->height(),
             qPrintable(QString::number(w->tStatus->heightForWidth(w->tStatus->width()))));
}

QTEST_MAIN(TestLinkControl)
#include "test_link_control.moc"
