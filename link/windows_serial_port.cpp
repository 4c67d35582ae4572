#include "windows_serial_port.h"

#include <windows.h>

#include <QMetaObject>

#include <algorithm>

namespace {

// What the reader keeps of received text before the rest waits in the system.
constexpr qint64 kReceiveBuffer = 1024;
// How long the reader rests while the owner has not taken what it holds.
constexpr DWORD kPauseMilliseconds = 10;
// A write that the system cannot finish in this time, plus a millisecond a byte, fails.
constexpr DWORD kWriteWaitMilliseconds = 2000;

// How an overlapped read ended.
enum class ReadEnd {
    Done,    // `got` bytes arrived
    Stopped, // the stop event came first: the read was cancelled
    Failed,  // the device refused it (unplugged, or its driver gave up)
};

// One overlapped read of `size` bytes into `buffer`, waiting for them or for `stop`.
ReadEnd readSome(HANDLE device, HANDLE stop, OVERLAPPED& overlapped, char* buffer, DWORD size,
                 DWORD& got) {
    got = 0;
    ResetEvent(overlapped.hEvent);
    if (!ReadFile(device, buffer, size, nullptr, &overlapped)) {
        if (GetLastError() != ERROR_IO_PENDING) {
            return ReadEnd::Failed;
        }
        const HANDLE waits[] = {overlapped.hEvent, stop};
        if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0) {
            CancelIoEx(device, &overlapped);
            GetOverlappedResult(device, &overlapped, &got, TRUE); // the buffer is free again
            return ReadEnd::Stopped;
        }
    }
    return GetOverlappedResult(device, &overlapped, &got, FALSE) ? ReadEnd::Done : ReadEnd::Failed;
}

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
    // A read waits for the bytes it asks for, however long: the reader asks for one, and closing
    // cancels it. (Wine 8 never ends an overlapped read whose timeouts say "return as soon as a
    // byte is there"; it does end one that waits for one byte.) A write gives up after its wait.
    COMMTIMEOUTS timeouts{};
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
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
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
    const HANDLE stopEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const HANDLE writeEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (stopEvent == nullptr || writeEvent == nullptr) {
        for (const HANDLE made : {stopEvent, writeEvent, handle}) {
            if (made != nullptr) {
                CloseHandle(made);
            }
        }
        return OpenError::Other;
    }
    m_handle = handle;
    m_stopEvent = stopEvent;
    m_writeEvent = writeEvent;
    m_received.clear();
    m_unread = 0;
    m_stop = false;
    const quint64 session = ++m_session;
    m_reader =
        std::thread([this, handle, stopEvent, session] { readLoop(handle, stopEvent, session); });
    return OpenError::None;
}

void WindowsSerialPort::readLoop(void* handle, void* stopEvent, quint64 session) {
    const HANDLE device = static_cast<HANDLE>(handle);
    const HANDLE stop = static_cast<HANDLE>(stopEvent);
    OVERLAPPED overlapped{};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ReadEnd end = overlapped.hEvent != nullptr ? ReadEnd::Done : ReadEnd::Failed;
    char buffer[256];
    while (end == ReadEnd::Done && !m_stop) {
        if (m_unread >= kReceiveBuffer) {
            WaitForSingleObject(stop, kPauseMilliseconds); // the owner has not read yet
            continue;
        }
        // The first byte, waited for; then every byte the driver holds, there at once.
        DWORD got = 0;
        end = readSome(device, stop, overlapped, buffer, 1, got);
        DWORD errors = 0;
        COMSTAT status{};
        if (end == ReadEnd::Done && got > 0 && ClearCommError(device, &errors, &status) &&
            status.cbInQue > 0) {
            DWORD more = 0;
            end = readSome(device, stop, overlapped, buffer + 1,
                           std::min<DWORD>(status.cbInQue, sizeof buffer - 1), more);
            got += more;
        }
        if (got > 0) {
            m_unread += got;
            const QByteArray bytes(buffer, static_cast<qsizetype>(got));
            QMetaObject::invokeMethod(
                this, [this, session, bytes] { deliver(session, bytes); }, Qt::QueuedConnection);
        } else if (end == ReadEnd::Done) {
            WaitForSingleObject(stop, kPauseMilliseconds); // a driver that ends reads empty
        }
    }
    if (overlapped.hEvent != nullptr) {
        CloseHandle(overlapped.hEvent);
    }
    // Typically ERROR_ACCESS_DENIED, ERROR_OPERATION_ABORTED or ERROR_BAD_COMMAND once a USB
    // adapter is unplugged; no later read would succeed.
    if (end == ReadEnd::Failed && !m_stop) {
        QMetaObject::invokeMethod(
            this, [this, session] { readFailed(session); }, Qt::QueuedConnection);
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
    release();
    emit lost();
}

bool WindowsSerialPort::write(const QByteArray& bytes) {
    if (!isOpen()) {
        return false;
    }
    const HANDLE device = static_cast<HANDLE>(m_handle);
    OVERLAPPED overlapped{};
    overlapped.hEvent = static_cast<HANDLE>(m_writeEvent);
    ResetEvent(overlapped.hEvent);
    DWORD written = 0;
    // Overlapped, so that it never queues behind the reader's pending read; it returns when the
    // system has the bytes, or when the write's wait is over.
    bool done = WriteFile(device, bytes.constData(), static_cast<DWORD>(bytes.size()), nullptr,
                          &overlapped) != 0;
    if (done || GetLastError() == ERROR_IO_PENDING) {
        done = GetOverlappedResult(device, &overlapped, &written, TRUE) != 0;
    }
    if (done && written == static_cast<DWORD>(bytes.size())) {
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
    FlushFileBuffers(static_cast<HANDLE>(m_handle)); // what was written reaches the line first
    release();
    m_received.clear();
    m_unread = 0;
}

void WindowsSerialPort::release() {
    m_stop = true;
    SetEvent(static_cast<HANDLE>(m_stopEvent));
    if (m_reader.joinable()) {
        m_reader.join(); // its pending read is cancelled
    }
    for (void** handle : {&m_handle, &m_stopEvent, &m_writeEvent}) {
        CloseHandle(static_cast<HANDLE>(*handle));
        *handle = nullptr;
    }
}
