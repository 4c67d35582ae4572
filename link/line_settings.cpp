#include "line_settings.h"

#include <QStringList>

QString LineSettings::text() const {
    const char* stop = stopBits == StopBits::One ? "1" : stopBits == StopBits::Two ? "2" : "1.5";
    return QStringLiteral("%1,%2,%3,%4")
        .arg(baud)
        .arg(QLatin1Char(parity))
        .arg(dataBits)
        .arg(QLatin1String(stop));
}

std::optional<LineSettings> ParseLineSettings(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4) {
        return std::nullopt;
    }
    LineSettings settings;
    bool baudOk = false;
    settings.baud = parts[0].trimmed().toInt(&baudOk);
    const QString parity = parts[1].trimmed().toUpper();
    bool bitsOk = false;
    settings.dataBits = parts[2].trimmed().toInt(&bitsOk);
    const QString stop = parts[3].trimmed();
    if (!baudOk || settings.baud <= 0 || parity.size() != 1 ||
        !QStringLiteral("NEOMS").contains(parity) || !bitsOk || settings.dataBits < 5 ||
        settings.dataBits > 8) {
        return std::nullopt;
    }
    settings.parity = parity.at(0).toLatin1();
    if (stop == QLatin1String("1")) {
        settings.stopBits = LineSettings::StopBits::One;
    } else if (stop == QLatin1String("1.5")) {
        settings.stopBits = LineSettings::StopBits::OneAndHalf;
    } else if (stop == QLatin1String("2")) {
        settings.stopBits = LineSettings::StopBits::Two;
    } else {
        return std::nullopt;
    }
    return settings;
}
