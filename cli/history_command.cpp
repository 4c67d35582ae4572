// qtrvctl history: the tune history, newest first, one entry a line or as a JSON array.
#include "command_line.h"
#include "commands.h"
#include "console.h"
#include "device_name.h"
#include "history_recorder.h"
#include "messages.h"
#include "port_resolver.h"
#include "said.h"
#include "settings_file.h"
#include "tune_history.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The device --device names: as the history names it, or a port as --port takes it.
QString deviceNamed(const QString& text, const QList<history::Entry>& entries) {
    for (const history::Entry& entry : entries) {
        if (entry.device == text) {
            return text;
        }
    }
    const PortTarget target = ResolvePort(PortCatalogue::discover(), text);
    return target.device ? StableDeviceName(target.device->path) : text;
}

QString settingsText(const TuningParameters& settings) {
    QStringList parts;
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        parts << tunes::SettingsKeys().at(i) + QLatin1Char('=') + tunes::SettingText(settings, i);
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

int RunHistory(const QStringList& arguments) {
    QCommandLineParser parser;
    const command_line::Options options;
    parser.addOptions(command_line::CommandOptions(command_line::Command::History, options));
    if (const auto status = command_line::Parse(parser, options, arguments, false)) {
        return *status;
    }
    const std::optional<qsizetype> count = command_line::Count(parser, options);
    if (!count) {
        return kBadInput;
    }
    const qsizetype limit = *count;
    const history::Contents contents = history::Read(tune_history::Path());
    if (!contents.error.isEmpty()) {
        //: %1 the history file, %2 why.
        console::say(QCoreApplication::translate("qtrvctl", "The history %1 cannot be read: %2.")
                         .arg(tune_history::Path(), contents.error));
        return kBadInput;
    }
    if (contents.skipped > 0) {
        console::say(SaidCount(texts::kLinesSkipped, static_cast<int>(contents.skipped)));
    }
    const std::optional<QString> device =
        parser.isSet(options.device)
            ? std::optional(deviceNamed(parser.value(options.device), contents.entries))
            : std::nullopt;
    // Newest first, each with its reference: @1 is a device's newest entry.
    QHash<QString, int> rank;
    QJsonArray array;
    QByteArray lines;
    qsizetype shown = 0;
    for (auto it = contents.entries.crbegin(); it != contents.entries.crend(); ++it) {
        const int reference = ++rank[it->device];
        if (limit > 0 && shown >= limit) {
            break;
        }
        if (device && it->device != *device) {
            continue;
        }
        ++shown;
        if (parser.isSet(options.json)) {
            array.append(history::EntryObject(*it));
            continue;
        }
        //: A line of qtrvctl history: @%1 the reference, %2 the time, %3 the device, %4 the port
        //: number, %5 read, saved or read back, %6 the program, %7 the settings. Keep the two
        //: spaces between the columns.
        QString line = QCoreApplication::translate("qtrvctl", "@%1  %2  %3  port %4  %5 (%6)  %7")
                           .arg(QString::number(reference), history::TimeText(it->time), it->device,
                                QString::number(it->port), history::KindText(it->kind), it->program,
                                settingsText(it->settings));
        lines += line.toUtf8() + '\n';
    }
    return console::printData(parser.isSet(options.json) ? QJsonDocument(array).toJson() : lines);
}
