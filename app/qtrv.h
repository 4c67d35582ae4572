#pragma once

#include "controller_messages.h"
#include "history_recorder.h"
#include "port_catalogue.h"
#include "save_limits.h"
#include "serial_link.h"
#include "settings_file.h"
#include "status_line.h"

#include <QByteArray>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ControllerConversation;
class IndicatorShape;
class QAction;
class PortWatcher;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class WireLog;

// The tuning window. One class; its parts live in files by concern:
//   qtrv_layout.cpp   the controls, their places and start-up (Form_Load)
//   qtrv_link.cpp     Connect, Disconnect, the port's notifications, HandleInput, Exit
//   qtrv_editing.cpp  the box and switch reactions, Default and Save
//   qtrv_tunes.cpp    loading and saving settings files (the window's context menu)
//   qtrv_unsent.cpp   marks on settings that differ from the controller's, and asking before
//                     they would be dropped
//   qtrv_ports.cpp    the port box's list, kept current as devices come and go, and the first
//                     plug-in
//   qtrv_history.cpp  the tune history: recording, the history dialog, undo of a save and the
//                     read-back after Save (the window's context menu)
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

    const TuningParameters& parameters() const { return m_parameters; }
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
    history::Recorder& tuneHistory() { return m_history; }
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
    // A percentage box with its caption and the range Save holds it to.
    struct PercentBox {
        QLineEdit* box;
        QLabel* caption;
        PercentRange range;
    };

    void createControls();
    void Form_Load();
    void showPortDevice(const QString& portText);

    // How an entry names its device: "/dev/ttyUSB0 (FTDI, FT232R USB UART, USB 0403:6001)".
    static QString describePort(const PortDevice& device);
    // How the tooltip names a typed path: the device it leads to, with its description when
    // the catalogue knows it.
    static QString describeTypedPath(const PortCatalogue& catalogue, const QString& path);
    // Lists the ports that can be opened now, in ascending order, and returns them.
    QList<qint16> fillPortList();
    void refillPortList();
    // From start-up on, a port of a better kind that appears takes the box until the user
    // chooses, types or connects.
    void followFirstPlugIn();
    void takeBetterKindOfPort(const QList<qint16>& listed);

    void bOpen_Click();
    void connectLink();
    void disconnectLink();
    void showLinkDown();
    void setEditingEnabled(bool enabled);
    void MSComm1_OnComm();
    void takeLine(const QByteArray& line);
    void HandleInput(const QByteArray& dRecv);
    void bExit_Click();

    void tAccel_Change();
    void tDecel_Change();
    void tTurn_Change();
    void tMax_Change();
    void tMin_Change();
    void tLFB_Change();
    void showSwitchCaptions();
    void bTPS_Click();
    void bEbrk_Click();
    void bCalG_Click();
    void bDef_Click();
    void bSave_Click();
    void connectEditing();
    // The six box texts as Save reads them, limits written back; on a box that holds no number,
    // `refusal` (with %1 for the box's caption) goes to the status line and the result is empty.
    std::optional<BoxTexts> limitedBoxTexts(const QString& refusal);
    // An action of the window's context menu, its shortcut shown there.
    QAction* menuAction(const QString& text, const QKeySequence& shortcut = {});
    void createSettingsActions();

    // The six boxes in the order Save reads them and the save command carries them.
    QList<PercentBox> percentBoxes() const;

    // The nine fields of the save command: what Save would send now, or the controller's values.
    using SaveFields = std::array<std::optional<std::string>, 9>; // empty: not a number
    SaveFields fieldsSaveWouldSend() const;
    // The fields Save would send for the texts the boxes would show for `params`.
    SaveFields fieldsFor(const TuningParameters& params) const;
    // The three switches as the window names them: caption, then the words for set and unset.
    struct SwitchWords {
        const char* caption;
        const char* set;
        const char* unset;
    };
    static constexpr std::array<SwitchWords, 3> kSwitchWords{
        {{"TPS", "Reverse", "Normal"},
         {"Ebrake Cut", "Off", "On"},
         {"Calibrate G-Sensor", "requested", "not requested"}}};
    QString describeUnsent() const;
    void connectUnsentMarks();
    void showUnsentMarks();
    void noteControllerValues();
    void noteSaved(const std::string& command);
    // Asks whether to save unsent changes before `ending` ("disconnecting", "closing"); true
    // when the way out may go on.
    bool settleUnsentChanges(const QString& ending);

    // The tune history (qtrv_history.cpp).
    void createHistoryActions();
    void showHistory();
    void recordTakenIn();                         // a report was taken in
    void recordSaved(const std::string& command); // a save went out
    void sendReadBack();
    void forgetLinkHistory(); // the link went down: no undo or read-back carries over
    QString readBackResult(const TuningParameters& expected) const;
    QString historyDevice() const;
    QString linkDevice();
    void recordLater(std::function<QString()> record);
    void writePendingRecords();
    std::pair<QString, QString> settingInWords(int index, const TuningParameters& settings) const;
    // `now`: what Save would send, taken once for all the entries a dialog lists.
    QString differencesFromWindow(const TuningParameters& settings, const SaveFields& now) const;
    // The settings of `patch` into the boxes and switches, as a loaded file puts them there.
    void showLoadedSettings(const tunes::SettingsPatch& patch);

    TuningParameters m_parameters;
    ControllerConversation* m_conversation = nullptr; // the talk with the controller over MSComm1
    QByteArray m_received;                            // the latest whole line received
    std::optional<SaveFields> m_controllerFields;     // as last reported or taken by the controller
    bool m_saveWritten = false;                       // the latest Save's command went out
    PortWatcher* m_portWatcher = nullptr;
    bool m_noPortAtStart = false; // the first port to appear becomes the box's text
    history::Recorder m_history{QStringLiteral("qtrv")};
    std::optional<TuningParameters> m_held;           // what the controller holds, as we know
    std::optional<TuningParameters> m_beforeLastSave; // held before the latest save on this link
    std::optional<TuningParameters> m_readBackSent;   // a read-back is awaited for this save
    QString m_linkDevice; // the open link's device as the history names it
    std::vector<std::function<QString()>> m_pendingRecords;
    QTimer* m_readBackPause = nullptr;
    QTimer* m_readBackAnswer = nullptr;
    // The box text start-up chose, while the user has neither changed it nor connected.
    std::optional<QString> m_startupChoice;
};
