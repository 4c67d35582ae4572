#include "status_text.h"

#include <QFontMetrics>
#include <QLabel>

QString FittedStatus(const QLabel* status, const QString& before, const QString& name,
                     const QString& after) {
    const QFontMetrics metrics = status->fontMetrics();
    auto fits = [&](const QString& text) {
        const QRect lines(0, 0, status->width(), QWIDGETSIZE_MAX);
        // A word wider than a line would be broken inside; it does not fit.
        const QRect needed = metrics.boundingRect(lines, Qt::TextWordWrap, text);
        return needed.height() <= status->height() && needed.width() <= status->width();
    };
    QString text = before + name + after;
    // The name keeps enough of its ends to be recognised: "track.json" stays whole.
    const int shortest = metrics.averageCharWidth() * 12;
    for (int width = metrics.horizontalAdvance(name) - 8; !fits(text) && width >= shortest;
         width -= 8) {
        text = before + metrics.elidedText(name, Qt::ElideMiddle, width) + after;
    }
    QString words = text;
    while (!fits(text) && words.contains(QLatin1Char(' '))) {
        words.truncate(words.lastIndexOf(QLatin1Char(' ')));
        while (!words.isEmpty() && QStringLiteral(",:;(").contains(words.back())) {
            words.chop(1);
        }
        text = words + QChar(0x2026);
    }
    return text;
}
