#pragma once

#include <QStyledItemDelegate>

class QComboBox;

// Draws the port box's list in two columns: each entry's text (the port number) and, beside
// it, what the number is, taken from the entry's accessible description (which screen readers
// read too). The entries' texts, and so the box's text, stay the plain numbers.
class PortListDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    // Where the second column starts, from the entry's left edge.
    static int secondColumn(const QStyleOptionViewItem& option);
};

// Draws `box`'s list with a PortListDelegate, and opens the list as wide as its widest entry
// (number and description), beyond the box's own width if need be.
void ShowPortDescriptions(QComboBox* box);
