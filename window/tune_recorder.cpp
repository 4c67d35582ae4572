#include "tune_recorder.h"

#include "history_dialog.h"
#include "menu_action.h"
#include "messages.h"
#include "said.h"
#include "settings_file.h"
#include "status_line.h"
#include "tune_settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QWidget>

namespace {

const QString kReadBackKey = QStringLiteral("readBackAfterSave");

// The window's remembered choices, the same file whatever the application is called.
QSettings windowSettings() {
    return QSettings(QStringLiteral("qtrv"), QStringLiteral("qtrv"));
}

// A setting's value as the window shows it: "120", or a switch's word.
QString valueInWords(int index, const TuningParameters& settings) {
    const SettingInfo& setting = kSettings[static_cast<std::size_t>(index)];
    return setting.flag ? QString::fromStdString(SaySwitchWord(index, settings.*setting.flag))
                        : tunes::SettingText(settings, index);
}

QString readBackResult(const TuningParameters& expected, const TuningParameters& held) {
    const QStringList keys = tunes::DifferingKeys(expected, held);
    if (keys.isEmpty()) {
        return QCoreApplication::translate("TuneRecorder",
                                           "Saved and read back: QTRV holds the new settings.");
    }
    const auto index = static_cast<int>(tunes::SettingsKeys().indexOf(keys.first()));
    //: %1 the setting's caption, %2 what QTRV holds, %3 what was saved.
    return QCoreApplication::translate("TuneRecorder", "Read back differs: %1 is %2, not %3.")
        .arg(tunes::SettingCaption(index), valueInWords(index, held),
             valueInWords(index, expected));
}

// "Acceleration % 150 (window 120); TPS Reverse (window Normal)": the tune's settings where
// Save would send something else now.
QString differences(const TuningParameters& settings, const SaveFields& now) {
    const SaveFields entry = SaveFieldsOf(settings); // in range: the history holds no other
    QStringList parts;
    for (int i = 0; i < kSettingsCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (entry[at] == now[at]) {
            continue;
        }
        const QString shown =
            i >= kPercentCount
                ? QString::fromStdString(SaySwitchWord(i, now[at] == SaveSwitchField(true)))
            : now[at] ? QString::number(QString::fromStdString(*now[at]).toInt())
                      : Said(texts::kNotANumber);
        parts << Said(texts::kDiffersFromWindow, tunes::SettingCaption(i),
                      valueInWords(i, settings), shown);
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace

TuneRecorder::TuneRecorder(QWidget* window, StatusLine* status, int readBackPauseMs,
                           int readBackAnswerMs)
    : QObject(window), m_window(window), m_status(status),
      m_history(
          AddMenuAction(window, Said(texts::kTuneHistoryItem), QKeySequence(Qt::CTRL | Qt::Key_H))),
      m_undo(AddMenuAction(window, Said(texts::kUndoLastSave))),
      //: A checkable menu item: after each Save, QTRV's settings are read and compared.
      m_readBack(AddMenuAction(window, tr("Read back after Save"))),
      m_readBackPause(new QTimer(this)), m_readBackAnswer(new QTimer(this)) {
    // A history that cannot be written is said once, after the message of the moment.
    connect(&m_recorder, &history::BackgroundRecorder::notKept, this, [this](const QString& said) {
        m_status->setText(m_status->message() + QLatin1Char(' ') + said);
    });
    // A save is said once its entry is on the disk; a newer save's words wait for its own.
    connect(&m_recorder, &history::BackgroundRecorder::saveWritten, this, [this] {
        if (m_savesUnwritten > 0 && --m_savesUnwritten == 0 && !m_saidOnceWritten.isEmpty()) {
            m_status->setText(std::exchange(m_saidOnceWritten, QString()));
        }
    });
    m_undo->setEnabled(false);
    m_readBack->setCheckable(true);
    m_readBack->setChecked(windowSettings().value(kReadBackKey, false).toBool());
    connect(m_readBack, &QAction::toggled, this,
            [](bool on) { windowSettings().setValue(kReadBackKey, on); });
    m_readBackPause->setSingleShot(true);
    m_readBackPause->setInterval(readBackPauseMs);
    connect(m_readBackPause, &QTimer::timeout, this, [this] {
        if (m_readBackSent) {
            emit readBackDue();
        }
    });
    m_readBackAnswer->setSingleShot(true);
    m_readBackAnswer->setInterval(readBackAnswerMs);
    connect(m_readBackAnswer, &QTimer::timeout, this, [this] {
        m_readBackSent.reset();
        m_status->setText(tr("Saved, but QTRV did not answer the read-back."));
    });
}

void TuneRecorder::takenIn(const QString& device, int port, const TuningParameters& held) {
    if (m_readBackSent && m_readBackAnswer->isActive()) {
        m_readBackAnswer->stop();
        m_status->setText(readBackResult(*m_readBackSent, held));
        m_readBackSent.reset();
        m_recorder.recordReadBack(device, port, held);
    } else {
        m_recorder.recordRead(device, port, held);
    }
    m_held = held;
}

void TuneRecorder::saved(const QString& device, int port, const TuningParameters& sent,
                         const QString& said) {
    const TuningParameters before = m_held.value_or(sent);
    if (m_recorder.recordSave(device, port, sent, before)) {
        ++m_savesUnwritten;
        m_saidOnceWritten = said;
    } else {
        m_status->setText(said);
    }
    m_beforeLastSave = before;
    m_held = sent;
    m_undo->setEnabled(true);
    m_readBackAnswer->stop();
    m_readBackSent.reset();
    if (m_readBack->isChecked()) {
        m_readBackSent = sent;
        m_readBackPause->start();
    }
}

void TuneRecorder::readBackSent(bool sent) {
    if (sent) {
        m_readBackAnswer->start();
    }
}

void TuneRecorder::linkDown() {
    m_readBackPause->stop();
    m_readBackAnswer->stop();
    m_readBackSent.reset();
    m_beforeLastSave.reset();
    m_held.reset();
    m_undo->setEnabled(false);
    m_saidOnceWritten.clear(); // the loss is what the status line says now
}

std::optional<TuningParameters> TuneRecorder::choose(const QString& device, const SaveFields& now,
                                                     bool canLoad) {
    const history::Contents contents = history::Read(m_recorder.path());
    if (!contents.error.isEmpty()) {
        m_status->setText(Said(texts::kHistoryUnreadable, contents.error));
        return std::nullopt;
    }
    // The dialog is modal: the window does not change while it lists the entries.
    HistoryDialog dialog(
        contents.entries, contents.skipped, device,
        [now](const TuningParameters& settings) { return differences(settings, now); }, m_window);
    dialog.loadButton()->setEnabled(canLoad);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.chosen();
}
