#include "controller_link.h"

#include "device_name.h"
#include "messages.h"
#include "port_selection.h"
#include "said.h"
#include "status_line.h"
#include "wire_log.h"

ControllerLink::ControllerLink(PortCatalogue catalogue, StatusLine* status, QObject* parent)
    : QObject(parent), m_port(new SerialLink(std::move(catalogue), this)),
      m_conversation(
          new ControllerConversation(*m_port, ControllerConversation::Waking::ReportLength, this)),
      m_status(status) {
    // The conversation reads what arrives and hands on each whole line, parsed once.
    connect(
        m_conversation, &ControllerConversation::reportReceived, this,
        [this](const QByteArray&, const TuningParameters& report) { emit reportReceived(report); });
    connect(m_conversation, &ControllerConversation::unreadableReceived, this,
            &ControllerLink::unreadableReceived);
    // A lost link as the conversation hears it: after it has read what came before the loss and
    // forgotten the unfinished report, so that every report that arrived is handed on first.
    connect(m_conversation, &ControllerConversation::linkLost, this, &ControllerLink::linkLost);
}

bool ControllerLink::open(const QString& typed) {
    const PortSelection port = SelectPort(*m_port, typed);
    if (!port.ok) {
        m_status->setText(port.message);
        return false;
    }
    m_device.clear();
    const SerialLink::OpenResult opened = m_conversation->open();
    if (!opened.opened) {
        // A device path too long for the line (as /dev/serial/by-id/ names are) gives way in its
        // middle, so that the reason after it still shows.
        m_status->setText(Said(texts::kCannotOpen, QStringLiteral("%1"), opened.reason), port.name,
                          //: Said instead of "Cannot open port %1: %2." when the port's name
                          //: does not fit the status line. %1 why.
                          tr("Cannot open the port: %1.").arg(opened.reason));
        return false;
    }
    return true;
}

QString ControllerLink::device() {
    if (m_device.isEmpty()) {
        const auto device = m_port->chosenDevice();
        m_device = device ? StableDeviceName(device->path) : QString();
    }
    return m_device;
}

void ControllerLink::useWireLog(WireLog* log) {
    m_port->setWireLog(log);
    // Queued: a reaction that was writing when the log failed still ends with its own message,
    // and this one follows it.
    connect(log, &WireLog::stopped, this, &ControllerLink::wireLogStopped, Qt::QueuedConnection);
}
