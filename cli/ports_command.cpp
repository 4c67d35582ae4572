// qtrvctl ports: the catalogue as the window numbers it, with what the system says of each
// device, then the serial adapters whose driver failed (Windows). Nothing is opened: opening a
// serial device raises DTR and RTS, which resets boards. On Windows the state is "listed": who
// holds a port shows only when it is opened.
#include "command_line.h"
#include "commands.h"
#include "console.h"
#include "device_check.h"
#include "port_catalogue.h"
#include "shown_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString stateWord(DeviceState state) {
    switch (state) {
    case DeviceState::Available:
        return QStringLiteral("free");
    case DeviceState::Busy:
        return QStringLiteral("busy");
    case DeviceState::PermissionDenied:
        return QStringLiteral("no permission");
    case DeviceState::NotATerminal:
        return QStringLiteral("not a terminal");
    case DeviceState::NoHardware:
        return QStringLiteral("no hardware");
    case DeviceState::Listed:
        return QStringLiteral("listed");
    case DeviceState::Missing:
        break;
    }
    return QStringLiteral("missing");
}

QString shown(const QString& name) {
    return QString::fromStdString(EscapeControls(name.toStdString()));
}

} // namespace

int RunPorts(const QStringList& arguments) {
    QCommandLineParser parser;
    const command_line::Options options;
    parser.addOptions(command_line::CommandOptions(command_line::Command::Ports, options));
    if (const auto status = command_line::Parse(parser, options, arguments, false)) {
        return *status;
    }
    const PortCatalogue catalogue = PortCatalogue::discover();
    QJsonArray ports;
    QByteArray lines;
    for (qsizetype i = 0; i < catalogue.devices().size(); ++i) {
        const PortDevice& device = catalogue.devices()[i];
        const DeviceInspection inspection = InspectDevice(device.path);
        const QString state = stateWord(inspection.state);
        const int number = catalogue.numberOf(i);
        QJsonObject port{{QStringLiteral("port"), number},
                         {QStringLiteral("device"), device.path},
                         {QStringLiteral("description"), device.description},
                         {QStringLiteral("state"), state}};
        QString stateText = state;
        if (inspection.holderPid > 0) {
            port.insert(QStringLiteral("pid"), inspection.holderPid);
            stateText += QStringLiteral(" (pid %1)").arg(inspection.holderPid);
        }
        ports.append(port);
        // A name holding a tab or a line end would split its line or forge another.
        lines += QStringLiteral("%1\t%2\t%3\t%4\n")
                     .arg(number)
                     .arg(shown(device.path), shown(device.description), stateText)
                     .toUtf8();
    }
    // An adapter Windows found but cannot use has no port to open; it is where the user looks.
    for (const AdapterProblem& problem : catalogue.adapterProblems()) {
        const QString device = problem.portNumber > 0
                                   ? QStringLiteral("\\\\.\\COM%1").arg(problem.portNumber)
                                   : QString();
        ports.append(QJsonObject{{QStringLiteral("port"), QJsonValue::Null},
                                 {QStringLiteral("device"), device},
                                 {QStringLiteral("description"), problem.adapter},
                                 {QStringLiteral("state"), QStringLiteral("driver problem")},
                                 {QStringLiteral("problem"), problem.problemCode},
                                 {QStringLiteral("message"), problem.message}});
        lines += QStringLiteral("-\t%1\t%2\tdriver problem: %3\n")
                     .arg(device.isEmpty() ? QStringLiteral("-") : shown(device),
                          shown(problem.adapter), shown(problem.problem))
                     .toUtf8();
    }
    return console::printData(parser.isSet(options.json) ? QJsonDocument(ports).toJson() : lines);
}
