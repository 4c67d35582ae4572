// The tune history in the window: what the controller held is recorded as reports come in and
// saves go out; the history dialog, undo of a save, and the read-back after Save. All of it on
// the window's context menu, so the layout stays as it is.
#include "qtrv.h"

#include "box_texts.h"
#include "controller_conversation.h"
#include "device_name.h"
#include "history_dialog.h"
#include "port_text.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <utility>

namespace {

const QString kReadBackKey = QStringLiteral("readBackAfterSave");

// The window's remembered choices, the same file whatever the application is called.
QSettings windowSettings() {
    return QSettings(QStringLiteral("qtrv"), QStringLiteral("qtrv"));
}

} // namespace

void QTRV::createHistoryActions() {
    aHistory = menuAction(QStringLiteral("Tune history..."), QKeySequence(Qt::CTRL | Qt::Key_H));
    aUndoSave = menuAction(QStringLiteral("Undo last save"));
    aUndoSave->setEnabled(false);
    aReadBack = menuAction(QStringLiteral("Read back after Save"));
    aReadBack->setCheckable(true);
    aReadBack->setChecked(windowSettings().value(kReadBackKey, false).toBool());
    connect(aHistory, &QAction::triggered, this, &QTRV::showHistory);
    connect(aUndoSave, &QAction::triggered, this, &QTRV::undoLastSave);
    connect(aReadBack, &QAction::toggled, this,
            [](bool on) { windowSettings().setValue(kReadBackKey, on); });
    m_readBackPause = new QTimer(this);
    m_readBackPause->setSingleShot(true);
    m_readBackPause->setInterval(kReadBackPauseMs);
    connect(m_readBackPause, &QTimer::timeout, this, &QTRV::sendReadBack);
    m_readBackAnswer = new QTimer(this);
    m_readBackAnswer->setSingleShot(true);
    m_readBackAnswer->setInterval(kReadBackAnswerMs);
    connect(m_readBackAnswer, &QTimer::timeout, this, [this] {
        m_readBackSent.reset();
        tStatus->setText(QStringLiteral("Saved, but QTRV did not answer the read-back."));
    });
}

// The device the window is on or would open: the port box's text as Connect reads it.
QString QTRV::historyDevice() const {
    if (MSComm1->isOpen()) {
        return StableDeviceName(*MSComm1);
    }
    const PortChoice choice = ReadPortChoice(pCPort->currentText().toStdString());
    if (choice.kind == PortChoice::Kind::Path) {
        return StableDeviceName(QString::fromStdString(choice.path));
    }
    const auto device = MSComm1->catalogue().device(choice.number);
    return choice.kind == PortChoice::Kind::Number && device ? StableDeviceName(device->path)
                                                             : QString();
}

// The link's device as the history names it, looked up once a link.
QString QTRV::linkDevice() {
    if (m_linkDevice.isEmpty()) {
        m_linkDevice = StableDeviceName(*MSComm1);
    }
    return m_linkDevice;
}

void QTRV::recordTakenIn() {
    const QString device = linkDevice();
    const int port = MSComm1->chosenPortNumber().value_or(0);
    const TuningParameters held = m_parameters;
    if (m_readBackSent && m_readBackAnswer->isActive()) {
        m_readBackAnswer->stop();
        tStatus->setText(readBackResult(*m_readBackSent));
        m_readBackSent.reset();
        recordLater([=, this] { return m_history.recordReadBack(device, port, held); });
    } else {
        recordLater([=, this] { return m_history.recordRead(device, port, held); });
    }
    m_held = held;
}

// The history is written once the reaction is over, so a save's bytes and the Connected look
// never wait for the disk; entries keep their order, and the window's end writes what is left.
void QTRV::recordLater(std::function<QString()> record) {
    m_pendingRecords.push_back(std::move(record));
    if (m_pendingRecords.size() == 1) {
        QTimer::singleShot(0, this, &QTRV::writePendingRecords);
    }
}

void QTRV::writePendingRecords() {
    const auto records = std::exchange(m_pendingRecords, {});
    for (const auto& record : records) {
        if (const QString said = record(); !said.isEmpty()) {
            tStatus->setText(tStatus->message() + QLatin1Char(' ') + said);
        }
    }
}

