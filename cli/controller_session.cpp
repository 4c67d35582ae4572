/*
 * Runs one command-line exchange with the controller over a SerialLink driven through a
 * ControllerConversation. open picks the typed or default port and opens it, then requestReport
 * sends the request and spins a local event loop that a report, a lost link or a single-shot timer
 * ends. The conversation's signals write the shared state m_answer, m_unreadable and m_lost, which
 * requestReport reads once the loop returns; m_waiting lets those handlers quit the loop only
 * while it runs. logTo goes before open so the open is logged, and Explain turns an Answer without
 * a report into a message and exit status.
 */
#include "controller_session.h"

#include "comfunct.h"
#include "console.h"
#include "device_name.h"
#include "messages.h"
#include "port_selection.h"
#include "said.h"
#include "stop_signals.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <string_view>

ControllerSession::ControllerSession(PortCatalogue catalogue, QObject* parent)
    : QObject(parent), m_link(std::move(catalogue)),
      // Every arrival is framed at once, so that a line that is no report is seen at once too.
      m_conversation(m_link, ControllerConversation::Waking::EachArrival) {
    // Reports arriving while no request is pending still land here; takeReport keeps only the
    // first until requestReport resets m_answer.
    connect(&m_conversation, &ControllerConversation::reportReceived, this,
            [this](const QByteArray& line, const TuningParameters& report) {
                takeReport(line, report);
            });
    // The flag counts only when no report comes: requestReport turns it into Outcome::Unreadable
    // once the timer ends the wait.
    connect(&m_conversation, &ControllerConversation::unreadableReceived, this,
            [this] { m_unreadable = true; });
    // m_lost stays set, so later requestReport and sendSave calls fail at once without writing to
    // the port.
    connect(&m_conversation, &ControllerConversation::linkLost, this, [this] {
        m_lost = true;
        finish(Outcome::LinkLost);
    });
}

ControllerSession::~ControllerSession() {
    // Closing here writes out queued bytes on every return path of a command, including early
    // error returns.
    close();
}

bool ControllerSession::logTo(const QString& path) {
    if (QString error; !m_log.open(path, &error)) {
        //: %1 the file's name, %2 why.
        console::say(QCoreApplication::translate("qtrvctl", "Cannot open the wire log %1: %2")
                         .arg(path, error));
        return false;
    }
    // The handler is connected only after a successful open, so a failed logTo leaves the link
    // without a log.
    connect(&m_log, &WireLog::stopped, this,
            [](const QString& reason) { console::say(Said(texts::kWireLogStopped, reason)); });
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
    } else {
        // With no --port, the catalogue's default port is used; if there is none, the command
        // exits 3 before any open is tried.
        const auto port = comfunct::DefaultPort(m_link.catalogue());
        if (!port) {
            console::say(QCoreApplication::translate("qtrvctl",
                                                     "No serial port can be opened now; give one "
                                                     "with --port (see qtrvctl ports)."));
            return kPortUnavailable;
        }
        m_link.setCommPort(*port);
    }
    const SerialLink::OpenResult opened = m_conversation.open();
    if (!opened.opened) {
        // A positive holderPid selects the message that also names the process holding the port.
        console::say(opened.holderPid > 0 ? Said(texts::kCannotOpenHeld, portName(), opened.reason,
                                                 QString::number(opened.holderPid))
                                          : Said(texts::kCannotOpen, portName(), opened.reason));
        return kPortUnavailable;
    }
    return kDone;
}

ControllerSession::Answer ControllerSession::requestReport(std::chrono::milliseconds timeout) {
    // Cleared so that an answer or noise flag from an earlier request does not leak into this one.
    m_answer.reset();
    m_unreadable = false;
    QEventLoop waiting;
    QTimer expiry;
    expiry.setSingleShot(true);
    expiry.setTimerType(Qt::PreciseTimer); // a coarse timer may end 5 % late
    connect(&expiry, &QTimer::timeout, &waiting, &QEventLoop::quit);
    // The timeout counts from the request; bytes arriving do not restart it.
    expiry.start(timeout);
    // On this early return no wait happens; the local timer is destroyed with the function.
    if (m_lost || !m_conversation.requestReport()) {
        return {Outcome::LinkLost, {}};
    }
    // The loop is skipped when an answer was already set during the send, since nothing would quit
    // it before the timer.
    if (!m_answer) {
        // m_waiting points at the loop only while it runs, so handlers never quit a loop that has
        // gone out of scope.
        m_waiting = &waiting;
        waiting.exec();
        m_waiting = nullptr;
    }
    // Checked before the answer: a stop signal yields Outcome::Stopped even if a report also
    // arrived.
    if (StopSignals::received() != 0) {
        return {Outcome::Stopped, {}};
    }
    if (m_answer) {
        return *m_answer;
    }
    // Reached when the timer ended the wait, e.g. only noise arrived gives Unreadable, which
    // Explain maps to exit 4.
    return {m_unreadable ? Outcome::Unreadable : Outcome::NoAnswer, {}};
}

