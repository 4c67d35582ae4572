// Settings files from the window: a tune loaded into the boxes and switches, or the boxes
// written to a file. Both live on the window's context menu, so the layout stays as it is.
#include "qtrv.h"

#include "box_texts.h"
#include "settings_file.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kFileFilter = QStringLiteral("Settings files (*.json);;All files (*)");

// Keeps actions enabled exactly when a control is, whoever enables or disables it.
class EnabledFollower : public QObject {
  public:
    EnabledFollower(QWidget* leader, QList<QAction*> followers)
        : QObject(leader), m_leader(leader), m_followers(std::move(followers)) {
        leader->installEventFilter(this);
        follow();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_leader && event->type() == QEvent::EnabledChange) {
            follow();
        }
        return false;
    }

  private:
    void follow() {
        for (QAction* action : m_followers) {
            action->setEnabled(m_leader->isEnabled());
        }
    }

    QWidget* m_leader;
    QList<QAction*> m_followers;
};

} // namespace

QAction* QTRV::menuAction(const QString& text, const QKeySequence& shortcut) {
    auto* action = new QAction(text, this);
    action->setShortcut(shortcut);
    action->setShortcutVisibleInContextMenu(true);
    addAction(action);
    return action;
}

void QTRV::createSettingsActions() {
    aLoadSettings =
        menuAction(QStringLiteral("Load settings file..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    aSaveSettings = menuAction(QStringLiteral("Save settings to file..."),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    setContextMenuPolicy(Qt::ActionsContextMenu);
    new EnabledFollower(bDef, {aLoadSettings, aSaveSettings});
    connect(aLoadSettings, &QAction::triggered, this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, QStringLiteral("Load settings file"), QString(), kFileFilter);
        if (!path.isEmpty()) {
            loadSettingsFile(path);
        }
    });
    connect(aSaveSettings, &QAction::triggered, this, [this] {
        const QString path =
            QFileDialog::getSaveFileName(this, QStringLiteral("Save settings to file"),
                                         QStringLiteral("tune.json"), kFileFilter);
        if (!path.isEmpty()) {
            saveSettingsFile(path);
        }
    });
}

// As Default does: each box set from code runs its edit reaction, the switches take the values
// and their captions. Keys the file leaves out keep what the window shows.
bool QTRV::loadSettingsFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const tunes::PatchResult read = tunes::ReadSettingsFile(path);
    if (!read.patch) {
        // The file name gives way in its middle, so the reason shows whole.
        const QString reason = QStringLiteral(": %1.").arg(read.error);
        tStatus->setText(QStringLiteral("Settings not loaded from "), name, reason,
                         QStringLiteral("Settings not loaded") + reason);
        return false;
    }
    showLoadedSettings(*read.patch);
    tStatus->setText(QStringLiteral("Settings loaded from "), name,
                     QStringLiteral(", save required."),
                     QStringLiteral("Settings loaded, save required."));
    return true;
}

void QTRV::showLoadedSettings(const tunes::SettingsPatch& patch) {
    const std::array<float, 6> numbers = PercentValues(patch.values);
    const QList<PercentBox> boxes = percentBoxes();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        if (patch.given.test(static_cast<std::size_t>(i))) {
            boxes[i].box->setText(
                QString::fromStdString(BoxText(numbers[static_cast<std::size_t>(i)])));
        }
    }
    patch.applyTo(m_parameters);
    showSwitchCaptions();
    if (m_parameters.CalibrateG) {
        bCalG->setEnabled(false); // requested, as after a click on it
    }
    showUnsentMarks();
}

// The nine values Save would send now, read from the boxes as Save reads them.
bool QTRV::saveSettingsFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const auto texts = limitedBoxTexts(QStringLiteral("Settings not written: %1 is not a number."));
    if (!texts) {
        return false;
    }
    const auto command = SaveCommand(*texts, m_parameters);
    const auto settings = command ? SavedSettings(*command) : std::nullopt;
    if (!settings) {
        tStatus->setText(QStringLiteral("Settings not written: the boxes do not make a save."));
        return false;
    }
    if (const QString error = tunes::WriteSettingsFile(path, *settings); !error.isEmpty()) {
        const QString reason = QStringLiteral(": %1.").arg(error);
        tStatus->setText(QStringLiteral("Settings not written to "), name, reason,
                         QStringLiteral("Settings not written") + reason);
        return false;
    }
    tStatus->setText(QStringLiteral("Settings written to "), name, QStringLiteral("."),
                     QStringLiteral("Settings written."));
    return true;
}
