#include "text_fit.h"

#include "status_line.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QtMath>

namespace {

QString nameOf(const QWidget* control) {
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

// One text: what it needs against what it has, across and down (a height of 0 is not asked).
void compare(QList<Fit>& fits, const QWidget* control, const QString& text, QSize needs,
             QSize has) {
    fits.append({nameOf(control), text, needs.width(), has.width(), false});
    if (needs.height() > 0) {
        fits.append({nameOf(control), text, needs.height(), has.height(), true});
    }
}

// A label draws its text in its contents rectangle less its margin and indent. A plain text is
// drawn as the font metrics lay it out; a rich or selectable one through a text document.
void label(QList<Fit>& fits, const QLabel* control) {
    const QString text = control->text();
    if (text.isEmpty()) {
        return;
    }
    const int margin = control->margin();
    QRect room = control->contentsRect().adjusted(margin, margin, -margin, -margin);
    const Qt::Alignment align = control->alignment();
    int indent = control->indent();
    if (indent < 0 && control->frameWidth() > 0) {
        indent = QFontMetrics(control->font()).horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    }
    if (indent > 0) {
        room.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                    align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    }
    Qt::TextFormat format = control->textFormat();
    if (format == Qt::AutoText) {
        format = Qt::mightBeRichText(text) ? Qt::RichText : Qt::PlainText;
    }
    const bool document =
        format != Qt::PlainText || (control->textInteractionFlags() &
                                    (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
    QSize needs;
    if (document) {
        QTextDocument lines;
        lines.setDefaultFont(control->font());
        lines.setDocumentMargin(0);
        QTextOption option = lines.defaultTextOption();
        option.setWrapMode(control->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        lines.setDefaultTextOption(option);
        if (format == Qt::RichText) {
            lines.setHtml(text);
        } else if (format == Qt::MarkdownText) {
            lines.setMarkdown(text);
        } else {
            lines.setPlainText(text);
        }
        lines.setTextWidth(control->wordWrap() ? room.width() : -1);
        needs = QSize(qCeil(lines.idealWidth()), qCeil(lines.size().height()));
    } else {
        int flags = int(align) | (control->wordWrap() ? Qt::TextWordWrap : 0);
        if (control->buddy()) {
            flags |= Qt::TextShowMnemonic;
        }
        // A word longer than the width sticks out of it: the bounds are then wider.
        needs = QFontMetrics(control->font())
                    .boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX), flags, text)
                    .size();
    }
    compare(fits, control, text, needs, room.size());
}

// A push button: text (its mnemonic's & unseen) and icon within the style's frame and margins;
// the text's height within the style's contents rectangle. A check box or radio button: its
// indicator, spacing and text, as the style lays them out.
void button(QList<Fit>& fits, const QAbstractButton* control) {
    const QString text = control->text();
    if (text.isEmpty()) {
        return;
    }
    QStyle* style = control->style();
    QStyleOptionButton option;
    option.initFrom(control);
    option.text = text;
    option.icon = control->icon();
    option.iconSize = control->iconSize();
    const QFontMetrics metrics(control->font());
    QSize contents =
        style->itemTextRect(metrics, QRect(), Qt::TextShowMnemonic, false, text).size();
    if (!control->icon().isNull()) {
        contents.rwidth() += control->iconSize().width() + 4;
        contents.setHeight(qMax(contents.height(), control->iconSize().height()));
    }
    if (const auto* push = qobject_cast<const QPushButton*>(control)) {
        using Feature = QStyleOptionButton::ButtonFeature;
        option.features = (push->autoDefault() ? Feature::AutoDefaultButton : Feature::None) |
                          (push->isDefault() ? Feature::DefaultButton : Feature::None) |
                          (push->isFlat() ? Feature::Flat : Feature::None);
        // The margins are asked of a button without text: Fusion makes any button with a text
        // at least 80 px wide, which is a liking, not a need.
        QStyleOptionButton bare = option;
        bare.text.clear();
        bare.icon = QIcon();
        const QSize margins = style->sizeFromContents(QStyle::CT_PushButton, &bare, {}, push);
        const QRect inside = style->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        compare(fits, control, text, {contents.width() + margins.width(), contents.height()},
                {control->width(), inside.height()});
    } else if (qobject_cast<const QCheckBox*>(control) ||
               qobject_cast<const QRadioButton*>(control)) {
        const QStyle::ContentsType type = qobject_cast<const QRadioButton*>(control)
                                              ? QStyle::CT_RadioButton
                                              : QStyle::CT_CheckBox;
        const QSize needs = style->sizeFromContents(type, &option, contents, control);
        compare(fits, control, text, {needs.width(), contents.height()}, control->size());
    } else {
        compare(fits, control, text, {control->sizeHint().width(), 0}, control->size());
    }
}

// A group box's title in the style's frame (none of the window's is checkable).
void groupBox(QList<Fit>& fits, const QGroupBox* control) {
    const QString title = control->title();
    if (title.isEmpty()) {
        return;
    }
    QStyle* style = control->style();
    QStyleOptionGroupBox option;
    option.initFrom(control);
    option.text = title;
    option.lineWidth = 1;
    option.textAlignment = control->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QFontMetrics metrics(control->font());
    const int width = metrics.size(Qt::TextShowMnemonic, title + QLatin1Char(' ')).width();
    const QSize needs =
        style->sizeFromContents(QStyle::CT_GroupBox, &option, {width, metrics.height()}, control);
    compare(fits, control, title, {needs.width(), 0}, control->size());
}

// A combo box that takes no typing draws its current text (no icon: the window's show none) in
// its edit field, a pixel in from either side. (One that takes typing: see its text box.)
void comboBox(QList<Fit>& fits, const QComboBox* control) {
    const QString text = control->currentText();
    if (text.isEmpty() || control->isEditable()) {
        return;
    }
    QStyleOptionComboBox option;
    option.initFrom(control);
    option.frame = control->hasFrame();
    option.currentText = text;
    option.subControls = QStyle::SC_All;
    const QRect field = control->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, control);
    const int width = QFontMetrics(control->font()).horizontalAdvance(text) + 2;
    compare(fits, control, text, {width, 0}, field.size());
}

// A text box's text, or its placeholder, within its contents and text margins, less the 2 px
// Qt keeps either side. Only the width: a box scrolls its text, it never wraps it.
void textBox(QList<Fit>& fits, const QLineEdit* control) {
    const QString text =
        control->text().isEmpty() ? control->placeholderText() : control->displayText();
    if (text.isEmpty()) {
        return;
    }
    QStyleOptionFrame option;
    option.initFrom(control);
    option.rect = control->contentsRect();
    option.lineWidth =
        control->hasFrame()
            ? control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, control)
            : 0;
    option.state |= QStyle::State_Sunken;
    const QRect line = control->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, control)
                           .marginsRemoved(control->textMargins());
    compare(fits, control, text, {QFontMetrics(control->font()).horizontalAdvance(text), 0},
            {line.width() - 4, 0});
}

