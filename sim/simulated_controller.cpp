#include "simulated_controller.h"

#include "port_catalogue.h"
#include "wire_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

namespace {

constexpr int kPieceBytes = 8;
constexpr qsizetype kLineRoom = 4096; // what we queue ahead while the line is full

QString onOff(bool on) {
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

} // namespace

SimulatedController::SimulatedController(Options options, QTextStream& log, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_log(log) {}

SimulatedController::~SimulatedController() {
    if (m_wireLog && m_line.isOpen()) {
        m_wireLog->portClosed(QStringLiteral("closed"));
    }
    removeOwnLink();
}

bool SimulatedController::start(QString* error) {
    // Our own end of the cable stays plugged in, so the line survives the utility's Disconnect.
    if (!m_line.open(error)) {
        return false;
    }
    const QString terminal = m_line.slavePath();

    const QString folder = PortCatalogue::virtualPortFolder();
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot make the folder %1").arg(folder);
        return false;
    }
    const QString link = folder + QLatin1Char('/') + m_options.name;
    const QFileInfo existing(link);
    if (existing.exists() || existing.isSymLink()) {
        // Only a link whose pseudo-terminal has gone (its simulator ended without tidying up)
        // is ours to replace; anything else belongs to someone still using it.
        if (!existing.isSymLink() || existing.exists()) {
            *error = QStringLiteral("the virtual port %1 is in use (it leads to %2): stop the "
                                    "simulator that published it, or remove the link if none "
                                    "runs, or choose another --name")
                         .arg(link, existing.isSymLink() ? existing.symLinkTarget() : link);
            return false;
        }
        QFile::remove(link);
    }
    if (!QFile::link(terminal, link)) {
        *error = QStringLiteral("cannot publish %1").arg(link);
        return false;
    }
    m_linkPath = link;
    m_terminal = terminal;
    m_log << "qtrv-sim: virtual port " << link << " -> " << terminal << Qt::endl;
    m_log << "qtrv-sim: settings " << report().trimmed() << Qt::endl;
    if (m_wireLog) {
        m_wireLog->portOpened(QStringLiteral("%1 -> %2").arg(link, terminal), std::nullopt,
                              QStringLiteral("pseudo-terminal, controller's end"));
    }

    m_readable = new QSocketNotifier(m_line.master(), QSocketNotifier::Read, this);
    connect(m_readable, &QSocketNotifier::activated, this, &SimulatedController::readRequests);
    m_writable = new QSocketNotifier(m_line.master(), QSocketNotifier::Write, this);
    m_writable->setEnabled(false);
    connect(m_writable, &QSocketNotifier::activated, this, &SimulatedController::writePending);
    if (m_options.fault == Fault::Hangup) {
        QTimer::singleShot(m_options.hangupAfterMs, this, &SimulatedController::hangUp);
    }
    return true;
}

QString SimulatedController::report() const {
    return QString::fromStdString(ParameterReport(m_options.settings));
}

void SimulatedController::readRequests() {
    char buffer[512];
    while (true) {
        const auto n = ::read(m_line.master(), buffer, sizeof buffer);
        if (n > 0) {
            m_requests.append(std::string_view(buffer, static_cast<std::size_t>(n)));
            if (m_wireLog) {
                m_wireLog->received(QByteArray(buffer, n));
            }
            continue;
        }
        break; // nothing more now (our own end of the cable keeps the line from hanging up)
    }
    while (const auto line = m_requests.nextLine()) {
        if (line->overlong) {
            m_log << "qtrv-sim: dropped a line longer than " << ReportFramer::kCapacity << " bytes"
                  << Qt::endl;
            continue;
        }
        const QByteArray request = QByteArray::fromStdString(line->text).trimmed();
        if (!request.isEmpty()) {
            handleLine(request);
        }
    }
}

void SimulatedController::handleLine(const QByteArray& line) {
    if (line == "R") {
        m_log << "qtrv-sim: read request" << Qt::endl;
        const QByteArray answer = report().toLatin1();
        switch (m_options.fault) {
        case Fault::Silent:
            m_log << "qtrv-sim: staying silent" << Qt::endl;
            return;
        case Fault::Short:
            send(answer.left(30));
            return;
        case Fault::Garbage:
            send("ERR:unknown command; controller firmware busy, try again later\r");
            return;
        case Fault::Slow:
            for (qsizetype at = 0; at < answer.size(); at += kPieceBytes) {
                QTimer::singleShot(static_cast<int>(at / kPieceBytes) * m_options.pieceDelayMs,
                                   this,
                                   [this, piece = answer.mid(at, kPieceBytes)] { send(piece); });
            }
            return;
        case Fault::Flood:
            m_flooding = true;
            send(answer);
            return;
        case Fault::None:
        case Fault::Hangup:
            send(answer);
            return;
        }
    }
    if (line.startsWith('S')) {
        takeSaveCommand(line);
        return;
    }
    m_log << "qtrv-sim: unknown command ignored: " << line << Qt::endl;
}

void SimulatedController::takeSaveCommand(const QByteArray& line) {
    auto saved = SavedSettings(line.toStdString());
    if (!saved) {
        m_log << "qtrv-sim: malformed save command ignored: " << line << Qt::endl;
        return;
    }
    m_log << "qtrv-sim: saved accel " << saved->Accel << ", decel " << saved->Decel << ", turn "
          << saved->Turn << ", max " << saved->MaxOutput << ", min " << saved->MinOutput << ", lfb "
          << saved->LfbThreshold << ", tps reverse " << onOff(saved->TpsReverse)
          << ", ebrake cut off " << onOff(saved->EbrakeCutOff) << ", calibrate g "
          << onOff(saved->CalibrateG) << Qt::endl;
    if (saved->CalibrateG) {
        m_log << "qtrv-sim: g-sensor calibrated" << Qt::endl;
        saved->CalibrateG = false;
    }
    m_options.settings = *saved;
}

void SimulatedController::send(const QByteArray& bytes) {
    if (m_pending.size() < kLineRoom) {
        m_pending.append(bytes);
    }
    writePending();
    m_log << "qtrv-sim: sent " << bytes.size() << " bytes" << Qt::endl;
}

void SimulatedController::writePending() {
    if (!m_line.isOpen()) {
        return;
    }
    while (!m_pending.isEmpty() || m_flooding) {
        if (m_pending.isEmpty()) {
            m_pending = report().toLatin1();
        }
        const auto n = ::write(m_line.master(), m_pending.constData(), m_pending.size());
        if (n <= 0) {
            break; // the line is full: go on when it has room
        }
        if (m_wireLog) {
            m_wireLog->sent(m_pending.left(n));
        }
        m_pending.remove(0, n);
    }
    m_writable->setEnabled(!m_pending.isEmpty() || m_flooding);
}

void SimulatedController::hangUp() {
    m_log << "qtrv-sim: hanging up" << Qt::endl;
    delete m_readable;
    m_readable = nullptr;
    delete m_writable;
    m_writable = nullptr;
    m_line.close();
    if (m_wireLog) {
        m_wireLog->portClosed(QStringLiteral("hung up"));
    }
    removeOwnLink();
    emit finished();
}

void SimulatedController::removeOwnLink() {
    // Another simulator may have published its own port under the name meanwhile.
    if (!m_linkPath.isEmpty() && QFileInfo(m_linkPath).symLinkTarget() == m_terminal) {
        QFile::remove(m_linkPath);
    }
    m_linkPath.clear();
}
