#include "stop_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifndef Q_OS_WIN
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifndef Q_OS_WIN
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// A signal handler may do almost nothing: it writes a byte that the event loop then reads.
int signalPipe[2] = {-1, -1};

int stopSignal = 0;

void onStopSignal(int signal) {
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

void setHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kStopSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}
#endif

} // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent) {
#ifndef Q_OS_WIN
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::stopRequested);
    setHandler(onStopSignal);
#endif
}

StopSignals::~StopSignals() {
#ifndef Q_OS_WIN
    if (m_notifier) {
        setHandler(SIG_DFL);
    }
#endif
}

void StopSignals::stopRequested() {
#ifndef Q_OS_WIN
    char bytes[16];
    ssize_t count = 0;
    while ((count = ::read(signalPipe[0], bytes, sizeof bytes)) > 0) {
        if (stopSignal == 0) {
            stopSignal = bytes[0];
        }
    }
    // Should winding down hang, the next signal ends the program the usual way.
    setHandler(SIG_DFL);
    m_notifier->setEnabled(false);
#endif
    // exit(), not quit(): quit() asks every window to close, and a window may ask the user a
    // question there that nobody is left to answer.
    QCoreApplication::exit(0);
}

int StopSignals::received() {
#ifndef Q_OS_WIN
    return stopSignal;
#else
    return 0;
#endif
}
