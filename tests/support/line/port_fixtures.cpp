#include "port_fixtures.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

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