ExitStatus ControllerSession::Explain(const Answer& answer, std::chrono::milliseconds timeout,
                                      bool afterSave) const {
    const QString port = portName();
    switch (answer.outcome) {
    case Outcome::Report:
        return kDone;
    case Outcome::NoAnswer: {
        // 2000 ms prints "2", 500 ms prints "0.5".
        const QString seconds = QString::number(static_cast<double>(timeout.count()) / 1000);
        //: %1 the port, %2 the seconds waited: "2" or "0.5".
        console::say(afterSave
                         ? QCoreApplication::translate(
                               "qtrvctl", "No answer from QTRV on port %1 within %2 s... check "
                                          "your com port! The save went out but was not "
                                          "verified.")
                               .arg(port, seconds)
                         : QCoreApplication::translate(
                               "qtrvctl", "No answer from QTRV on port %1 within %2 s... check "
                                          "your com port! Nothing was changed.")
                               .arg(port, seconds));
        return kNoReport;
    }
    case Outcome::Unreadable:
        //: %1 the port.
        console::say(afterSave ? QCoreApplication::translate(
                                     "qtrvctl", "Could not read QTRV's answer on port %1. The save "
                                                "went out but was not verified.")
                                     .arg(port)
                               : Said(texts::kUnreadableOnPort, port));
        return kNoReport;
    case Outcome::LinkLost:
        // Leaves the switch to share the lost-link message below.
        break;
    case Outcome::Stopped: {
        const int signal = StopSignals::received();
        const QString number = QString::number(signal);
        //: %1 the signal's number, %2 the port.
        console::say(
            afterSave
                ? QCoreApplication::translate("qtrvctl",
                                              "Stopped by signal %1; port %2 was closed. The save "
                                              "went out but was not verified.")
                      .arg(number, port)
                : QCoreApplication::translate(
                      "qtrvctl", "Stopped by signal %1; port %2 was closed. Nothing was changed.")
                      .arg(number, port));
        // For example, signal 2 gives exit status 130.
        return static_cast<ExitStatus>(128 + signal); // as a shell reports a signal's end
    }
    }
    //: %1 the port.
    console::say(afterSave ? QCoreApplication::translate(
                                 "qtrvctl", "Link to QTRV lost. Check the cable and power at port "
                                            "%1. The save went out but was not verified.")
                                 .arg(port)
                           : Said(texts::kLinkLostAtPort, port));
    return kLinkLost;
}

bool ControllerSession::sendSave(const std::string& command) {
    if (m_lost || !m_conversation.sendSave(command)) {
        // A refused send is recorded as a LinkLost answer and ends any wait in progress.
        finish(Outcome::LinkLost);
        return false;
    }
    // The send may itself deliver linkLost, which sets m_lost even though the write was taken.
    return !m_lost;
}

void ControllerSession::close() {
    m_conversation.close();
}

// Text that is not a report (a stale piece from before the request, noise) is passed over;
// the first whole report after the request is the answer.
void ControllerSession::takeReport(const QByteArray& line, const TuningParameters& report) {
    // The first report wins; later ones are dropped until the next requestReport.
    if (m_answer) {
        return;
    }
    m_answer = Answer{Outcome::Report, report, line.toStdString()};
    if (m_waiting) {
        m_waiting->quit();
    }
}

void ControllerSession::finish(Outcome outcome) {
    // A report already taken is kept, so a link loss after it does not override it.
    if (!m_answer) {
        m_answer = Answer{outcome, {}};
    }
    if (m_waiting) {
        m_waiting->quit();
    }
}

const QString& ControllerSession::deviceName() const {
    if (!m_deviceName) {
        // The port cannot change once chosen.
        const auto device = m_link.chosenDevice();
        // An empty name is cached too when no device has been chosen yet, so a call before open
        // keeps returning empty.
        m_deviceName = device ? StableDeviceName(device->path) : QString();
    }
    return *m_deviceName;
}
