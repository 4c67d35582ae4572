#pragma once

#include <QString>

#include <optional>

// Line settings as the link takes them: "baud,parity,data bits,stop bits", as in "57600,N,8,1".
struct LineSettings {
    enum class StopBits { One, OneAndHalf, Two };

    qint32 baud = 9600;
    char parity = 'N'; // N, E, O, M or S
    int dataBits = 8;  // 5 to 8
    StopBits stopBits = StopBits::One;

    // The settings in their written form, parity upper case: "57600,N,8,1".
    QString text() const;
};

// The settings `text` names, or nothing when it is not understood.
std::optional<LineSettings> ParseLineSettings(const QString& text);
