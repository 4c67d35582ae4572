#include "windows_serial_port.h"

#include <windows.h>

#include <QMetaObject>

namespace {

// What the reader keeps of received text before the rest waits in the system.
constexpr qint64 kReceiveBuffer = 1024;
// The longest a read waits when nothing arrives, so that closing never waits long for the
// reader; a write waits at most this long behind a read on the same device.
constexpr DWORD kReadWaitMilliseconds = 50;
// A write that the system cannot finish in this time, plus a millisecond a byte, fails.
constexpr DWORD kWriteWaitMilliseconds = 2000;

BYTE parityOf(char parity) {
    switch (parity) {
    case 'E':
        return EVENPARITY;
    case 'O':
        return ODDPARITY;
    case 'M':
        return MARKPARITY;
    case 'S':
        return SPACEPARITY;
    default:
        return NOPARITY;
    }
}

BYTE stopBitsOf(LineSettings::StopBits stopBits) {
    switch (stopBits) {
    case LineSettings::StopBits::OneAndHalf:
        return ONE5STOPBITS;
    case LineSettings::StopBits::Two:
        return TWOSTOPBITS;
    case LineSettings::StopBits::One:
        break;
    }
    return ONESTOPBIT;
}

bool configure(HANDLE handle, const LineSettings& settings) {
    DCB dcb{};
    dcb.DCBlength = sizeof(dcb);
    if (!GetCommState(handle, &dcb)) {
        return false;
    }
    dcb.BaudRate = static_cast<DWORD>(settings.baud);
    dcb.ByteSize = static_cast<BYTE>(settings.dataBits);
    dcb.Parity = parityOf(settings.parity);
    dcb.StopBits = stopBitsOf(settings.stopBits);
    dcb.fBinary = TRUE;
    dcb.fParity = settings.parity != 'N';
    // No flow control; DTR and RTS raised while open, as the line's other programs do.
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fNull = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fAbortOnError = FALSE;
    if (!SetCommState(handle, &dcb)) {
        return false;
    }
    // A read returns as soon as at least one byte is there, or empty after the wait.
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.ReadTotalTimeoutMultiplier = MAXDWORD;
    timeouts.ReadTotalTimeoutConstant = kReadWaitMilliseconds;
    timeouts.WriteTotalTimeoutMultiplier = 1;
    timeouts.WriteTotalTimeoutConstant = kWriteWaitMilliseconds;
    return SetCommTimeouts(handle, &timeouts) != 0;
}

} // namespace

WindowsSerialPort::WindowsSerialPort(QObject* parent) : QObject(parent) {}

WindowsSerialPort::~WindowsSerialPort() {
    close();
}

WindowsSerialPort::OpenError WindowsSerialPort::open(const QString& path,
                                                     const LineSettings& settings) {
    if (isOpen()) {
        return OpenError::Other;
    }
    const HANDLE handle =
        CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ | GENERIC_WRITE, 0,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        switch (GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return OpenError::Missing;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            return OpenError::Busy;
        default:
            return OpenError::Other;
        }
    }
    if (!configure(handle, settings)) {
        CloseHandle(handle);
        return OpenError::Settings;
    }
    m_handle = handle;
    m_received.clear();
    m_unread = 0;
    m_stop = false;
    const quint64 session = ++m_session;
    m_reader = std::thread([this, handle, session] { readLoop(handle, session); });
    return OpenError::None;
}

void WindowsSerialPort::readLoop(void* handle, quint64 session) {
    char buffer[256];
    while (!m_stop) {
        if (m_unread >= kReceiveBuffer) {
            Sleep(kReadWaitMilliseconds / 5); // the owner has not read yet: leave it in the system
            continue;
        }
        DWORD got = 0;
        if (!ReadFile(handle, buffer, sizeof buffer, &got, nullptr)) {
            // Typically ERROR_ACCESS_DENIED, ERROR_OPERATION_ABORTED or ERROR_BAD_COMMAND once
            // a USB adapter is unplugged; no later read would succeed.
            if (!m_stop) {
                QMetaObject::invokeMethod(
                    this, [this, session] { readFailed(session); }, Qt::QueuedConnection);
            }
            return;
        }
        if (got > 0) {
            m_unread += got;
            const QByteArray bytes(buffer, static_cast<qsizetype>(got));
            QMetaObject::invokeMethod(
                this, [this, session, bytes] { deliver(session, bytes); }, Qt::QueuedConnection);
        }
    }
}

void WindowsSerialPort::deliver(quint64 session, const QByteArray& bytes) {
    if (session != m_session || !isOpen()) {
        return; // read before a close; the owner no longer expects it
    }
    m_received.append(bytes);
    emit received(bytes);
}

void WindowsSerialPort::readFailed(quint64 session) {
    if (session != m_session || !isOpen()) {
        return;
    }
    stopReader();
    CloseHandle(static_cast<HANDLE>(m_handle));
    m_handle = nullptr;
    emit lost();
}

bool WindowsSerialPort::write(const QByteArray& bytes) {
    if (!isOpen()) {
        return false;
    }
    DWORD written = 0;
    // On a handle opened for synchronous I/O an OVERLAPPED only carries a file offset, which a
    // serial port ignores; the call still returns when the system has the bytes. Wine counts
    // the bytes written only with it.
    OVERLAPPED position{};
    if (WriteFile(static_cast<HANDLE>(m_handle), bytes.constData(),
                  static_cast<DWORD>(bytes.size()), &written, &position) &&
        written == static_cast<DWORD>(bytes.size())) {
        return true;
    }
    // The device refused or stalled: the same end as a failed read.
    QMetaObject::invokeMethod(
        this, [this, session = m_session] { readFailed(session); }, Qt::QueuedConnection);
    return false;
}

QByteArray WindowsSerialPort::read(qsizetype maximum) {
    const qsizetype count = maximum > 0 ? std::min(maximum, m_received.size()) : m_received.size();
    const QByteArray bytes = m_received.left(count);
    m_received.remove(0, count);
    m_unread -= count;
    return bytes;
}

void WindowsSerialPort::close() {
    if (!isOpen()) {
        return;
    }
    const HANDLE handle = static_cast<HANDLE>(m_handle);
    FlushFileBuffers(handle); // what was written reaches the line first
    stopReader();
    CloseHandle(handle);
    m_handle = nullptr;
    m_received.clear();
    m_unread = 0;
}

void WindowsSerialPort::stopReader() {
    m_stop = true;
    if (m_reader.joinable()) {
        m_reader.join(); // within one read wait
    }
}
