#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QString>

#include <optional>

class QByteArray;

// A record of everything that goes over a serial line, for support: appended to a file, one line
// per chunk as the system delivered or took it, each line written through to the file at once so
// that a crash leaves everything logged so far.
//
//   # 2026-12-12T14:03:07.412+00:00 opened /dev/ttyUSB0, port 1, 57600,N,8,1
//        0.215 > 52 0d |R.|
//       12.087 < 50 2c 30 30 31 30 30 2c ... |P,00100,...|
//   # 2026-12-12T14:03:09.001+00:00 closed /dev/ttyUSB0, port 1, 57600,N,8,1
//
// A chunk line holds the milliseconds since the port opened, ">" for sent or "<" for received,
// the bytes in hex, and between bars the bytes as text with a dot for each unprintable one. In a
// header line, a control character of a name is escaped ("\n", "\t", "\x1b").
// When a write fails the log says so once (stopped) and writes nothing more; the line it
// records is never disturbed.
class WireLog : public QObject {
    Q_OBJECT
  public:
    explicit WireLog(QObject* parent = nullptr);

    // Opens `path` for appending: a regular file or a character device (/dev/null, a terminal).
    // False with the reason in `error` when it cannot be opened or is something else (a FIFO, a
    // folder, a socket): nothing then waits for a reader.
    bool open(const QString& path, QString* error);
    QString path() const { return m_path; }
    bool isWriting() const { return m_file.isOpen(); }

    // Header lines. `port` is the port number when the device was chosen by one.
    void portOpened(const QString& device, std::optional<int> port, const QString& settings);
    void portNotOpened(const QString& device, std::optional<int> port, const QString& reason);
    void portClosed(const QString& how);
    void sent(const QByteArray& bytes);
    void received(const QByteArray& bytes);
    // A remark on what was received, in place of a chunk: the milliseconds, then "#" and `what`.
    void note(const QString& what);

    // One chunk line, as written to the file (without its line end).
    static QString chunkLine(double milliseconds, char direction, const QByteArray& bytes);

  signals:
    // The log cannot be written any more: "No space left on device". Emitted once.
    void stopped(const QString& reason);

  private:
    void header(const QString& what);
    void chunk(char direction, const QByteArray& bytes);
    void writeLine(const QString& line);
    double milliseconds() const; // since the port opened

    QFile m_file;
    QString m_path;
    QElapsedTimer m_sinceOpen;
    QString m_portHeader; // "/dev/ttyUSB0, port 1, 57600,N,8,1" of the open port
};
