#include "port_list_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

namespace {

constexpr int kColumnGap = 12;

QString summaryOf(const QModelIndex& index) {
    return index.data(Qt::AccessibleDescriptionRole).toString();
}

int textMargin(const QStyleOptionViewItem& option) {
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget) + 1;
}

// Widens the list's popup, as it shows, to the width its entries ask for. (The box sizes the
// popup by the entries' texts alone, which are the plain numbers.)
class PopupWidener : public QObject {
  public:
    PopupWidener(QComboBox* box, QWidget* popup) : QObject(box), m_box(box) {
        popup->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            widen(static_cast<QWidget*>(watched));
        }
        return false;
    }

  private:
    void widen(QWidget* popup) const {
        QAbstractItemView* view = m_box->view();
        const QScrollBar* bar = view->verticalScrollBar();
        const int wanted = view->sizeHintForColumn(0) + 2 * view->frameWidth() +
                           (bar && bar->isVisible() ? bar->width() : 0) + popup->width() -
                           view->width();
        if (wanted <= popup->width()) {
            return;
        }
        QRect place = popup->geometry();
        place.setWidth(wanted);
        // Within the screen: moved left rather than cut off at its right edge.
        if (const QScreen* screen = popup->screen()) {
            const QRect room = screen->availableGeometry();
            if (place.right() > room.right()) {
                place.moveRight(room.right());
            }
            place.moveLeft(std::max(place.left(), room.left()));
        }
        popup->setGeometry(place);
    }

    QComboBox* m_box;
};

} // namespace

void ShowPortDescriptions(QComboBox* box) {
    box->setItemDelegate(new PortListDelegate(box));
    new PopupWidener(box, box->view()->window());
}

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
