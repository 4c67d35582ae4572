#include "window_driver.h"

#include "indicator_shape.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A test run by hand, outside the test command, still never writes the user's tune history or
// remembered choices: they go to a folder of the test's own.
void keepOutOfHome() {
    static QTemporaryDir home;
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
        if (qEnvironmentVariableIsEmpty(variable)) {
            qputenv(variable, QFile::encodeName(home.filePath(QString::fromLatin1(variable))));
        }
    }
}

} // namespace

PortCatalogue catalogueWith(int count, const QList<std::pair<int, QString>>& devices) {
    keepOutOfHome();
    QList<PortDevice> list;
    for (int n = 1; n <= count; ++n) {
        list.append({QStringLiteral("/nonexistent/ttyQTRV%1").arg(n), QStringLiteral("absent")});
    }
    for (const auto& [number, path] : devices) {
        list[number - 1] = {path, QStringLiteral("pseudo-terminal")};
    }
    return PortCatalogue(list);
}

ForeignLock::ForeignLock(const QString& path, const QString& format, qint64 pid) : m_path(path) {
    if (format == QLatin1String("ascii")) {
        m_content = QStringLiteral("%1\n").arg(pid, 10).toLatin1();
    } else if (format == QLatin1String("binary")) {
        const auto binary = static_cast<qint32>(pid);
        m_content = QByteArray(reinterpret_cast<const char*>(&binary), sizeof binary);
    } else {
        m_content = QByteArray::number(pid) + "\nminicom\n" +
                    QSysInfo::machineHostName().toLocal8Bit() + '\n';
    }
    QFile file(m_path);
    m_written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
                file.write(m_content) == m_content.size();
}

ForeignLock::~ForeignLock() {
    if (m_written) {
        QFile::remove(m_path);
    }
}

QByteArray ForeignLock::onDisk() const {
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(gone)");
}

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
    // The window hands a save to the system inside the click: once it says the save went out,
    // wait for its 57 bytes; otherwise whatever it wrote is at the far end already.
    const bool sent = m_window->tStatus->text() == QLatin1String("Save was successful!");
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
