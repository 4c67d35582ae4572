#pragma once

#include "controller_messages.h"
#include "settings_file.h"

#include <QObject>
#include <QString>

#include <optional>

class QAction;
class QWidget;
class StatusLine;

// Settings files from the window's context menu: "Load settings file..." (Ctrl+O) and "Save
// settings to file..." (Ctrl+Shift+S), enabled exactly when `enabledWith` is. It reads and
// writes the files and says on the status line what happened; what a file holds goes into the
// window elsewhere.
class SettingsFiles : public QObject {
    Q_OBJECT
  public:
    SettingsFiles(QWidget* window, QWidget* enabledWith, StatusLine* status);

    QAction* loadAction() const { return m_load; }
    QAction* saveAction() const { return m_save; }

    // The settings the file at `path` gives, or empty with the reason on the status line.
    std::optional<tunes::SettingsPatch> read(const QString& path);
    // Says the file's settings are in the window.
    void sayLoaded(const QString& path);
    // Writes the nine settings to `path`; true when written. The status line says which.
    bool write(const QString& path, const TuningParameters& settings);

  signals:
    // The user chose a file in the dialog of either action.
    void loadChosen(const QString& path);
    void saveChosen(const QString& path);

  private:
    static QString fileFilter();

    QWidget* m_window;
    StatusLine* m_status;
    QAction* m_load;
    QAction* m_save;
};
