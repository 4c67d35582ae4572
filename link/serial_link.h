#pragma once

#include "line_settings.h"
#include "port_catalogue.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class WireLog;

// The window's serial port. It offers exactly what the window needs of a port: a port number,
// line settings, read length, receive threshold, open, is-open, write, a notification with its
// kind, read all waiting, and close. Nothing of the platform's serial API shows through: each
// platform's port lives in a file of its own (serial_link_linux.cpp, serial_link_windows.cpp).
class SerialLink : public QObject {
    Q_OBJECT
  public:
    enum class CommEvent {
        None,
        Receive,  // at least the receive threshold of characters wait unread
        LinkLost, // the device went away or the far end hung up; the port is closed
    };

    struct OpenResult {
        bool opened = false;
        QString reason;       // plain words when not opened: "busy, another program holds it"
        qint64 holderPid = 0; // when busy: the holder's process id, if its lock file names it
    };

    explicit SerialLink(PortCatalogue catalogue, QObject* parent = nullptr);
    ~SerialLink() override;

    void setCommPort(qint16 portNumber);
    qint16 commPort() const { return m_portNumber; }
    // The next open uses this device instead of a numbered port, until setCommPort is called.
    void setDevicePath(const QString& path);
    QString devicePath() const { return m_devicePath; }
    // "baud,parity,data bits,stop bits", as in "57600,N,8,1". False when not understood.
    bool setSettings(const QString& settings);
    // Characters a read returns at most; 0 reads all waiting.
    void setInputLen(int characters) { m_inputLen = characters; }
    // Characters that must wait unread before a Receive notification; 0: never notify.
    void setRThreshold(int characters) { m_threshold = characters; }

    OpenResult open();
    bool isOpen() const;
    // Queues the bytes and hands them to the system at once. False when the port is closed or
    // did not take them (the link may have been lost meanwhile).
    bool output(const QByteArray& bytes);
    QByteArray input();
    // Writes out what is still queued, then closes.
    void close();

    // The kind of the latest notification, read inside a handler of onComm.
    CommEvent commEvent() const { return m_event; }
    const PortCatalogue& catalogue() const { return m_catalogue; }
    // The device the next open means: the typed path, or the catalogue's entry for the port
    // number.
    std::optional<PortDevice> chosenDevice() const;
    // The port number the next open means, none for a typed path (as the wire log and the tune
    // history name it).
    std::optional<int> chosenPortNumber() const;
    // The catalogue later opens look numbers up in (a watched one grows while the program runs).
    void setCatalogue(PortCatalogue catalogue) { m_catalogue = std::move(catalogue); }

    // Records every byte the port sends and receives in `log` (kept by the caller), or nothing
    // when null.
    void setWireLog(WireLog* log) { m_log = log; }
    WireLog* wireLog() const { return m_log; }

  signals:
    void onComm();

  private:
    // The platform's port and what it keeps besides; defined by the platform's file.
    struct Backend;

    // Opens `device` with the line settings: the platform's part of open().
    OpenResult openDevice(const PortDevice& device);
    // A refused open, as the wire log records it and the caller is told.
    OpenResult notOpened(const QString& device, std::optional<int> portNumber,
                         const QString& reason);
    void notify(CommEvent event);
    void logOpened(const PortDevice& device);

    PortCatalogue m_catalogue;
    std::unique_ptr<Backend> m_backend;
    qint16 m_portNumber = 1;
    QString m_devicePath; // set: open this device, not port m_portNumber
    LineSettings m_line;
    int m_inputLen = 0;
    int m_threshold = 0;
    CommEvent m_event = CommEvent::None;
    WireLog* m_log = nullptr;
};
