#pragma once

#include "controller_conversation.h"
#include "controller_messages.h"
#include "exit_status.h"
#include "serial_link.h"
#include "wire_log.h"

#include <QObject>

#include <chrono>
#include <optional>
#include <string>

class QEventLoop;

// One exchange with the controller, held through the conversation the window holds too: the port
// opened with the line settings, the read request, one whole report, the save command, and a
// close that lets everything written reach the line. Every message about the link names the
// port and its device.
class ControllerSession : public QObject {
    Q_OBJECT
  public:
    enum class Outcome {
        Report,     // a whole report was read
        NoAnswer,   // nothing that could be a report came within the timeout
        Unreadable, // only text that is not a report came within the timeout
        LinkLost,   // the device went away or the far end hung up
        Stopped,    // a signal asked the program to stop
    };
    struct Answer {
        Outcome outcome = Outcome::NoAnswer;
        TuningParameters settings;
        std::string report = {}; // the report's text, as it came
    };

    explicit ControllerSession(PortCatalogue catalogue, QObject* parent = nullptr);
    ~ControllerSession() override;

    // Opens the port typed as `typed` (a number, COMn or a device path) or, when none is given,
    // the port the window's start-up preselects. kDone, or the status to exit with after the
    // message was said.
    ExitStatus open(const std::optional<QString>& typed);
    // Sends the read request and waits for a whole report until `timeout` after it: the first
    // report that arrives after the request went out.
    Answer requestReport(std::chrono::milliseconds timeout);
    // Sends a save command. False when the link was lost or the port did not take it.
    bool sendSave(const std::string& command);
    // Writes out what is still queued, then closes.
    void close();
    // Logs every byte on the line to the file at `path`, from the open on. False, after saying
    // why, when the file cannot be opened.
    bool logTo(const QString& path);

    // Says why `answer` holds no report and returns the status to exit with. `afterSave`: the
    // report was asked for to verify a save that went out.
    ExitStatus Explain(const Answer& answer, std::chrono::milliseconds timeout,
                       bool afterSave = false) const;

    // How messages name the port with its device: "3 (/dev/ttyUSB0)" or the device path.
    QString portName() const { return m_conversation.portDescription(); }
    // The link, for the tune history's port number.
    const SerialLink& link() const { return m_link; }
    // The stable name of the device the session opens (the tune history's), looked up once.
    const QString& deviceName() const;

  private:
    void takeReport(const QByteArray& line, const TuningParameters& report);
    void finish(Outcome outcome);

    WireLog m_log; // before the link: it outlives the link, which logs the close of its port
    SerialLink m_link;
    ControllerConversation m_conversation;
    QEventLoop* m_waiting = nullptr;
    std::optional<Answer> m_answer;
    bool m_unreadable = false;
    bool m_lost = false;
    mutable std::optional<QString> m_deviceName;
};
