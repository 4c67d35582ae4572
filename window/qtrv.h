#pragma once

#include "controller_messages.h"
#include "history_background.h"
#include "port_catalogue.h"
#include "serial_link.h"
#include "status_line.h"

#include <QWidget>

class ControllerLink;
class IndicatorShape;
class PortChooser;
class PortWatcher;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SettingsFiles;
class SettingsForm;
class TuneRecorder;
class UnsentMarks;
class WireLog;
namespace tunes {
struct SettingsPatch;
}

// The tuning window. Its controls and reactions keep the names the tuning tool has always given
// them; the work behind them is done by parts that know nothing of each other, and this class
// wires them together:
//   ControllerLink  the port and the conversation with the controller (controller_link.h)
//   SettingsForm    the six boxes, the three switches and Default (settings_form.h)
//   UnsentMarks     marks on settings the controller does not hold, and the question asked
//                   before they would be dropped (unsent_marks.h)
//   PortChooser     the port box's list, kept current, and the first plug-in (port_chooser.h)
//   TuneRecorder    the tune history: recording, the dialog, undo, read-back (tune_recorder.h)
//   SettingsFiles   loading and saving settings files (settings_files.h)
// qtrv.cpp holds the wiring and the link's reactions, qtrv_editing.cpp the editing, saving and
// context-menu reactions, qtrv_layout.cpp the controls and their places.
class QTRV : public QWidget {
    Q_OBJECT
  public:
    // Fill colours of Shape1, as 0x00BBGGRR.
    static constexpr quint32 kRed = 255;
    static constexpr quint32 kYellow = 65535;
    static constexpr quint32 kGreen = 65280;

    // `catalogue` says which device each port number means.
    explicit QTRV(PortCatalogue catalogue, QWidget* parent = nullptr);
    ~QTRV() override;

    const TuningParameters& parameters() const;
    // Whether a setting in the window differs from what the controller last reported or took.
    bool hasUnsentChanges() const;
    // Logs every byte of the link to `log` (kept by the caller); the status line says when the
    // log stops.
    void useWireLog(WireLog* log);

    // From now on the port box follows the serial devices as they come and go.
    void watchPorts();
    // The same with the given watcher, which the window takes; it starts from the window's
    // catalogue.
    void watchPorts(PortWatcher* watcher);

    // Controls, named as the tuning tool has always named them.
    QLabel* tLogo;
    QLabel* tTitle;
    QLabel* tCPort;
    QComboBox* pCPort;
    QPushButton* bOpen;
    IndicatorShape* Shape1;
    QLabel* lAccel;
    QLineEdit* tAccel;
    QLabel* lMin;
    QLineEdit* tMin;
    QLabel* lDecel;
    QLineEdit* tDecel;
    QLabel* lMax;
    QLineEdit* tMax;
    QLabel* lTurn;
    QLineEdit* tTurn;
    QLabel* Label2;
    QLineEdit* tLFB;
    QPushButton* bCalG;
    QPushButton* bTPS;
    QPushButton* bEbrk;
    QPushButton* bDef;
    QPushButton* bSave;
    QPushButton* bExit;
    StatusLine* tStatus; // a QLabel that fits each message to its two lines
    QLabel* Label1;
    SerialLink* MSComm1;

    // The context menu's "Load settings file..." (Ctrl+O) and "Save settings to file..."
    // (Ctrl+Shift+S), enabled exactly when bDef is.
    QAction* aLoadSettings;
    QAction* aSaveSettings;
    // What the two actions do once a file is chosen. Neither sends anything; the status line
    // says what happened. True when the file was loaded or written.
    bool loadSettingsFile(const QString& path);
    bool saveSettingsFile(const QString& path);

    // The tune history's items on the context menu: "Tune history..." (Ctrl+H), "Undo last
    // save" (enabled after a save on this link) and "Read back after Save" (checkable,
    // remembered between runs).
    QAction* aHistory;
    QAction* aUndoSave;
    QAction* aReadBack;
    // The history the window records in (qtrv --no-history: not kept).
    history::BackgroundRecorder& tuneHistory();
    // After a save that went out, the read request waits this long: the controller takes the
    // 57 bytes in 10 ms on the wire and then writes its settings to non-volatile memory, which
    // may take it a few tens of milliseconds; a request that arrives meanwhile may go unheard,
    // and the controller never answers a save. 250 ms leaves ample margin, and the user still
    // sees the answer at once.
    static constexpr int kReadBackPauseMs = 250;
    // How long the read-back's report is waited for, as qtrvctl waits for one.
    static constexpr int kReadBackAnswerMs = 2000;
    // "Undo last save": the settings the controller held before the latest save go into the
    // boxes and switches, marked unsent. False when there was no save on this link.
    bool undoLastSave();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // What the indicator, Connect and the editing controls show of the link.
    enum class LinkLook { Disconnected, AwaitingReport, Connected };

    void createControls();
    void createParts(PortCatalogue catalogue);
    void wireParts();

    // The reactions.
    void Form_Load();
    void bOpen_Click();
    void MSComm1_OnComm();
    void HandleInput(const TuningParameters& report);
    void bExit_Click();
    void tAccel_Change();
    void tDecel_Change();
    void tTurn_Change();
    void tMax_Change();
    void tMin_Change();
    void tLFB_Change();
    void bTPS_Click();
    void bEbrk_Click();
    void bCalG_Click();
    void bDef_Click();
    void bSave_Click();

    // What the reactions share.
    void connectLink();
    void disconnectLink();
    void showLinkDown();
    void showLook(LinkLook look);
    void boxChanged(int box);
    // Save as the button does it; true when the command went out.
    bool save();
    // Asks `question` ("Save the changed settings to QTRV before closing?") when changes are
    // unsent; true when the way out may go on.
    bool settleUnsentChanges(const QString& question);
    // Settings from a file, the history or undo into the boxes and switches, marked unsent.
    void loadIntoWindow(const tunes::SettingsPatch& patch);
    void showHistory();

    ControllerLink* m_link = nullptr;
    SettingsForm* m_form = nullptr;
    UnsentMarks* m_unsent = nullptr;
    PortChooser* m_ports = nullptr;
    TuneRecorder* m_history = nullptr;
    SettingsFiles* m_files = nullptr;
};
