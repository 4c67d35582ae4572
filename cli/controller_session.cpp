#include "controller_session.h"

#include "comfunct.h"
#include "console.h"
#include "port_selection.h"
#include "stop_signals.h"

#include <QEventLoop>

#include <string_view>

namespace {

// The line settings and receive handling of the window's Connect.
const QString kLineSettings = QStringLiteral("57600,N,8,1");
constexpr int kReadAllWaiting = 0;
// Every arrival is framed at once, so a report is taken as soon as its line end is there.
constexpr int kNotifyEachArrival = 1;
constexpr std::size_t kShortestReport = 49;
// A report with no line end is taken once the line has been quiet this long (more than ten
// characters' time at 57600 baud).
constexpr std::chrono::milliseconds kQuietGap{20};

} // namespace

ControllerSession::ControllerSession(PortCatalogue catalogue, QObject* parent)
    : QObject(parent), m_link(std::move(catalogue)) {
    connect(&m_link, &SerialLink::onComm, this, &ControllerSession::commEvent);
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietGap);
    connect(&m_quiet, &QTimer::timeout, this, [this] {
        if (const auto text = m_framer.takeClosedUnfinished(kShortestReport)) {
            consider(*text);
        }
    });
}

ControllerSession::~ControllerSession() {
    close();
}

bool ControllerSession::logTo(const QString& path) {
    if (QString error; !m_log.open(path, &error)) {
        console::say(QStringLiteral("Cannot open the wire log %1: %2").arg(path, error));
        return false;
    }
    connect(&m_log, &WireLog::stopped, this, [](const QString& reason) {
        console::say(QStringLiteral("Wire log stopped: %1.").arg(reason));
    });
    m_link.setWireLog(&m_log);
    return true;
}

ExitStatus ControllerSession::open(const std::optional<QString>& typed) {
    if (typed) {
        const PortSelection selection = SelectPort(m_link, *typed);
        if (!selection.ok) {
            console::say(selection.message);
            return kBadInput;
        }
        m_portName = selection.name;
    } else {
        qint16 port = 1;
        while (port <= comfunct::kHighestPort &&
               !comfunct::ComPortExists(m_link.catalogue(), port)) {
            ++port;
        }
        if (port > comfunct::kHighestPort) {
            console::say(QStringLiteral("No serial port can be opened now; give one with --port "
                                        "(see qtrvctl ports)."));
            return kPortUnavailable;
        }
        m_link.setCommPort(port);
        m_portName = QString::number(port);
    }
    m_link.setSettings(kLineSettings);
    m_link.setInputLen(kReadAllWaiting);
    m_link.setRThreshold(kNotifyEachArrival);
    const SerialLink::OpenResult opened = m_link.open();
    if (!opened.opened) {
        const QString holder =
            opened.holderPid > 0 ? QStringLiteral(" (pid %1)").arg(opened.holderPid) : QString();
        console::say(
            QStringLiteral("Cannot open port %1: %2%3.").arg(m_portName, opened.reason, holder));
        return kPortUnavailable;
    }
    return kDone;
}

ControllerSession::Answer ControllerSession::requestReport(std::chrono::milliseconds timeout) {
    m_framer.clear();
    m_answer.reset();
    m_unreadable = false;
    QEventLoop waiting;
    QTimer expiry;
    expiry.setSingleShot(true);
    expiry.setTimerType(Qt::PreciseTimer); // a coarse timer may end 5 % late
    connect(&expiry, &QTimer::timeout, &waiting, &QEventLoop::quit);
    // The timeout counts from the request; bytes arriving do not restart it.
    expiry.start(timeout);
    if (!send(ReadRequest())) {
        return {Outcome::LinkLost, {}};
    }
    if (!m_answer) {
        m_waiting = &waiting;
        waiting.exec();
        m_waiting = nullptr;
    }
    m_quiet.stop();
    if (StopSignals::received() != 0) {
        return {Outcome::Stopped, {}};
    }
    if (m_answer) {
        return *m_answer;
    }
    return {m_unreadable ? Outcome::Unreadable : Outcome::NoAnswer, {}};
}

ExitStatus ControllerSession::Explain(const Answer& answer, std::chrono::milliseconds timeout,
                                      bool afterSave) {
    const QString consequence = afterSave
                                    ? QStringLiteral(" The save went out but was not verified.")
                                    : QStringLiteral(" Nothing was changed.");
    switch (answer.outcome) {
    case Outcome::Report:
        return kDone;
    case Outcome::NoAnswer:
        console::say(QStringLiteral("No answer from QTRV within %1 s... check your com port!")
                         .arg(static_cast<double>(timeout.count()) / 1000) +
                     consequence);
        return kNoReport;
    case Outcome::Unreadable:
        console::say(QStringLiteral("Could not read QTRV's answer.") + consequence);
        return kNoReport;
    case Outcome::LinkLost:
        break;
    case Outcome::Stopped: {
        const int signal = StopSignals::received();
        console::say(QStringLiteral("Stopped by signal %1; the port was closed.").arg(signal) +
                     (afterSave ? consequence : QStringLiteral(" Nothing was changed.")));
        return static_cast<ExitStatus>(128 + signal); // as a shell reports a signal's end
    }
    }
    console::say(QStringLiteral("Link to QTRV lost. Check the cable and power.") +
                 (afterSave ? consequence : QString()));
    return kLinkLost;
}

bool ControllerSession::send(const std::string& bytes) {
    if (m_lost || !m_link.output(QByteArray::fromStdString(bytes))) {
        finish(Outcome::LinkLost);
        return false;
    }
    return !m_lost;
}

void ControllerSession::close() {
    m_link.close();
}

void ControllerSession::commEvent() {
    switch (m_link.commEvent()) {
    case SerialLink::CommEvent::Receive: {
        const QByteArray bytes = m_link.input();
        m_framer.append(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        takeLines();
        m_quiet.start();
        break;
    }
    case SerialLink::CommEvent::LinkLost:
        m_lost = true;
        finish(Outcome::LinkLost);
        break;
    case SerialLink::CommEvent::None:
        break;
    }
}

void ControllerSession::takeLines() {
    while (const auto line = m_framer.nextLine()) {
        if (line->overlong) {
            m_unreadable = true;
        } else {
            consider(line->text);
        }
    }
}

// Text that is not a report (a stale piece from before the request, noise) is passed over;
// the first whole report after the request is the answer.
void ControllerSession::consider(const std::string& text) {
    TuningParameters settings;
    if (m_answer) {
        return;
    }
    if (ParseParameterReport(text, settings)) {
        m_answer = Answer{Outcome::Report, settings, text};
        if (m_waiting) {
            m_waiting->quit();
        }
    } else {
        m_unreadable = true;
    }
}

void ControllerSession::finish(Outcome outcome) {
    if (!m_answer) {
        m_answer = Answer{outcome, {}};
    }
    if (m_waiting) {
        m_waiting->quit();
    }
}
