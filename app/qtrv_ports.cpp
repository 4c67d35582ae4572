// The port box's list: which numbers can be opened now, kept current while devices come and go.
#include "qtrv.h"

#include "comfunct.h"
#include "port_watcher.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>

QString QTRV::describePort(const PortDevice& device) {
    return QStringLiteral("%1 (%2)").arg(device.path, device.description);
}

// A typed path names the device it leads to, with the adapter's description when the catalogue
// knows it: "/dev/serial/by-id/usb-FTDI... -> /dev/ttyUSB0 (FTDI, FT232R USB UART, ...)".
QString QTRV::describeTypedPath(const PortCatalogue& catalogue, const QString& path) {
    const QString device = QFileInfo(path).canonicalFilePath();
    if (device.isEmpty()) {
        return QStringLiteral("No device at %1.").arg(path);
    }
    QString description = QStringLiteral("typed path");
    for (const PortDevice& known : catalogue.devices()) {
        if (QFileInfo(known.path).canonicalFilePath() == device) {
            description = known.description;
            break;
        }
    }
    const PortDevice shown{device, description};
    return device == path ? describePort(shown)
                          : QStringLiteral("%1 -> %2").arg(path, describePort(shown));
}

QList<qint16> QTRV::fillPortList() {
    const PortCatalogue& catalogue = MSComm1->catalogue();
    // The open port is held by this program, so the probe would call it busy: it stays listed
    // and is left alone.
    QString openDevice;
    if (MSComm1->isOpen()) {
        const auto device = catalogue.device(MSComm1->commPort());
        openDevice = !MSComm1->devicePath().isEmpty() ? MSComm1->devicePath()
                     : device                         ? device->path
                                                      : QString();
    }
    const QList<qint16> listed = comfunct::ListedPorts(catalogue, openDevice);
    pCPort->clear();
    for (const qint16 port : listed) {
        pCPort->addItem(QString::number(port));
        pCPort->setItemData(pCPort->count() - 1, describePort(*catalogue.device(port)),
                            Qt::ToolTipRole);
    }
    return listed;
}

void QTRV::watchPorts() {
    if (m_portWatcher == nullptr) {
        watchPorts(new PortWatcher(MSComm1->catalogue()));
    }
}

void QTRV::watchPorts(PortWatcher* watcher) {
    if (m_portWatcher != nullptr) {
        delete watcher;
        return;
    }
    m_portWatcher = watcher;
    m_portWatcher->setParent(this);
    connect(m_portWatcher, &PortWatcher::portsChanged, this, [this] {
        MSComm1->setCatalogue(m_portWatcher->catalogue());
        refillPortList();
    });
    // A lost link closes the port: it is probed like any other from then on.
    connect(MSComm1, &SerialLink::onComm, this, [this] {
        if (MSComm1->commEvent() == SerialLink::CommEvent::LinkLost) {
            refillPortList();
        }
    });
    m_portWatcher->start();
}

void QTRV::refillPortList() {
    const QString typed = pCPort->currentText();
    QList<qint16> listed;
    {
        // The list changes under the user's text, which stays as it is, cursor and all.
        const QSignalBlocker quiet(pCPort);
        QLineEdit* edit = pCPort->lineEdit();
        const int cursor = edit->cursorPosition();
        const int selectionStart = edit->selectionStart();
        const int selectionLength = edit->selectionLength();
        listed = fillPortList();
        pCPort->setCurrentIndex(pCPort->findText(typed));
        edit->setText(typed);
        if (selectionStart >= 0) {
            edit->setSelection(selectionStart, selectionLength);
        } else {
            edit->setCursorPosition(cursor);
        }
    }
    // Nothing was found at start-up and the text is still the number past the list: the first
    // port that can be opened becomes the text, as it would have at start-up.
    if (m_noPortAtStart && !listed.isEmpty()) {
        m_noPortAtStart = false;
        if (typed == QString::number(comfunct::kHighestPort + 1)) {
            pCPort->setEditText(QString::number(listed.first()));
        }
    }
    showPortDevice(pCPort->currentText());
}
