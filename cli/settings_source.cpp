#include "settings_source.h"

#include "comfunct.h"
#include "console.h"
#include "device_name.h"
#include "history_recorder.h"
#include "port_resolver.h"
#include "shown_text.h"
#include "tune_history.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

bool SettingsSources::StandardInputOnce(const QStringList& operands) {
    if (operands.count(QStringLiteral("-")) > 1) {
        console::say(
            QCoreApplication::translate("qtrvctl", "Standard input (-) can be given once only."));
        return false;
    }
    return true;
}

tunes::PatchResult SettingsSources::read(const QString& operand) {
    if (operand == QLatin1String("-")) {
        QFile in;
        return in.open(stdin, QIODevice::ReadOnly)
                   ? tunes::ReadSettingsFrom(in)
                   : tunes::PatchResult{std::nullopt, in.errorString()};
    }
    if (!history::IsReference(operand)) {
        return tunes::ReadSettingsFile(operand);
    }
    const auto named = device();
    if (!named) {
        //: Why a history reference (@N) cannot be read; said after the reference and a colon.
        return {std::nullopt, QCoreApplication::translate(
                                  "qtrvctl", "no device to look up in the history (give --port)")};
    }
    if (!m_history) {
        m_history = history::Read(tune_history::Path()); // once for every reference
    }
    const history::Resolved resolved = history::Resolve(operand, *named, *m_history);
    if (!resolved.settings) {
        return {std::nullopt, resolved.error};
    }
    return {tunes::SettingsPatch::whole(*resolved.settings), {}};
}

bool SettingsSources::IsAssignment(const QString& operand) {
    return operand.contains(QLatin1Char('=')) &&
           !operand.section(QLatin1Char('='), 0, 0).contains(QLatin1Char('/'));
}

QString SettingsSources::Name(const QString& operand) {
    // A long operand is quoted in part: the reason after it must still show.
    constexpr std::size_t kLongestQuote = 80;
    return operand == QLatin1String("-")
               //: How messages name "-": "standard input: ... nothing was sent."
               ? QCoreApplication::translate("qtrvctl", "standard input")
               : QString::fromStdString(QuoteText(operand.toStdString(), kLongestQuote));
}

std::optional<QString> SettingsSources::device() {
    if (m_device) {
        return m_device;
    }
    const PortCatalogue catalogue = PortCatalogue::discover();
    // The port a session opens: the one given, or the one it opens when none is given.
    const auto number = m_port ? std::nullopt : comfunct::DefaultPort(catalogue);
    if (!m_port && !number) {
        return std::nullopt;
    }
    const QString port = m_port ? *m_port : QString::number(*number);
    if (const PortTarget target = ResolvePort(catalogue, port); target.device) {
        m_device = StableDeviceName(target.device->path);
    }
    return m_device;
}
