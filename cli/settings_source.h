#pragma once

#include "history_file.h"
#include "settings_file.h"

#include <QString>
#include <QStringList>

#include <optional>

// Where qtrvctl takes settings from: a settings file, "-" for standard input, or a history
// reference (@N, @before-last-save) of the port's device.
class SettingsSources {
  public:
    // `port`: the --port text; without it, the port qtrvctl would open.
    explicit SettingsSources(std::optional<QString> port) : m_port(std::move(port)) {}

    // Reads `operand` (standard input can be read once); an error names no source (see Name).
    tunes::PatchResult read(const QString& operand);
    // Whether write takes `operand` as KEY=VALUE: it holds a "=" and no "/" before it (no key holds
    // a "/": "./a=b.json" names a file).
    static bool IsAssignment(const QString& operand);
    // How messages name an operand: "standard input" for "-", else as given.
    static QString Name(const QString& operand);
    // False, having said so, when standard input is named more than once.
    static bool StandardInputOnce(const QStringList& operands);

  private:
    // The stable name of the port's device, looked up once.
    std::optional<QString> device();

    std::optional<QString> m_port;
    std::optional<QString> m_device;
    std::optional<history::Contents> m_history;
};
