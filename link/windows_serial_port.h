#pragma once

#include "line_settings.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

// A serial port on Windows through the Win32 serial API, opened for overlapped I/O so that a
// write never waits behind a pending read: one reader thread asks for one byte at a time (the
// read waits until a byte arrives, with no timeout and no wait on a serial event), then takes
// every byte the driver holds; WriteFile runs on the owner's thread. Closing cancels the pending
// read. Received bytes reach the owner's thread through its event loop. (The link's Windows side,
// serial_link_windows.cpp, says why Qt SerialPort is not used.)
class WindowsSerialPort : public QObject {
    Q_OBJECT
  public:
    enum class OpenError { None, Missing, Busy, Settings, Other };

    explicit WindowsSerialPort(QObject* parent = nullptr);
    ~WindowsSerialPort() override;

    // Opens `path` (\\.\COMn) with `settings` and starts reading.
    OpenError open(const QString& path, const LineSettings& settings);
    bool isOpen() const { return m_handle != nullptr; }
    // Hands all of `bytes` to the system. False when it did not take them all; the port then
    // reports the link lost.
    bool write(const QByteArray& bytes);
    // Takes up to `maximum` received bytes (all when 0).
    QByteArray read(qsizetype maximum);
    qsizetype bytesAvailable() const { return m_received.size(); }
    // Waits until the system has sent what it was given, then closes. Nothing more arrives.
    void close();

  signals:
    // Bytes arrived; they wait for read().
    void received(const QByteArray& bytes);
    // The device went away (unplugged, or the driver gave up on it): the port is closed. Once.
    void lost();

  private:
    void readLoop(void* handle, void* stopEvent, quint64 session);
    void deliver(quint64 session, const QByteArray& bytes);
    void readFailed(quint64 session);
    // Ends the reader (cancelling its read) and lets the device and the events go.
    void release();

    void* m_handle = nullptr;     // the device's HANDLE while open
    void* m_stopEvent = nullptr;  // set when the reader must end: wakes it from its wait
    void* m_writeEvent = nullptr; // signals the end of an overlapped write
    std::thread m_reader;
    std::atomic<bool> m_stop{false};
    // Bytes read from the device that read() has not taken yet, in flight or in m_received:
    // the reader pauses while this is full, so a flooding device cannot grow memory.
    std::atomic<qint64> m_unread{0};
    quint64 m_session = 0; // the open that queued deliveries belong to
    QByteArray m_received;
};
