#pragma once

#include "history_entry.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// "Tune history": the entries of one device, newest first, or of every device; each row gives
// the time, what happened and how the entry differs from what the window shows. "Load into
// window" hands the chosen entry's settings back.
class HistoryDialog : public QDialog {
    Q_OBJECT
  public:
    // `entries`: the whole history, oldest first; `skipped`: damaged lines left out.
    // `differences` says how a tune differs from the window ("" when it does not).
    HistoryDialog(QList<history::Entry> entries, int skipped, QString device,
                  std::function<QString(const TuningParameters&)> differences,
                  QWidget* parent = nullptr);

    QTreeWidget* list() const { return m_list; }
    QCheckBox* allDevices() const { return m_allDevices; }
    QPushButton* loadButton() const { return m_load; }
    // The chosen entry's settings, once "Load into window" was pressed.
    std::optional<TuningParameters> chosen() const { return m_chosen; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void fill();

    QList<history::Entry> m_entries;
    QString m_device;
    std::function<QString(const TuningParameters&)> m_differences;
    QTreeWidget* m_list;
    QCheckBox* m_allDevices;
    QLabel* m_note;
    QPushButton* m_load;
    std::optional<TuningParameters> m_chosen;
};
