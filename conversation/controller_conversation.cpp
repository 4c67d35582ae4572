#include "controller_conversation.h"

#include "wire_log.h"

#include <QFileInfo>
#include <QTimer>

#include <string_view>

namespace {

constexpr int kReadAllWaiting = 0;

std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

ControllerConversation::ControllerConversation(SerialLink& link, Waking waking, QObject* parent)
    : QObject(parent), m_link(link), m_rules(waking), m_quiet(new QTimer(this)) {
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(ConversationRules::kQuietGap);
    connect(m_quiet, &QTimer::timeout, this, &ControllerConversation::takeQuietReport);
    connect(&m_link, &SerialLink::onComm, this, &ControllerConversation::commEvent);
}

SerialLink::OpenResult ControllerConversation::open() {
    m_link.setSettings(QString::fromLatin1(ConversationRules::kLineSettings));
    m_link.setInputLen(kReadAllWaiting);
    clear(); // nothing of an earlier link is carried over
    m_rules.start();
    return m_link.open();
}

bool ControllerConversation::requestReport() {
    const QByteArray early = m_link.isOpen() ? m_link.input() : QByteArray();
    const std::string request = m_rules.requestReport(view(early));
    m_quiet->stop();
    setThreshold();
    return m_link.output(QByteArray::fromStdString(request));
}

bool ControllerConversation::sendSave(const std::string& command) {
    return send(command);
}

bool ControllerConversation::send(const std::string& command) {
    return m_link.output(QByteArray::fromStdString(m_rules.sent(command)));
}

void ControllerConversation::close() {
    m_link.close();
    clear();
}

void ControllerConversation::clear() {
    m_rules.clear();
    m_quiet->stop();
    setThreshold();
}

QString ControllerConversation::portDescription() const {
    const QString path = m_link.devicePath();
    if (!path.isEmpty()) {
        const QString device = QFileInfo(path).canonicalFilePath();
        return device.isEmpty() || device == path ? path
                                                  : QStringLiteral("%1 (%2)").arg(path, device);
    }
    const auto device = m_link.catalogue().device(m_link.commPort());
    return device ? QStringLiteral("%1 (%2)").arg(m_link.commPort()).arg(device->path)
                  : QString::number(m_link.commPort());
}

void ControllerConversation::commEvent() {
    switch (m_link.commEvent()) {
    case SerialLink::CommEvent::Receive:
        readWaiting();
        break;
    case SerialLink::CommEvent::LinkLost:
        clear();
        emit linkLost();
        break;
    case SerialLink::CommEvent::None:
        break;
    }
}

qsizetype ControllerConversation::readWaiting() {
    const QByteArray bytes = m_link.input();
    if (bytes.isEmpty()) {
        return 0;
    }
    m_rules.received(view(bytes));
    setThreshold();
    if (m_rules.waitsForQuiet()) {
        m_quiet->start();
    } else {
        m_quiet->stop();
    }
    while (const auto heard = m_rules.next()) {
        tell(*heard);
        if (!m_link.isOpen()) {
            break; // a user closed the link on the last line; the rest is of no use
        }
    }
    return bytes.size();
}

void ControllerConversation::takeQuietReport() {
    if (readWaiting() > 0) {
        return; // text came meanwhile, still unread: the line was not quiet after all
    }
    if (const auto heard = m_rules.quiet()) {
        setThreshold();
        tell(*heard);
    }
}

void ControllerConversation::tell(const ConversationRules::Heard& heard) {
    const QByteArray line = QByteArray::fromStdString(heard.line);
    switch (heard.kind) {
    case ConversationRules::Heard::Kind::Echo:
        if (WireLog* log = m_link.wireLog()) {
            log->note(QStringLiteral("our own command came back (an echo): not a report"));
        }
        break;
    case ConversationRules::Heard::Kind::Report:
        emit reportReceived(line, heard.report);
        break;
    case ConversationRules::Heard::Kind::Unreadable:
        emit unreadableReceived(line);
        break;
    }
}

void ControllerConversation::setThreshold() {
    m_link.setRThreshold(m_rules.threshold());
}
