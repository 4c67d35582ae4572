#pragma once

#include "controller_messages.h"
#include "exit_status.h"
#include "report_framer.h"
#include "serial_link.h"
#include "wire_log.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>
#include <string>

class QEventLoop;

// One exchange with the controller, as the window's Connect and Save have it: the port opened
// with the same link and line settings, the read request, one whole report framed by the same
// code, the save command, and a close that lets everything written reach the line.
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
    };

    explicit ControllerSession(PortCatalogue catalogue, QObject* parent = nullptr);
    ~ControllerSession() override;

    // Opens the port typed as `typed` (a number, COMn or a device path) or, when none is given,
    // the lowest port that can be opened, as the window preselects it. kDone, or the status to
    // exit with after the message was said.
    ExitStatus open(const std::optional<QString>& typed);
    // Sends the read request and waits for a whole report until `timeout` after it.
    Answer requestReport(std::chrono::milliseconds timeout);
    // Writes `bytes` to the line. False when the link was lost.
    bool send(const std::string& bytes);
    // Writes out what is still queued, then closes.
    void close();
    // Logs every byte on the line to the file at `path`, from the open on. False, after saying
    // why, when the file cannot be opened.
    bool logTo(const QString& path);

    // Says why `answer` holds no report and returns the status to exit with. `afterSave`: the
    // report was asked for to verify a save that went out.
    static ExitStatus Explain(const Answer& answer, std::chrono::milliseconds timeout,
                              bool afterSave = false);

    // How messages name the port: "3" or the device path.
    QString portName() const { return m_portName; }
    // The link, for the tune history's name of its device.
    const SerialLink& link() const { return m_link; }

  private:
    void commEvent();
    void takeLines();
    void consider(const std::string& text);
    void finish(Outcome outcome);

    WireLog m_log; // before the link: it outlives the link, which logs the close of its port
    SerialLink m_link;
    QString m_portName;
    ReportFramer m_framer;
    QTimer m_quiet; // the line has gone quiet: a report without a line end may be complete
    QEventLoop* m_waiting = nullptr;
    std::optional<Answer> m_answer;
    bool m_unreadable = false;
    bool m_lost = false;
};
