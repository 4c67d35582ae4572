/*
 * Runs the exchange with the controller over a SerialLink. open() sets the line and
 * read-everything mode, and every command goes out through send(), which remembers each distinct
 * command so that its echo can be recognised. Received bytes follow one path: the link's comm
 * event, then readWaiting(), then the ReportFramer, then takeLine(), and out through
 * reportReceived or unreadableReceived. A single-shot quiet timer is restarted while the framer
 * holds an unfinished line, so takeQuietReport() can accept a report that never got a line end.
 * setThreshold() follows every change to the framer's held bytes, so the link's wake-up point
 * matches what is still missing.
 */
#include "controller_conversation.h"

#include "wire_log.h"

#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <string_view>

namespace {

// Given to setInputLen, a length of 0 makes the link's input() return everything waiting rather
// than a fixed count.
constexpr int kReadAllWaiting = 0;
// The distinct commands remembered for telling an echo: a read request and the latest saves.
constexpr std::size_t kRememberedCommands = 16;

// Strips every trailing CR and LF so a remembered command compares equal to the line the framer
// returns: "X\r\n" becomes "X".
std::string withoutLineEnd(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) {
        text.pop_back();
    }
    return text;
}

} // namespace

QString ControllerConversation::LineSettings() {
    return QStringLiteral("57600,N,8,1");
}

ControllerConversation::ControllerConversation(SerialLink& link, Waking waking, QObject* parent)
    : QObject(parent), m_link(link), m_waking(waking), m_quiet(new QTimer(this)) {
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(kQuietGap);
    connect(m_quiet, &QTimer::timeout, this, &ControllerConversation::takeQuietReport);
    connect(&m_link, &SerialLink::onComm, this, &ControllerConversation::commEvent);
}

SerialLink::OpenResult ControllerConversation::open() {
    m_link.setSettings(LineSettings());
    m_link.setInputLen(kReadAllWaiting);
    clear(); // nothing of an earlier link is carried over
    // Cleared here and not in clear(), so echoes stay recognisable across a clear() but never
    // across a new open.
    m_sent.clear();
    return m_link.open();
}

bool ControllerConversation::requestReport() {
    // What is waiting now came before the request: frame it so that a line begun before is
    // known, then drop it all.
    if (m_link.isOpen()) {
        const QByteArray early = m_link.input();
        m_framer.append(
            std::string_view(early.constData(), static_cast<std::size_t>(early.size())));
    }
    m_framer.dropUnfinished();
    m_quiet->stop();
    // The framer has just been emptied, so the threshold goes back to a whole report's length
    // before the answer arrives.
    setThreshold();
    return send(ReadRequest());
}

bool ControllerConversation::sendSave(const std::string& command) {
    return send(command);
}

bool ControllerConversation::send(const std::string& command) {
    std::string line = withoutLineEnd(command);
    // A command already remembered is not added again, so repeating the same save never pushes
    // other entries out.
    if (std::find(m_sent.begin(), m_sent.end(), line) == m_sent.end()) {
        if (m_sent.size() == kRememberedCommands) {
            // With 16 remembered, entry 1 is dropped, leaving 15, and the new line makes 16 again.
            m_sent.erase(m_sent.begin() + 1); // the read request, sent first, always stays
        }
        m_sent.push_back(std::move(line));
    }
    // The command goes out exactly as given, line end included; only the remembered copy is
    // stripped.
    return m_link.output(QByteArray::fromStdString(command));
}

void ControllerConversation::close() {
    m_link.close();
    // The framer and timer are reset after closing, so a later open starts with nothing held.
    clear();
}

void ControllerConversation::clear() {
    m_framer.clear();
    m_quiet->stop();
    setThreshold();
}

QString ControllerConversation::portDescription() const {
    const QString path = m_link.devicePath();
    if (!path.isEmpty()) {
        const QString device = QFileInfo(path).canonicalFilePath();
        // The resolved device is shown in parentheses only when it differs from the typed path, as
        // for a by-id link.
        return device.isEmpty() || device == path ? path
                                                  : QStringLiteral("%1 (%2)").arg(path, device);
    }
    const auto device = m_link.catalogue().device(m_link.commPort());
    // Without a typed path: the number with its catalogue device, or the bare number when the
    // catalogue has none.
    return device ? QStringLiteral("%1 (%2)").arg(m_link.commPort()).arg(device->path)
                  : QString::number(m_link.commPort());
}

QString ControllerConversation::CannotOpen(const SerialLink::OpenResult& result, bool withHolder) {
    const QString holder = withHolder && result.holderPid > 0
                               ? QStringLiteral(" (pid %1)").arg(result.holderPid)
                               : QString();
    return QStringLiteral("Cannot open port %1: ") + result.reason + holder + QLatin1Char('.');
}

void ControllerConversation::commEvent() {
    switch (m_link.commEvent()) {
    case SerialLink::CommEvent::Receive:
        readWaiting();
        break;
    case SerialLink::CommEvent::LinkLost:
        // The framer is reset before linkLost is emitted, so a listener that reopens starts clean.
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
    m_framer.append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    setThreshold();
    // The timer is restarted on every arrival while part of a line is held, so the quiet gap
    // counts from the last byte; it stops when all text ended on a line end.
    if (m_framer.held() > 0) {
        m_quiet->start();
    } else {
        m_quiet->stop();
    }
    while (auto line = m_framer.nextLine()) {
        if (line->overlong) {
            // An overlong line is reported with empty bytes, since its text was never kept.
            emit unreadableReceived(QByteArray());
        } else {
            takeLine(line->text);
        }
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
    // The framer returns text only when the held bytes form a whole report on their own.
    if (const auto text = m_framer.takeQuietReport()) {
        setThreshold();
        takeLine(*text);
    }
}

void ControllerConversation::takeLine(const std::string& text) {
    // Checked before parsing: only an exact match with a remembered command counts as an echo.
    if (isEcho(text)) {
        if (WireLog* log = m_link.wireLog()) {
            log->note(QStringLiteral("our own command came back (an echo): not a report"));
        }
        return;
    }
    TuningParameters report;
    const QByteArray line = QByteArray::fromStdString(text);
    if (ParseParameterReport(text, report)) {
        emit reportReceived(line, report);
    } else {
        emit unreadableReceived(line);
    }
}

bool ControllerConversation::isEcho(const std::string& text) const {
    return std::find(m_sent.begin(), m_sent.end(), text) != m_sent.end();
}

void ControllerConversation::setThreshold() {
    // While a line is skipped every arrival is read, so that its line end is seen.
    const auto held = static_cast<int>(m_framer.held()); // at most the framer's capacity
    const bool eachArrival = m_waking == Waking::EachArrival || m_framer.skipping();
    // Example: with 20 bytes held, the link wakes at kReceiveThreshold − 20 waiting characters,
    // when a shortest report could be complete; never below 1.
    m_link.setRThreshold(eachArrival ? 1 : std::max(1, kReceiveThreshold - held));
}
