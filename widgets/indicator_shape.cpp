#include "indicator_shape.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPainter>

namespace {

// What assistive technology sees of the shape: a status bar whose name carries the state. (The
// indicator role reaches AT-SPI as "unknown", which screen readers pass over.)
class IndicatorAccessible : public QAccessibleWidget {
  public:
    explicit IndicatorAccessible(IndicatorShape* shape)
        : QAccessibleWidget(shape, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name) {
            return own;
        }
        const QString words = static_cast<const IndicatorShape*>(widget())->stateWords();
        if (words.isEmpty()) {
            return own;
        }
        //: The link light's name for screen readers: %1 its name ("Link state"), %2 the state
        //: ("connected").
        return own.isEmpty()
                   ? words
                   : QCoreApplication::translate("IndicatorShape", "%1: %2").arg(own, words);
    }
};

QAccessibleInterface* indicatorInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("IndicatorShape") && object && object->isWidgetType()) {
        return new IndicatorAccessible(static_cast<IndicatorShape*>(object));
    }
    return nullptr;
}

} // namespace

IndicatorShape::IndicatorShape(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(indicatorInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void IndicatorShape::setFillColor(quint32 bgr) {
    const QString before = stateWords();
    m_fillColor = bgr;
    update();
    if (stateWords() != before) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void IndicatorShape::setColorWords(const QHash<quint32, QString>& words) {
    m_words = words;
}

void IndicatorShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor fill(m_fillColor & 0xFF, (m_fillColor >> 8) & 0xFF, (m_fillColor >> 16) & 0xFF);
    painter.fillRect(rect(), fill);
    // The outline is four strips one pixel wide along the edges, filled rather than stroked: a
    // pen's line is centred on its path, which at a scale of 1.5 or 2 leaves the right and
    // bottom lines inside the edge or the left one outside the shape's pixels.
    const qreal width = this->width();
    const qreal height = this->height();
    for (const QRectF& strip : {QRectF(0, 0, width, 1), QRectF(0, height - 1, width, 1),
                                QRectF(0, 0, 1, height), QRectF(width - 1, 0, 1, height)}) {
        painter.fillRect(strip, Qt::black);
    }
}
