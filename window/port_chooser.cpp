#include "port_chooser.h"

#include "comfunct.h"
#include "port_list_delegate.h"
#include "port_resolver.h"
#include "port_watcher.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// How an entry names its device: "/dev/ttyUSB0 (FTDI, FT232R USB UART, USB 0403:6001)".
QString describePort(const PortDevice& device) {
    //: A port's device: %1 its path, %2 the adapter's description.
    return QCoreApplication::translate("PortChooser", "%1 (%2)")
        .arg(device.path, device.description);
}

// A typed path names the device it leads to, with the adapter's description when the catalogue
// knows it: "/dev/serial/by-id/usb-FTDI... -> /dev/ttyUSB0 (FTDI, FT232R USB UART, ...)".
QString describeTypedPath(const PortCatalogue& catalogue, const QString& path) {
    const QString device = QFileInfo(path).canonicalFilePath();
    if (device.isEmpty()) {
        return QCoreApplication::translate("PortChooser", "No device at %1.").arg(path);
    }
    QString description = TypedPathDevice(path).description;
    for (const PortDevice& known : catalogue.devices()) {
        if (QFileInfo(known.path).canonicalFilePath() == device) {
            description = known.description;
            break;
        }
    }
    const PortDevice shown{device, description};
    //: A typed path and the device it leads to: %1 the path, %2 the device and its adapter.
    return device == path ? describePort(shown)
                          : QCoreApplication::translate("PortChooser", "%1 -> %2")
                                .arg(path, describePort(shown));
}

// The rank of the port a box text names, by the catalogue's order of kinds: a USB adapter, a
// virtual port, a built-in UART, any other port, then a number with no device at all.
int kindRank(const PortCatalogue& catalogue, const QString& text) {
    const PortTarget target = ResolvePort(catalogue, text);
    return target.number && target.device ? static_cast<int>(target.device->kind)
                                          : static_cast<int>(PortDevice::Kind::Other) + 1;
}

// An adapter's problem as the user reads it: in their language where the catalogue has it.
QString saidOf(const AdapterProblem& problem) {
    return problem.said.isEmpty() ? problem.message : problem.said;
}

} // namespace

PortChooser::PortChooser(QComboBox* box, PortCatalogue catalogue, QObject* parent)
    : QObject(parent), m_box(box), m_catalogue(std::move(catalogue)) {}

void PortChooser::start() {
    const QList<qint16> listed = fillList();
    m_noPortAtStart = listed.isEmpty();
    const qint16 preselection = comfunct::DefaultPort(listed).value_or(comfunct::kHighestPort + 1);
    connect(m_box, &QComboBox::editTextChanged, this, &PortChooser::showDevice);
    m_box->setEditText(QString::number(preselection));
    m_startupChoice = m_box->currentText();
    const auto userChose = [this] { m_startupChoice.reset(); };
    connect(m_box, &QComboBox::activated, this, userChose);
    connect(m_box->lineEdit(), &QLineEdit::textEdited, this, userChose);
    ShowPortDescriptions(m_box);
    showDevice(m_box->currentText());
}

// The box's tooltip names the device its text stands for, so the user can tell the adapters
// apart, and then each adapter whose driver failed, which the list cannot show.
void PortChooser::showDevice(const QString& portText) {
    const PortTarget target = ResolvePort(m_catalogue, portText);
    QString tip;
    if (!target.valid) {
        tip = tr("Type a port number, COMn or a device path.");
    } else if (!target.number) {
        tip = describeTypedPath(m_catalogue, target.name);
    } else {
        tip =
            target.device ? describePort(*target.device) : tr("No serial device has this number.");
    }
    for (const AdapterProblem& problem : m_catalogue.adapterProblems()) {
        tip += QLatin1Char('\n') + saidOf(problem);
    }
    m_box->setToolTip(tip);
}

QString PortChooser::adapterProblem() const {
    const QList<AdapterProblem>& problems = m_catalogue.adapterProblems();
    if (problems.isEmpty()) {
        return {};
    }
    //: %1 the first adapter's problem; %n how many more the port box's tooltip lists.
    return problems.size() == 1 ? saidOf(problems.first())
                                : tr("%1 (%n more in the port box's tooltip)", nullptr,
                                     static_cast<int>(problems.size() - 1))
                                      .arg(saidOf(problems.first()));
}

QList<qint16> PortChooser::fillList() {
    const QList<qint16> listed = comfunct::ListedPorts(m_catalogue, m_heldDevice);
    m_box->clear();
    for (const qint16 port : listed) {
        const auto device = m_catalogue.device(port);
        m_box->addItem(QString::number(port));
        const int entry = m_box->count() - 1;
        m_box->setItemData(entry, describePort(*device), Qt::ToolTipRole);
        // The list's second column, which screen readers read as the entry's description.
        m_box->setItemData(entry, device->summary.isEmpty() ? device->description : device->summary,
                           Qt::AccessibleDescriptionRole);
    }
    return listed;
}

void PortChooser::watch(PortWatcher* watcher) {
    if (m_watcher != nullptr) {
        delete watcher;
        return;
    }
    m_watcher = watcher;
    m_watcher->setParent(this);
    connect(m_watcher, &PortWatcher::portsChanged, this, [this] {
        m_catalogue = m_watcher->catalogue();
        emit catalogueChanged(m_catalogue);
        refill();
    });
    m_watcher->start();
}

void PortChooser::heldDeviceLost() {
    m_heldDevice.clear();
    if (isWatching()) {
        refill();
    }
}

void PortChooser::refill() {
    const QString typed = m_box->currentText();
    QList<qint16> listed;
    {
        // The list changes under the user's text, which stays as it is, cursor and all.
        const QSignalBlocker quiet(m_box);
        QLineEdit* edit = m_box->lineEdit();
        const int cursor = edit->cursorPosition();
        const int selectionStart = edit->selectionStart();
        const int selectionLength = edit->selectionLength();
        listed = fillList();
        m_box->setCurrentIndex(m_box->findText(typed));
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
            m_box->setEditText(QString::number(listed.first()));
            m_startupChoice = m_box->currentText();
        }
    }
    takeBetterKindOfPort(listed);
    showDevice(m_box->currentText());
}

// A user who starts the utility before plugging in the adapter (or starting the simulator)
// would otherwise be left with the built-in UART start-up found: while the box still shows what
// start-up chose, a port that appears takes it when its kind ranks before the shown port's. One
// of the same kind does not, and what the user chose or typed is never changed.
void PortChooser::takeBetterKindOfPort(const QList<qint16>& listed) {
    if (!m_startupChoice || m_box->currentText() != *m_startupChoice) {
        return;
    }
    int bestRank = kindRank(m_catalogue, *m_startupChoice);
    std::optional<qint16> best;
    for (qint16 port : listed) {
        if (const int rank = kindRank(m_catalogue, QString::number(port)); rank < bestRank) {
            bestRank = rank;
            best = port;
        }
    }
    if (best) {
        m_box->setEditText(QString::number(*best));
        m_startupChoice = m_box->currentText();
    }
}
