#include "scheme_palette.h"

#include "contrast.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace {

// Styles that draw controls as the system does, whatever the palette says.
const char* const kNativeStyles[] = {"windowsvista", "macos"};

double luminance(const QColor& colour) {
    return RelativeLuminance(colour.red(), colour.green(), colour.blue());
}

double contrast(const QColor& one, const QColor& other) {
    return ContrastRatio(luminance(one), luminance(other));
}

bool isDark(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    return IsDarkColour(window.red(), window.green(), window.blue());
}

bool paintsWithPalette(const QStyle* style) {
    for (const char* name : kNativeStyles) {
        if (style->name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            return false;
        }
    }
    return true;
}

} // namespace

QPalette DarkPalette() {
    const QColor window(0x35, 0x35, 0x35);
    const QColor text(0xf0, 0xf0, 0xf0);
    const QColor base(0x26, 0x26, 0x26);
    const QColor button(0x3c, 0x3c, 0x3c);
    const QColor disabledText(0x9a, 0x9a, 0x9a);
    QPalette palette(text, button, QColor(0x50, 0x50, 0x50), QColor(0x1e, 0x1e, 0x1e),
                     QColor(0x2c, 0x2c, 0x2c), text, QColor(0xff, 0xff, 0xff), base, window);
    palette.setColor(QPalette::Midlight, QColor(0x46, 0x46, 0x46));
    palette.setColor(QPalette::Shadow, QColor(0x14, 0x14, 0x14));
    palette.setColor(QPalette::AlternateBase, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0xa8, 0xa8, 0xa8));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x5d, 0x9c));
    palette.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
    palette.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    palette.setColor(QPalette::LinkVisited, QColor(0xc5, 0x8a, 0xf9));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText,
          QPalette::PlaceholderText}) {
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x44, 0x44, 0x44));
    // A box that takes nothing looks like the window around it, as in Fusion's light palette.
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    return palette;
}

QPalette LightPalette(const QPalette& start, const QPalette& fusion) {
    QPalette palette = isDark(start) ? fusion : start;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        QColor highlight = palette.color(group, QPalette::Highlight);
        for (int step = 0; step < 40 && contrast(text, highlight) < 4.5; ++step) {
            highlight = highlight.darker(105);
        }
        palette.setColor(group, QPalette::Highlight, highlight);
    }
    return palette;
}

SchemeLook::SchemeLook() : m_startStyle(QApplication::style()->name()) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette start = QApplication::palette();
    m_light = LightPalette(start, fusion ? fusion->standardPalette() : start);
}

bool SchemeLook::show(ColourScheme scheme) {
    if (scheme == ColourScheme::Dark) {
        if (!paintsWithPalette(QApplication::style())) {
            // Fusion, else Qt's classic Windows style, which is built wherever the native one
            // is (Qt for Windows here is built without Fusion) and paints with the palette too.
            if (!QApplication::setStyle(QStringLiteral("Fusion")) &&
                !QApplication::setStyle(QStringLiteral("Windows"))) {
                return false;
            }
            m_styleChanged = true;
        }
        QApplication::setPalette(DarkPalette());
    } else {
        if (m_styleChanged) {
            QApplication::setStyle(m_startStyle);
            m_styleChanged = false;
        }
        // Left alone when it is the system's own: set, it would no longer follow the system.
        if (QApplication::palette() != m_light) {
            QApplication::setPalette(m_light);
        }
    }
    m_shown = scheme;
    return true;
}
