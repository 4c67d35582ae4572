#include "history_dialog.h"

#include "messages.h"
#include "riding_checks.h"
#include "said.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column { kTime, kWhat, kDevice, kDiffers, kColumns };

// What happened: "saved", with what the save changed that was to be checked before riding.
QString whatHappened(const history::Entry& entry) {
    const QString kind = QString::fromStdString(history::SayKind(entry.kind));
    const std::string check = entry.kind == history::Kind::Saved && entry.before
                                  ? RidingCheckSentence(*entry.before, entry.settings)
                                  : std::string();
    return check.empty() ? kind : Said(texts::kKindAndCheck, kind, QString::fromStdString(check));
}

} // namespace

HistoryDialog::HistoryDialog(QList<history::Entry> entries, int skipped, QString device,
                             std::function<QString(const TuningParameters&)> differences,
                             QWidget* parent)
    : QDialog(parent), m_entries(std::move(entries)), m_device(std::move(device)),
      m_differences(std::move(differences)) {
    setWindowTitle(Said(texts::kHistoryTitle));
    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setUniformRowHeights(true);
    m_list->setColumnCount(kColumns);
    //: The history list's column headings.
    m_list->setHeaderLabels(
        {tr("Time (UTC)"), tr("What happened"), tr("Device"), tr("Differs from the window")});
    m_list->setAccessibleName(Said(texts::kHistoryTitle));
    m_list->setAccessibleDescription(Said(texts::kHistoryHelp));
    m_allDevices = new QCheckBox(Said(texts::kShowAllDevices), this);
    m_allDevices->setChecked(m_device.isEmpty());
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    if (skipped > 0) {
        m_note->setText(SaidCount(texts::kLinesSkipped, skipped));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Closes the history without loading anything.
    buttons->button(QDialogButtonBox::Close)->setText(Said(texts::kClose));
    m_load = buttons->addButton(Said(texts::kLoadIntoWindow), QDialogButtonBox::AcceptRole);
    m_load->setDefault(true);
    m_load->setAccessibleDescription(Said(texts::kLoadIntoWindowHelp));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_load, &QPushButton::clicked, this, [this] {
        const QTreeWidgetItem* item = m_list->currentItem();
        if (item) {
            m_chosen = m_entries[item->data(kTime, Qt::UserRole).toInt()].settings;
            accept();
        }
    });
    connect(m_list, &QTreeWidget::itemActivated, m_load, &QPushButton::click);
    connect(m_list, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { m_load->setEnabled(current != nullptr); });
    connect(m_allDevices, &QCheckBox::toggled, this, &HistoryDialog::fill);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(m_allDevices);
    layout->addWidget(m_note);
    layout->addWidget(buttons);
    m_note->setVisible(skipped > 0);
    resize(760, 380);
    fill();
}

void HistoryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_list->setFocus(); // the list has the keyboard when the dialog opens, not a button
}

void HistoryDialog::fill() {
    const bool all = m_allDevices->isChecked();
    m_list->setColumnHidden(kDevice, !all);
    m_list->clear();
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        const history::Entry& entry = m_entries[i];
        if (!all && entry.device != m_device) {
            continue;
        }
        const QString differs = m_differences(entry.settings);
        auto* item = new QTreeWidgetItem(
            m_list,
            {entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), whatHappened(entry),
             entry.device, differs.isEmpty() ? Said(texts::kSameAsWindow) : differs});
        item->setData(kTime, Qt::UserRole, static_cast<int>(i));
        item->setToolTip(kDiffers, differs);
    }
    for (int column = 0; column < kDiffers; ++column) {
        m_list->resizeColumnToContents(column);
    }
    m_list->setCurrentItem(m_list->topLevelItem(0));
    m_load->setEnabled(m_list->currentItem() != nullptr);
}
