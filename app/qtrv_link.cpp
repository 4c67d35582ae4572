// The serial link: Connect and Disconnect, the port's notifications, taking in a report, Exit.
#include "qtrv.h"

#include "box_texts.h"
#include "controller_conversation.h"
#include "indicator_shape.h"
#include "port_selection.h"
#include "wire_log.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string_view>

void QTRV::bOpen_Click() {
    if (MSComm1->isOpen()) {
        // The link may be lost while the user answers; then there is nothing left to close.
        if (settleUnsentChanges(QStringLiteral("disconnecting")) && MSComm1->isOpen()) {
            disconnectLink();
        }
    } else {
        connectLink();
    }
}

void QTRV::connectLink() {
    const PortSelection port = SelectPort(*MSComm1, pCPort->currentText());
    if (!port.ok) {
        tStatus->setText(port.message);
        return;
    }
    const SerialLink::OpenResult opened = m_conversation->open();
    if (!opened.opened) {
        // Nothing else changes: the link stays down and the user can pick another port.
        const QString message = ControllerConversation::CannotOpen(opened, false);
        const auto at = message.indexOf(QLatin1String("%1"));
        // A device path too long for the line (as /dev/serial/by-id/ names are) gives way in its
        // middle, so that the reason after it still shows.
        const QString reason = message.mid(at + 2);
        tStatus->setText(message.left(at), port.name, reason,
                         QStringLiteral("Cannot open the port") + reason);
        return;
    }
    m_startupChoice.reset(); // the box holds the user's port from now on
    Shape1->setFillColor(kYellow);
    bOpen->setText(QStringLiteral("Disconnect"));
    setEditingEnabled(false);
    tStatus->setText(QStringLiteral("Waiting for QTRV to respond... check your com port!"));
    // A request the port does not take shows as a lost link, through MSComm1_OnComm.
    m_conversation->requestReport();
}

void QTRV::useWireLog(WireLog* log) {
    MSComm1->setWireLog(log);
    // Queued: a reaction that was writing when the log failed still ends with its own message,
    // and this one follows it.
    connect(
        log, &WireLog::stopped, this,
        [this](const QString& reason) {
            tStatus->setText(QStringLiteral("Wire log stopped: %1.").arg(reason));
        },
        Qt::QueuedConnection);
}

void QTRV::disconnectLink() {
    m_conversation->close();
    showLinkDown();
    tStatus->setText(QStringLiteral("Disconnected."));
}

void QTRV::showLinkDown() {
    m_conversation->clear();
    forgetLinkHistory();
    Shape1->setFillColor(kRed);
    bOpen->setText(QStringLiteral("Connect"));
    setEditingEnabled(false);
}

void QTRV::setEditingEnabled(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{bSave, bTPS, bEbrk, bCalG, bDef, tAccel,
                                                            tDecel, tMin, tMax, tLFB, tTurn}) {
        control->setEnabled(enabled);
    }
    bExit->setEnabled(true);
}

void QTRV::MSComm1_OnComm() {
    switch (MSComm1->commEvent()) {
    case SerialLink::CommEvent::Receive:
        // The conversation, connected first, has read it: each whole line came to takeLine.
        break;
    case SerialLink::CommEvent::LinkLost:
        // The port is closed already; show it, once.
        showLinkDown();
        tStatus->setText(
            QStringLiteral("Link to QTRV lost. Check the cable and power, then Connect."));
        break;
    case SerialLink::CommEvent::None:
        break;
    }
}

void QTRV::takeLine(const QByteArray& line) {
    m_received = line;
    HandleInput(m_received);
}

void QTRV::HandleInput(const QByteArray& dRecv) {
    if (!ParseParameterReport(std::string_view(dRecv.constData(), dRecv.size()), m_parameters)) {
        tStatus->setText(QStringLiteral("Could not read QTRV's answer; nothing was changed."));
        return;
    }
    noteControllerValues();
    // Each text set here runs that box's change reaction at once, before the next box: in the
    // order tAccel, tDecel, tTurn, tMax, tMin, tLFB.
    const std::array<float, 6> values = PercentValues(m_parameters);
    const QList<PercentBox> boxes = percentBoxes();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        boxes[i].box->setText(QString::fromStdString(BoxText(values[static_cast<std::size_t>(i)])));
    }
    showSwitchCaptions();
    Shape1->setFillColor(kGreen);
    setEditingEnabled(true);
    tStatus->setText(QStringLiteral("Parmeters Received from Controller."));
    recordTakenIn(); // the tune history; a read-back's result takes the status line
}

void QTRV::bExit_Click() {
    if (!settleUnsentChanges(QStringLiteral("closing"))) {
        return;
    }
    m_conversation->close();
    close();
    QCoreApplication::quit();
}

void QTRV::closeEvent(QCloseEvent* event) {
    // Only a close by the window system (title bar, Alt+F4) asks. Exit has asked already and
    // closed the port; an end of the program (a signal, quit) closes without asking.
    if (event->spontaneous() && !settleUnsentChanges(QStringLiteral("closing"))) {
        event->ignore();
        return;
    }
    m_conversation->close(); // what was written still goes out first
    event->accept();
}
