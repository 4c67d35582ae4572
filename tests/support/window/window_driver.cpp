#include "window_driver.h"

#include "indicator_shape.h"
#include "status_line.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

WindowDriver::WindowDriver()
    : m_controller(std::make_unique<PtyPair>()),
      m_window(std::make_unique<QTRV>(catalogueWith(1, {{1, m_controller->slavePath()}}))) {
    m_window->show();
}

void WindowDriver::click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
}

void WindowDriver::type(QWidget* box, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(box);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

QByteArray WindowDriver::connectLink() {
    click(m_window->bOpen);
    return m_controller->read(WindowDriver::kPatience, 2);
}

bool WindowDriver::connectWithReport(const QByteArray& report) {
    if (connectLink() != "R\r") {
        return false;
    }
    m_controller->write(report);
    return QTest::qWaitFor([&] { return m_window->Shape1->fillColor() == QTRV::kGreen; },
                           WindowDriver::kPatience);
}

QByteArray WindowDriver::save() {
    // The window says a save once the history holds it, after the click (a box the save limits
    // says its change before that): the status line is cleared first, so that what a save before
    // this one said is not taken for this one's word. Every Save that can be clicked ends with a
    // word of its own: "Save was successful!", "Save not sent: ..." or "Save did not go out...".
    const bool clickable = m_window->bSave->isEnabled();
    if (clickable) {
        m_window->tStatus->setText(QString());
    }
    click(m_window->bSave);
    const auto said = [this] { return m_window->tStatus->message(); };
    // Once it says the save went out, wait for its 57 bytes; otherwise whatever it wrote is at the
    // far end already.
    const bool sent = clickable &&
                      QTest::qWaitFor([&] { return said().startsWith(QLatin1String("Save")); },
                                      WindowDriver::kPatience) &&
                      said().startsWith(QLatin1String("Save was successful!"));
    return m_controller->read(sent ? WindowDriver::kPatience : 0, sent ? 57 : 0);
}

QByteArray WindowDriver::report(const QString& fields) {
    QByteArray text = fields.toLatin1();
    while (text.size() < 48) {
        text.append(',');
    }
    return text + ",\r";
}

QByteArray WindowDriver::typicalReport() {
    return "P,00100,00095,00120,00100,00010,00050,00001,00000,00000,\r";
}

std::map<QString, QWidget*> ControlsByName(QTRV& window) {
    const std::pair<const char*, QWidget*> controls[] = {
        {"tLogo", window.tLogo},   {"tTitle", window.tTitle}, {"tCPort", window.tCPort},
        {"pCPort", window.pCPort}, {"bOpen", window.bOpen},   {"lAccel", window.lAccel},
        {"tAccel", window.tAccel}, {"lMin", window.lMin},     {"tMin", window.tMin},
        {"lDecel", window.lDecel}, {"tDecel", window.tDecel}, {"lMax", window.lMax},
        {"tMax", window.tMax},     {"lTurn", window.lTurn},   {"tTurn", window.tTurn},
        {"Label2", window.Label2}, {"tLFB", window.tLFB},     {"bCalG", window.bCalG},
        {"bTPS", window.bTPS},     {"bEbrk", window.bEbrk},   {"bDef", window.bDef},
        {"bSave", window.bSave},   {"bExit", window.bExit},   {"tStatus", window.tStatus},
        {"Label1", window.Label1}};
    std::map<QString, QWidget*> byName;
    for (const auto& [name, control] : controls) {
        byName.emplace(QString::fromLatin1(name), control);
    }
    return byName;
}
