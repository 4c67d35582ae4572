/*
 * Turns the link's input into report lines: readWaiting feeds each arrival to the framer and emits
 * every ended line, while the single-shot quiet timer lets takeQuietLine hand on an unended line
 * once it reads as a whole report.
 */
#include "report_receiver.h"

#include "controller_messages.h"
#include "serial_link.h"

#include <algorithm>

ReportReceiver::ReportReceiver(SerialLink& link, QObject* parent)
    : QObject(parent), m_link(link), m_quiet(new QTimer(this)) {
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(kQuietMilliseconds);
    connect(m_quiet, &QTimer::timeout, this, &ReportReceiver::takeQuietLine);
}

void ReportReceiver::readWaiting() {
    const QByteArray bytes = m_link.input();
    m_framer.append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    setThreshold();
    // Each arrival restarts the timer while text is held, so it fires only after 150 ms without
    // new bytes.
    if (m_framer.held() > 0) {
        m_quiet->start();
    } else {
        m_quiet->stop();
    }
    while (auto line = m_framer.nextLine()) {
        emit lineReceived(line->overlong ? QByteArray() : QByteArray::fromStdString(line->text));
    }
}

void ReportReceiver::clear() {
    m_framer.clear();
    m_quiet->stop();
    setThreshold();
}

void ReportReceiver::takeQuietLine() {
    const auto text = m_framer.closedUnfinished(kReportMinimum);
    TuningParameters trial;
    // Parsing a trial copy first leaves a text that fails in the framer.
    if (!text || !ParseParameterReport(*text, trial)) {
        return; // a field may still be coming: keep it
    }
    const QByteArray line =
        QByteArray::fromStdString(*m_framer.takeClosedUnfinished(kReportMinimum));
    setThreshold();
    emit lineReceived(line);
}

void ReportReceiver::setThreshold() {
    const int held = static_cast<int>(m_framer.held()); // at most the framer's capacity
    // With 30 characters held the threshold is 49 - 30 = 19; with 60 held it would go negative, so
    // it stays at 1.
    m_link.setRThreshold(std::max(1, kReportMinimum - held));
}