void QTRV::recordSaved(const std::string& command) {
    const auto sent = SavedSettings(command);
    if (!sent) {
        return;
    }
    const TuningParameters before = m_held.value_or(*sent);
    const int port = MSComm1->chosenPortNumber().value_or(0);
    recordLater([=, this, device = linkDevice(), sent = *sent] {
        return m_history.recordSave(device, port, sent, before);
    });
    m_beforeLastSave = before;
    m_held = sent;
    aUndoSave->setEnabled(true);
    m_readBackAnswer->stop();
    m_readBackSent.reset();
    if (aReadBack->isChecked()) {
        m_readBackSent = sent;
        m_readBackPause->start();
    }
}

void QTRV::sendReadBack() {
    if (!m_readBackSent || !MSComm1->isOpen()) {
        return;
    }
    // Asked as Connect asks: what waited before the request is never its answer. A request the
    // port does not take shows as a lost link, through MSComm1_OnComm.
    if (m_conversation->requestReport()) {
        m_readBackAnswer->start();
    }
}

void QTRV::forgetLinkHistory() {
    m_readBackPause->stop();
    m_readBackAnswer->stop();
    m_readBackSent.reset();
    m_beforeLastSave.reset();
    m_held.reset();
    m_linkDevice.clear();
    aUndoSave->setEnabled(false);
}

// A setting's caption and value as the window shows them: "Acceleration %" and "120", or
// "TPS" and "Reverse".
std::pair<QString, QString> QTRV::settingInWords(int index,
                                                 const TuningParameters& settings) const {
    if (index < 6) {
        return {percentBoxes()[index].caption->text(), tunes::SettingText(settings, index)};
    }
    const bool set = index == 6   ? settings.TpsReverse
                     : index == 7 ? settings.EbrakeCutOff
                                  : settings.CalibrateG;
    const SwitchWords& words = kSwitchWords[static_cast<std::size_t>(index - 6)];
    return {QString::fromLatin1(words.caption), QString::fromLatin1(set ? words.set : words.unset)};
}

QString QTRV::readBackResult(const TuningParameters& expected) const {
    const QStringList keys = tunes::DifferingKeys(expected, m_parameters);
    if (keys.isEmpty()) {
        return QStringLiteral("Saved and read back: QTRV holds the new settings.");
    }
    const auto index = static_cast<int>(tunes::SettingsKeys().indexOf(keys.first()));
    const auto [caption, held] = settingInWords(index, m_parameters);
    return QStringLiteral("Read back differs: %1 is %2, not %3.")
        .arg(caption, held, settingInWords(index, expected).second);
}

// "Acceleration % 150 (window 120); TPS Reverse (window Normal)": the tune's settings where
// Save would send something else now.
QString QTRV::differencesFromWindow(const TuningParameters& settings, const SaveFields& now) const {
    const SaveFields entry = fieldsFor(settings); // in range: the history holds no other
    QStringList parts;
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (entry[at] == now[at]) {
            continue;
        }
        const auto [caption, value] = settingInWords(i, settings);
        const QString shown = i >= 6    ? settingInWords(i, m_parameters).second
                              : now[at] ? QString::number(QString::fromStdString(*now[at]).toInt())
                                        : QStringLiteral("not a number");
        parts << QStringLiteral("%1 %2 (window %3)").arg(caption, value, shown);
    }
    return parts.join(QStringLiteral("; "));
}

void QTRV::showHistory() {
    const history::Contents contents = history::Read(m_history.path());
    if (!contents.error.isEmpty()) {
        tStatus->setText(QStringLiteral("The history cannot be read: %1.").arg(contents.error));
        return;
    }
    // The dialog is modal: the window does not change while it lists the entries.
    const SaveFields now = fieldsSaveWouldSend();
    HistoryDialog dialog(
        contents.entries, contents.skipped, historyDevice(),
        [this, now](const TuningParameters& settings) {
            return differencesFromWindow(settings, now);
        },
        this);
    dialog.loadButton()->setEnabled(bDef->isEnabled());
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen() || !bDef->isEnabled()) {
        return;
    }
    showLoadedSettings(tunes::SettingsPatch::whole(*dialog.chosen()));
    tStatus->setText(QStringLiteral("Settings loaded from the history, save required."));
}

bool QTRV::undoLastSave() {
    if (!m_beforeLastSave) {
        return false;
    }
    showLoadedSettings(tunes::SettingsPatch::whole(*m_beforeLastSave));
    const QString changes = describeUnsent().replace(QLatin1Char('\n'), QStringLiteral("; "));
    tStatus->setText(changes.isEmpty()
                         ? QStringLiteral("Undo: QTRV already holds the settings from before the "
                                          "last save.")
                         : QStringLiteral("Undo: Save will send back %1.").arg(changes));
    return true;
}
