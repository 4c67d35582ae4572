#include "settings_files.h"

#include "menu_action.h"
#include "status_line.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>

namespace {

const QString kFileFilter = QStringLiteral("Settings files (*.json);;All files (*)");

} // namespace

SettingsFiles::SettingsFiles(QWidget* window, QWidget* enabledWith, StatusLine* status)
    : QObject(window), m_window(window), m_status(status),
      m_load(AddMenuAction(window, QStringLiteral("Load settings file..."),
                           QKeySequence(Qt::CTRL | Qt::Key_O))),
      m_save(AddMenuAction(window, QStringLiteral("Save settings to file..."),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))) {
    FollowEnabled(enabledWith, {m_load, m_save});
    connect(m_load, &QAction::triggered, this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            m_window, QStringLiteral("Load settings file"), QString(), kFileFilter);
        if (!path.isEmpty()) {
            emit loadChosen(path);
        }
    });
    connect(m_save, &QAction::triggered, this, [this] {
        const QString path =
            QFileDialog::getSaveFileName(m_window, QStringLiteral("Save settings to file"),
                                         QStringLiteral("tune.json"), kFileFilter);
        if (!path.isEmpty()) {
            emit saveChosen(path);
        }
    });
}

std::optional<tunes::SettingsPatch> SettingsFiles::read(const QString& path) {
    const tunes::PatchResult read = tunes::ReadSettingsFile(path);
    if (!read.patch) {
        // The file name gives way in its middle, so the reason shows whole.
        const QString reason = QStringLiteral(": %1.").arg(read.error);
        m_status->setText(QStringLiteral("Settings not loaded from "), QFileInfo(path).fileName(),
                          reason, QStringLiteral("Settings not loaded") + reason);
    }
    return read.patch;
}

void SettingsFiles::sayLoaded(const QString& path) {
    m_status->setText(QStringLiteral("Settings loaded from "), QFileInfo(path).fileName(),
                      QStringLiteral(", save required."),
                      QStringLiteral("Settings loaded, save required."));
}

bool SettingsFiles::write(const QString& path, const TuningParameters& settings) {
    const QString name = QFileInfo(path).fileName();
    if (const QString error = tunes::WriteSettingsFile(path, settings); !error.isEmpty()) {
        const QString reason = QStringLiteral(": %1.").arg(error);
        m_status->setText(QStringLiteral("Settings not written to "), name, reason,
                          QStringLiteral("Settings not written") + reason);
        return false;
    }
    m_status->setText(QStringLiteral("Settings written to "), name, QStringLiteral("."),
                      QStringLiteral("Settings written."));
    return true;
}
