#include "status_line.h"

#include <QEvent>
#include <QFontMetrics>

namespace {

const QChar kEllipsis(0x2026);
// A name shortened to fewer characters than this, ellipsis aside, no longer tells it apart.
constexpr qsizetype kShortestName = 6;

} // namespace

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {}

void StatusLine::setText(const QString& message) {
    m_whole = message;
    m_before.clear();
    m_name.clear();
    m_after.clear();
    m_withoutName.clear();
    fit();
}

void StatusLine::setText(const QString& sentence, const QString& name, const QString& withoutName) {
    // The sentence is cut at its place for the name, so that the name alone can give way.
    const qsizetype at = sentence.indexOf(QLatin1String("%1"));
    m_before = at < 0 ? sentence : sentence.left(at);
    m_name = at < 0 ? QString() : name;
    m_after = at < 0 ? QString() : sentence.mid(at + 2);
    m_whole = m_before + m_name + m_after;
    m_withoutName = withoutName;
    fit();
}

void StatusLine::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fit();
    }
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

bool StatusLine::fits(const QString& text) const {
    const QRect lines(0, 0, contentsRect().width(), QWIDGETSIZE_MAX);
    return fontMetrics().boundingRect(lines, Qt::TextWordWrap, text).height() <=
           contentsRect().height();
}

void StatusLine::fit() {
    const QString& whole = m_whole;
    QString shown = whole;
    // The name gives way in its middle, as far as it must.
    const QFontMetrics metrics = fontMetrics();
    for (int width = metrics.horizontalAdvance(m_name); !fits(shown) && width > 0; width -= 8) {
        const QString name = metrics.elidedText(m_name, Qt::ElideMiddle, width);
        if (name.size() <= kShortestName) {
            break;
        }
        shown = m_before + name + m_after;
    }
    if (!fits(shown) && !m_withoutName.isEmpty()) {
        shown = m_withoutName;
    }
    if (!fits(shown)) {
        // Then the end: the longest start that fits with an ellipsis after it.
        const QString start = shown;
        qsizetype low = 0;
        qsizetype high = start.size();
        while (low < high) {
            const qsizetype middle = (low + high + 1) / 2;
            if (fits(start.left(middle).trimmed() + kEllipsis)) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        shown = start.left(low).trimmed() + kEllipsis;
    }
    if (!m_shortened) {
        m_description = accessibleDescription(); // as the window gave it
    }
    m_shortened = shown != whole;
    QLabel::setText(shown);
    setToolTip(m_shortened ? whole : QString());
    setAccessibleDescription(m_shortened ? whole : m_description);
}
