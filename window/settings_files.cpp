#include "settings_files.h"

#include "menu_action.h"
#include "messages.h"
#include "said.h"
#include "status_line.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>

SettingsFiles::SettingsFiles(QWidget* window, QWidget* enabledWith, StatusLine* status)
    : QObject(window), m_window(window), m_status(status),
      m_load(AddMenuAction(window, Said(texts::kLoadSettingsFile),
                           QKeySequence(Qt::CTRL | Qt::Key_O))),
      m_save(AddMenuAction(window, Said(texts::kSaveSettingsFile),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))) {
    FollowEnabled(enabledWith, {m_load, m_save});
    connect(m_load, &QAction::triggered, this, [this] {
        const QString path = QFileDialog::getOpenFileName(m_window, tr("Load settings file"),
                                                          QString(), fileFilter());
        if (!path.isEmpty()) {
            emit loadChosen(path);
        }
    });
    connect(m_save, &QAction::triggered, this, [this] {
        const QString path = QFileDialog::getSaveFileName(
            m_window, tr("Save settings to file"), QStringLiteral("tune.json"), fileFilter());
        if (!path.isEmpty()) {
            emit saveChosen(path);
        }
    });
}

std::optional<tunes::SettingsPatch> SettingsFiles::read(const QString& path) {
    const tunes::PatchResult read = tunes::ReadSettingsFile(path);
    if (!read.patch) {
        // The file name gives way in its middle, so the reason shows whole.
        m_status->setText(Said(texts::kFileNotLoaded, QStringLiteral("%1"), read.error),
                          QFileInfo(path).fileName(),
                          //: Said when the file's name does not fit the status line. %1 why.
                          tr("Settings not loaded: %1.").arg(read.error));
    }
    return read.patch;
}

void SettingsFiles::sayLoaded(const QString& path) {
    m_status->setText(Said(texts::kFileLoaded), QFileInfo(path).fileName(),
                      //: Said when the file's name does not fit the status line.
                      tr("Settings loaded, save required."));
}

QString SettingsFiles::fileFilter() {
    //: The file dialogs' filters, kept apart by ";;"; the patterns in brackets stay as they are.
    return tr("Settings files (*.json);;All files (*)");
}

bool SettingsFiles::write(const QString& path, const TuningParameters& settings) {
    const QString name = QFileInfo(path).fileName();
    if (const QString error = tunes::WriteSettingsFile(path, settings); !error.isEmpty()) {
        m_status->setText(Said(texts::kFileNotWritten, QStringLiteral("%1"), error), name,
                          //: Said when the file's name does not fit the status line. %1 why.
                          tr("Settings not written: %1.").arg(error));
        return false;
    }
    m_status->setText(Said(texts::kFileWritten), name,
                      //: Said when the file's name does not fit the status line.
                      tr("Settings written."));
    return true;
}
