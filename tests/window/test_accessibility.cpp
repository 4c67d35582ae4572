// What screen readers are told: the status line is read as its message, the indicator says the
// link state in words, and each change is announced, on the real window with the controller
// played on a pseudo-terminal.
#include "indicator_shape.h"
#include "window_driver.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// A reaction of the window, as a user or the controller causes it.
enum class Step { Connect, Report, Unreadable, Edit, Disconnect, PullCable };
using Steps = QList<Step>;

// The announcements seen: the object and the name assistive technology reads at that moment.
struct Announcement {
    QObject* object;
    QString name;
};
QList<Announcement> announced;

void recordAnnouncement(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged) {
        QAccessibleInterface* iface = event->accessibleInterface();
        announced.append({event->object(), iface ? iface->text(QAccessible::Name) : QString()});
    }
}

QStringList namesAnnouncedFor(QObject* object) {
    QStringList names;
    for (const Announcement& a : std::as_const(announced)) {
        if (a.object == object) {
            names << a.name;
        }
    }
    return names;
}

QString accessibleText(QObject* object, QAccessible::Text kind) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(kind) : QStringLiteral("<no interface>");
}

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Steps)

class TestAccessibility : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void namesTheState_data();
    void namesTheState();
    void announcesEachChange_data() { namesTheState_data(); }
    void announcesEachChange();

  private:
    void run(WindowDriver& d, Step step);
    bool bridged = false;
};

void TestAccessibility::initTestCase() {
    // Announcements come here instead of going out to assistive technology. The bridge turns
    // itself on once it has found the accessibility bus, if there is one.
    QAccessible::installUpdateHandler(recordAnnouncement);
    bridged = qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") &&
              QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
    // Started with a bus (tests/support/with_a11y_bus.sh), the announcements must be checked.
    QVERIFY(bridged || !qEnvironmentVariableIsSet("QTRV_A11Y_BUS"));
}

void TestAccessibility::cleanupTestCase() {
    QAccessible::installUpdateHandler(nullptr);
}

void TestAccessibility::run(WindowDriver& d, Step step) {
    QTRV& w = d.window();
    switch (step) {
    case Step::Connect:
        QCOMPARE(d.connectLink(), QByteArray("R\r"));
        return;
    case Step::Report:
        QVERIFY(d.controller().write(WindowDriver::typicalReport()));
        QVERIFY(QTest::qWaitFor([&] { return w.Shape1->fillColor() == QTRV::kGreen; }, 5000));
        return;
    case Step::Unreadable:
        QVERIFY(d.controller().write(WindowDriver::report("x,1,2,3,4,5,6,yes,0,0")));
        QVERIFY(d.controller().waitUntilTaken(5000));
        return;
    case Step::Edit:
        d.click(w.bTPS);
        return;
    case Step::Disconnect:
        d.click(w.bOpen);
        return;
    case Step::PullCable:
        d.controller().pullCable();
        QVERIFY(QTest::qWaitFor([&] { return !w.MSComm1->isOpen(); }, 5000));
        return;
    }
}

void TestAccessibility::namesTheState_data() {
    QTest::addColumn<Steps>("before");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("status");
    using S = Step;
    QTest::newRow("connect") << Steps{} << S::Connect << "waiting for QTRV"
                             << "Waiting for QTRV to respond... check your com port!";
    QTest::newRow("report") << Steps{S::Connect} << S::Report << "connected"
                            << "Parmeters Received from Controller.";
    QTest::newRow("unreadable answer")
        << Steps{S::Connect, S::Report} << S::Unreadable << "connected"
        << "Could not read QTRV's answer; nothing was changed.";
    QTest::newRow("edit") << Steps{S::Connect, S::Report} << S::Edit << "connected"
                          << "TPS Changed, save required.";
    QTest::newRow("disconnect") << Steps{S::Connect, S::Report} << S::Disconnect << "disconnected"
                                << "Disconnected.";
    QTest::newRow("link lost") << Steps{S::Connect} << S::PullCable << "disconnected"
                               << "Link to QTRV lost. Check the cable and power, then Connect.";
}

void TestAccessibility::namesTheState() {
    QFETCH(Steps, before);
    QFETCH(Step, step);
    QFETCH(QString, state);
    QFETCH(QString, status);
    WindowDriver d;
    QTRV& w = d.window();
    // At start: disconnected, and the empty status line says nothing.
    QCOMPARE(accessibleText(w.Shape1, QAccessible::Name), QString("Link state: disconnected"));
    QCOMPARE(accessibleText(w.tStatus, QAccessible::Name), QString());
    QCOMPARE(accessibleText(w.tStatus, QAccessible::Description), QString("Status"));
    QCOMPARE(QAccessible::queryAccessibleInterface(w.Shape1)->role(), QAccessible::StatusBar);
    for (Step s : before + Steps{step}) {
        run(d, s);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    QCOMPARE(accessibleText(w.Shape1, QAccessible::Name), "Link state: " + state);
    QCOMPARE(accessibleText(w.tStatus, QAccessible::Name), status);
    QCOMPARE(w.tStatus->text(), status);
}

void TestAccessibility::announcesEachChange() {
    if (!bridged) {
        QSKIP("no accessibility bridge on this platform: run with an accessibility bus");
    }
    QFETCH(Steps, before);
    QFETCH(Step, step);
    QFETCH(QString, state);
    QFETCH(QString, status);
    WindowDriver d;
    QTRV& w = d.window();
    for (Step s : before) {
        run(d, s);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    const QString stateBefore = accessibleText(w.Shape1, QAccessible::Name);
    announced.clear();
    run(d, step);
    if (QTest::currentTestFailed()) {
        return;
    }
    // Each change is announced once, with the name as it is now; a state that stays is not.
    const QString stateName = "Link state: " + state;
    QCOMPARE(namesAnnouncedFor(w.Shape1),
             stateBefore == stateName ? QStringList() : QStringList{stateName});
    const QStringList statusNames = namesAnnouncedFor(w.tStatus);
    QVERIFY(!statusNames.isEmpty());
    QCOMPARE(statusNames.last(), status);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
