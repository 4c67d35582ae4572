#include "window_driver.h"

#include "indicator_shape.h"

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

// How long the far end waits for what the window must send. Only a failing test waits this out,
// so it is generous: a machine busy building may hold the window back for seconds.
constexpr int kPatience = 10000;

QByteArray WindowDriver::connectLink() {
    click(m_window->bOpen);
    return m_controller->read(kPatience, 2);
}

bool WindowDriver::connectWithReport(const QByteArray& report) {
    if (connectLink() != "R\r") {
        return false;
    }
    m_controller->write(report);
    return QTest::qWaitFor([&] { return m_window->Shape1->fillColor() == QTRV::kGreen; },
                           kPatience);
}

QByteArray WindowDriver::save() {
    click(m_window->bSave);
    // The window hands a save to the system inside the click, and says so once the history holds
    // it: then wait for its 57 bytes; otherwise whatever it wrote is at the far end already.
    const auto said = [this] { return m_window->tStatus->text(); };
    const bool sent = QTest::qWaitFor(
                          [&] {
                              return said().startsWith(QLatin1String("Save was successful!")) ||
                                     said().startsWith(QLatin1String("Save not sent")) ||
                                     said().startsWith(QLatin1String("Save did not go out"));
                          },
                          kPatience) &&
                      said().startsWith(QLatin1String("Save was successful!"));
    return m_controller->read(sent ? kPatience : 0, sent ? 57 : 0);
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
