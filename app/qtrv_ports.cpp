// The port box's list: which numbers can be opened now and what each is, kept current while
// devices come and go; a port of a better kind that appears takes the untouched start-up choice.
#include "qtrv.h"

#include "comfunct.h"
#include "port_list_delegate.h"
#include "port_text.h"
#include "port_watcher.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// The rank of the port a box text names, by the catalogue's order of kinds: a USB adapter, a
// virtual port, a built-in UART, any other port, then a number with no device at all.
int kindRank(const PortCatalogue& catalogue, const QString& text) {
    const PortChoice choice = ReadPortChoice(text.toStdString());
    const auto device =
        choice.kind == PortChoice::Kind::Number ? catalogue.device(choice.number) : std::nullopt;
    return device ? static_cast<int>(device->kind) : static_cast<int>(PortDevice::Kind::Other) + 1;
}

} // namespace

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
    if (const auto device = MSComm1->chosenDevice(); device && MSComm1->isOpen()) {
        openDevice = device->path;
    }
    const QList<qint16> listed = comfunct::ListedPorts(catalogue, openDevice);
    pCPort->clear();
    for (const qint16 port : listed) {
        const auto device = catalogue.device(port);
        pCPort->addItem(QString::number(port));
        const int entry = pCPort->count() - 1;
        pCPort->setItemData(entry, describePort(*device), Qt::ToolTipRole);
        // The list's second column, which screen readers read as the entry's description.
        pCPort->setItemData(entry,
                            device->summary.isEmpty() ? device->description : device->summary,
                            Qt::AccessibleDescriptionRole);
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
            m_startupChoice = pCPort->currentText();
        }
    }
    takeBetterKindOfPort(listed);
    showPortDevice(pCPort->currentText());
}

void QTRV::followFirstPlugIn() {
    m_startupChoice = pCPort->currentText();
    const auto userChose = [this] { m_startupChoice.reset(); };
    connect(pCPort, &QComboBox::activated, this, userChose);
    connect(pCPort->lineEdit(), &QLineEdit::textEdited, this, userChose);
    ShowPortDescriptions(pCPort);
}

// A user who starts the utility before plugging in the adapter (or starting the simulator)
// would otherwise be left with the built-in UART start-up found: while the box still shows what
// start-up chose, a port that appears takes it when its kind ranks before the shown port's. One
// of the same kind does not, and what the user chose or typed is never changed.
void QTRV::takeBetterKindOfPort(const QList<qint16>& listed) {
    if (!m_startupChoice || pCPort->currentText() != *m_startupChoice) {
        return;
    }
    const PortCatalogue& catalogue = MSComm1->catalogue();
    int bestRank = kindRank(catalogue, *m_startupChoice);
    std::optional<qint16> best;
    for (qint16 port : listed) {
        if (const int rank = kindRank(catalogue, QString::number(port)); rank < bestRank) {
            bestRank = rank;
            best = port;
        }
    }
    if (best) {
        pCPort->setEditText(QString::number(*best));
        m_startupChoice = pCPort->currentText();
    }
}
