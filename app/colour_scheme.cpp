/*
 * Turns what the user asks and what each desktop reports into a light or dark scheme. Each desktop
 * reader parses one raw source (the portal's number, gsettings output, kdeglobals text or a
 * registry value) and answers nothing when that source is silent. ChosenScheme then lets an
 * explicit light or dark choice override the desktop's answer, and falls back to light. Two
 * private helpers strip the quotes gsettings prints and look up one INI key.
 */
#include "colour_scheme.h"

#include "contrast.h"

#include <QStringList>

namespace {

// `gsettings get` prints a string quoted: 'prefer-dark'.
QString unquoted(const QString& printed) {
    QString text = printed.trimmed();
    // Only a pair of quotes around the whole text is removed: 'x' gives x, while a lone ' stays as
    // it is.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('\'')) &&
        text.endsWith(QLatin1Char('\''))) {
        text = text.mid(1, text.size() - 2);
    }
    return text;
}

// The value of `key` in `[section]` of an INI text, or nothing.
std::optional<QString> iniValue(const QString& text, const QString& section, const QString& key) {
    QString current;
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        // Any line starting with '[' begins a new section, so a key matches only while the last
        // header read is exactly [section].
        if (line.startsWith(QLatin1Char('['))) {
            current = line;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // equals > 0 skips lines with no '=' or an empty key. The first '=' splits the line, so
        // a=b=c yields b=c, and the first matching line wins.
        if (current == header && equals > 0 && line.left(equals).trimmed() == key) {
            return line.mid(equals + 1).trimmed();
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<ThemeChoice> ThemeChoiceFromText(const QString& text) {
    if (text == QLatin1String("system")) {
        return ThemeChoice::System;
    }
    if (text == QLatin1String("light")) {
        return ThemeChoice::Light;
    }
    if (text == QLatin1String("dark")) {
        return ThemeChoice::Dark;
    }
    return std::nullopt;
}

// Any value other than 1 is light, including 0 and unknown numbers.
ColourScheme SchemeFromPortal(quint32 value) {
    return value == 1 ? ColourScheme::Dark : ColourScheme::Light;
}

std::optional<ColourScheme> SchemeFromGnome(const QString& colorScheme, const QString& gtkTheme) {
    const QString preference = unquoted(colorScheme);
    if (preference == QLatin1String("prefer-dark")) {
        return ColourScheme::Dark;
    }
    if (preference == QLatin1String("prefer-light")) {
        return ColourScheme::Light;
    }
    const QString theme = unquoted(gtkTheme);
    if (theme.endsWith(QLatin1String("-dark"), Qt::CaseInsensitive)) {
        return ColourScheme::Dark;
    }
    // A theme name that is not dark counts as light. An unrecognised preference with an empty
    // theme yields nothing.
    if (!theme.isEmpty() || preference == QLatin1String("default")) {
        return ColourScheme::Light;
    }
    return std::nullopt;
}

std::optional<ColourScheme> SchemeFromKdeGlobals(const QString& text) {
    const auto name = iniValue(text, QStringLiteral("General"), QStringLiteral("ColorScheme"));
    if (name && name->contains(QLatin1String("Dark"), Qt::CaseInsensitive)) {
        return ColourScheme::Dark;
    }
    const auto background =
        iniValue(text, QStringLiteral("Colors:Window"), QStringLiteral("BackgroundNormal"));
    if (background) {
        const QStringList parts = background->split(QLatin1Char(','));
        // Needs at least three integers in 0..255: "35,38,41" gives {35,38,41}, while "35,38" or
        // "300,0,0" falls through. Parts after the third are ignored.
        bool ok = parts.size() >= 3;
        int rgb[3] = {};
        for (int i = 0; ok && i < 3; ++i) {
            rgb[i] = parts.at(i).trimmed().toInt(&ok);
            ok = ok && rgb[i] >= 0 && rgb[i] <= 255;
        }
        if (ok) {
            return IsDarkColour(rgb[0], rgb[1], rgb[2]) ? ColourScheme::Dark : ColourScheme::Light;
        }
    }
    // A named scheme that is not dark and has no usable background counts as light.
    if (name && !name->isEmpty()) {
        return ColourScheme::Light;
    }
    return std::nullopt;
}

std::optional<ColourScheme> SchemeFromAppsUseLightTheme(const QVariant& value) {
    bool ok = false;
    const int number = value.toInt(&ok);
    // An absent value is invalid, and text that is not a number fails toInt.
    if (!value.isValid() || !ok) {
        return std::nullopt;
    }
    return number == 0 ? ColourScheme::Dark : ColourScheme::Light;
}

ColourScheme ChosenScheme(ThemeChoice choice, std::optional<ColourScheme> desktop) {
    switch (choice) {
    case ThemeChoice::Light:
        return ColourScheme::Light;
    case ThemeChoice::Dark:
        return ColourScheme::Dark;
    case ThemeChoice::System:
        break;
    }
    // With System, the desktop's answer is used, or light when it gave none.
    return desktop.value_or(ColourScheme::Light);
}
