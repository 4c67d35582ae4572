// Messages that fit the status line's two lines: a refused settings file shows its reason, the
// file's name giving way in its middle first; whatever had to be shortened is whole in the
// line's tooltip and accessible description.
#include "window_driver.h"

#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestStatusLine : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void refusedFileShowsItsReason_data();
    void refusedFileShowsItsReason();
    void anyLongMessageIsWholeForMouseAndScreenReader();

  private:
    void verifyFits();
    void verifyWholeKept(const QString& whole);

    std::unique_ptr<WindowDriver> d;
    QTRV* w = nullptr;
    QTemporaryDir m_dir;
};

namespace {

const QChar kEllipsis(0x2026);

QString accessible(QWidget* widget, QAccessible::Text kind) {
    return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

} // namespace

void TestStatusLine::init() {
    QVERIFY(m_dir.isValid());
    d = std::make_unique<WindowDriver>();
    w = &d->window();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

void TestStatusLine::cleanup() {
    d.reset();
}

void TestStatusLine::verifyFits() {
    QVERIFY2(w->tStatus->heightForWidth(w->tStatus->width()) <= w->tStatus->height(),
             qPrintable(w->tStatus->text()));
}

void TestStatusLine::verifyWholeKept(const QString& whole) {
    QCOMPARE(w->tStatus->message(), whole);
    QCOMPARE(w->tStatus->toolTip(), whole);
    QCOMPARE(accessible(w->tStatus, QAccessible::Description), whole);
    QCOMPARE(accessible(w->tStatus, QAccessible::Name), w->tStatus->text());
}

void TestStatusLine::refusedFileShowsItsReason_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("shown"); // "whole", "name shortened" or "no name"

    const QByteArray tooFast = R"({"acceleration": 250})";
    const QString outside = ": \"acceleration\" is 250, outside 0 to 200.";
    QTest::newRow("fits whole") << "a.json" << QByteArray(R"({"turnig": 1})")
                                << ": unknown key \"turnig\"."
                                << "whole";
    QTest::newRow("short name, long reason") << "t.json" << tooFast << outside << "no name";
    QTest::newRow("long name, long reason")
        << QString("tune-for-the-2026-season-on-the-wet-track-at-night.json") << tooFast << outside
        << "no name";
    QTest::newRow("long name, short reason")
        << QString("tune-for-the-2026-season-on-the-wet-track-at-night.json")
        << QByteArray(R"({"turnig": 1})") << ": unknown key \"turnig\"."
        << "name shortened";
}

void TestStatusLine::refusedFileShowsItsReason() {
    QFETCH(QString, file);
    QFETCH(QByteArray, json);
    QFETCH(QString, reason);
    QFETCH(QString, shown);
    QFile written(m_dir.filePath(file));
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write(json);
    written.close();

    QVERIFY(!w->loadSettingsFile(written.fileName()));
    const QString text = w->tStatus->text();
    const QString whole = "Settings not loaded from " + file + reason;
    verifyFits();
    QVERIFY2(text.endsWith(reason), qPrintable(text)); // the reason, whole
    if (shown == "whole") {
        QCOMPARE(text, whole);
        QCOMPARE(w->tStatus->toolTip(), QString());
        QCOMPARE(accessible(w->tStatus, QAccessible::Description), QString("Status"));
        return;
    }
    if (shown == "name shortened") {
        // The start and the end of the name stay, so it can still be told apart.
        QVERIFY2(text.startsWith("Settings not loaded from tune-") && text.contains(kEllipsis) &&
                     text.endsWith(".json" + reason),
                 qPrintable(text));
    } else {
        QCOMPARE(text, "Settings not loaded" + reason);
    }
    verifyWholeKept(whole);
}

// A message with no name to give way is cut at its end, never past the status line's two lines.
void TestStatusLine::anyLongMessageIsWholeForMouseAndScreenReader() {
    const QString whole = "Wire log stopped: the disk holding /home/user/logs/qtrv-wire.log is "
                          "full (No space left on device).";
    w->tStatus->setText(whole);
    verifyFits();
    QVERIFY2(w->tStatus->text().startsWith("Wire log stopped: the disk") &&
                 w->tStatus->text().endsWith(kEllipsis),
             qPrintable(w->tStatus->text()));
    verifyWholeKept(whole);
    // The next message that fits is shown as it is, and the status line is plain again.
    w->tStatus->setText("Disconnected.");
    QCOMPARE(w->tStatus->text(), QString("Disconnected."));
    QCOMPARE(w->tStatus->toolTip(), QString());
    QCOMPARE(accessible(w->tStatus, QAccessible::Description), QString("Status"));
}

QTEST_MAIN(TestStatusLine)
#include "test_status_line.moc"
