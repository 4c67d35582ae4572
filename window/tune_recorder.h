#pragma once

#include "controller_messages.h"
#include "history_background.h"
#include "save_fields.h"

#include <QObject>
#include <QString>

#include <optional>

class QAction;
class QTimer;
class QWidget;
class StatusLine;

// The tune history in the window: what the controller held is recorded as reports come in and
// saves go out; the history dialog, undo of a save, and the read-back after Save. Its items
// live on the window's context menu, so the layout stays as it is.
class TuneRecorder : public QObject {
    Q_OBJECT
  public:
    TuneRecorder(QWidget* window, StatusLine* status, int readBackPauseMs, int readBackAnswerMs);

    QAction* historyAction() const { return m_history; }
    QAction* undoAction() const { return m_undo; }
    QAction* readBackAction() const { return m_readBack; }
    history::BackgroundRecorder& recorder() { return m_recorder; }

    // A report taken in on the link to `device` (port `port`, 0 for a path): recorded, or when a
    // read-back was awaited, its result goes to the status line.
    void takenIn(const QString& device, int port, const TuningParameters& held);
    // A save is about to go out: returns once what it replaces is on the disk (normally long
    // since, at the report).
    void beforeSave() { m_recorder.settle(); }
    // A save went out: recorded with what the controller held before it, and `said` goes to the
    // status line once that is on the disk; undo is offered and, when asked for, the read-back
    // follows.
    void saved(const QString& device, int port, const TuningParameters& sent, const QString& said);
    // The read request of a read-back went out (false: the port did not take it).
    void readBackSent(bool sent);
    // The link went down: no undo or read-back carries over.
    void linkDown();
    // What the controller held before the latest save on this link.
    const std::optional<TuningParameters>& beforeLastSave() const { return m_beforeLastSave; }

    // Writes what is still to be recorded; the window's end calls it.
    void flush() { m_recorder.flush(); }

    // The history dialog over the window for `device` (empty: every device); each entry says
    // where it differs from `now`, what Save would send. The chosen tune, when the user loaded
    // one and `canLoad`.
    std::optional<TuningParameters> choose(const QString& device, const SaveFields& now,
                                           bool canLoad);

  signals:
    // Time for the read-back's read request.
    void readBackDue();

  private:
    QWidget* m_window;
    StatusLine* m_status;
    QAction* m_history;
    QAction* m_undo;
    QAction* m_readBack;
    // Written on a thread of its own: the link never waits for the disk.
    history::BackgroundRecorder m_recorder{QStringLiteral("qtrv")};
    std::optional<TuningParameters> m_held;           // what the controller holds, as we know
    std::optional<TuningParameters> m_beforeLastSave; // held before the latest save on this link
    std::optional<TuningParameters> m_readBackSent;   // a read-back is awaited for this save
    QTimer* m_readBackPause;
    QTimer* m_readBackAnswer;
    int m_savesUnwritten = 0;  // saves whose entries are on their way to the disk
    QString m_saidOnceWritten; // what the newest of them says then
};
