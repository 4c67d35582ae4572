/*
 * Draws each port entry in two columns. The base delegate paints the entry's own text. The index's
 * accessible description, when there is one, is then painted as a second column at a fixed offset,
 * elided in the middle to fit. sizeHint widens the row so that the column fits whole. Both reach
 * the offset through secondColumn, so painting and sizing agree.
 */
#include "port_list_delegate.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int kColumnGap = 12;

QString summaryOf(const QModelIndex& index) {
    return index.data(Qt::AccessibleDescriptionRole).toString();
}

int textMargin(const QStyleOptionViewItem& option) {
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget) + 1;
}

} // namespace

// The offset is a two-digit number with a text margin on each side, plus the gap. With a margin of
// 3 and "88" 14 px wide, it is 6 + 14 + 12 = 32 px from the row's left edge.
int PortListDelegate::secondColumn(const QStyleOptionViewItem& option) {
    // Wide enough for the widest number, "16".
    return 2 * textMargin(option) + option.fontMetrics.horizontalAdvance(QStringLiteral("88")) +
           kColumnGap;
}

void PortListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index); // the entry and its number
    const QString summary = summaryOf(index);
    if (summary.isEmpty()) {
        return;
    }
    QStyleOptionViewItem item = option;
    // initStyleOption fills in the index's font, palette and state, so the summary matches the
    // entry's look and its selected colours.
    initStyleOption(&item, index);
    const QPalette::ColorRole role =
        item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    QRect column = item.rect;
    column.setLeft(item.rect.left() + secondColumn(item));
    column.setRight(item.rect.right() - textMargin(item));
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(QPalette::Active, role));
    painter->drawText(column, Qt::AlignLeft | Qt::AlignVCenter,
                      item.fontMetrics.elidedText(summary, Qt::ElideMiddle, column.width()));
    painter->restore();
}

QSize PortListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString summary = summaryOf(index);
    if (!summary.isEmpty()) {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        size.setWidth(std::max(size.width(), secondColumn(item) +
                                                 item.fontMetrics.horizontalAdvance(summary) +
                                                 textMargin(item)));
    }
    return size;
}