// A list's column headers, each within its section.
void header(QList<Fit>& fits, const QHeaderView* control) {
    if (control->orientation() != Qt::Horizontal || !control->model()) {
        return;
    }
    for (int section = 0; section < control->count(); ++section) {
        const QString text =
            control->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        if (!control->isSectionHidden(section) && !text.isEmpty()) {
            compare(fits, control, text, {control->sectionSizeHint(section), 0},
                    {control->sectionSize(section), 0});
        }
    }
}

} // namespace

QString Fit::said() const {
    return QStringLiteral("%1 \"%2\" needs %3 px%4, has %5 px")
        .arg(control, text)
        .arg(needs)
        .arg(high ? QStringLiteral(" high") : QString())
        .arg(has);
}

QList<Fit> TextsIn(const QWidget* root) {
    QList<const QWidget*> controls{root};
    for (const QWidget* child : root->findChildren<QWidget*>()) {
        // Dialogs and menus the window owns are windows of their own, checked on their own.
        if (child->window() == root->window() && child->isVisibleTo(root)) {
            controls.append(child);
        }
    }
    QList<Fit> fits;
    for (const QWidget* control : controls) {
        if (const auto* l = qobject_cast<const QLabel*>(control)) {
            label(fits, l);
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(control)) {
            button(fits, b);
        } else if (const auto* g = qobject_cast<const QGroupBox*>(control)) {
            groupBox(fits, g);
        } else if (const auto* c = qobject_cast<const QComboBox*>(control)) {
            comboBox(fits, c);
        } else if (const auto* e = qobject_cast<const QLineEdit*>(control)) {
            textBox(fits, e);
        } else if (const auto* h = qobject_cast<const QHeaderView*>(control)) {
            header(fits, h);
        }
    }
    return fits;
}

QList<Fit> MisfitsIn(const QWidget* root) {
    QList<Fit> misfits = TextsIn(root);
    misfits.removeIf([](const Fit& fit) { return fit.fits(); });
    return misfits;
}

Fit MenuFit(const QMenu* menu, int room) {
    const QFontMetrics metrics(menu->font());
    QString widest;
    for (const QAction* action : menu->actions()) {
        if (metrics.horizontalAdvance(action->text()) > metrics.horizontalAdvance(widest)) {
            widest = action->text();
        }
    }
    return {nameOf(menu), widest, menu->sizeHint().width(), room, false};
}

std::optional<Fit> StatusMisfit(const StatusLine* line) {
    if (line->text() == line->message()) {
        return std::nullopt;
    }
    const QRect room = line->contentsRect();
    const int needs = QFontMetrics(line->font())
                          .boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX),
                                        Qt::TextWordWrap, line->message())
                          .height();
    return Fit{nameOf(line), line->message(), needs, room.height(), true};
}

QChar Unwritten(const QString& text) {
    const std::pair<QChar::Script, QFontDatabase::WritingSystem> systems[] = {
        {QChar::Script_Latin, QFontDatabase::Latin},
        {QChar::Script_Cyrillic, QFontDatabase::Cyrillic},
        {QChar::Script_Han, QFontDatabase::SimplifiedChinese}};
    for (const QChar c : text) {
        for (const auto& [script, system] : systems) {
            if (c.script() == script && QFontDatabase::families(system).isEmpty()) {
                return c;
            }
        }
    }
    return {};
}
