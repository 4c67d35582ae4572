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

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A device's state as the JSON output names it, in English whatever the language; the list
// for people says it in the user's (stateText).
const char* stateWord(DeviceState state) {
    switch (state) {
    case DeviceState::Available:
        //: A serial port\'s state in qtrvctl ports.
        return QT_TRANSLATE_NOOP("qtrvctl", "free");
    case DeviceState::Busy:
        //: A serial port\'s state in qtrvctl ports.
        return QT_TRANSLATE_NOOP("qtrvctl", "busy");
    case DeviceState::PermissionDenied:
        //: A serial port\'s state in qtrvctl ports.
        return QT_TRANSLATE_NOOP("qtrvctl", "no permission");
    case DeviceState::NotATerminal:
        //: A serial port\'s state in qtrvctl ports.
        return QT_TRANSLATE_NOOP("qtrvctl", "not a terminal");
    case DeviceState::NoHardware:
        //: A serial port\'s state in qtrvctl ports.
        return QT_TRANSLATE_NOOP("qtrvctl", "no hardware");
    case DeviceState::Listed:
        //: A serial port\'s state in qtrvctl ports.
        return QT_TRANSLATE_NOOP("qtrvctl", "listed");
    case DeviceState::Missing:
        break;
    }
    //: A serial port\'s state in qtrvctl ports.
    return QT_TRANSLATE_NOOP("qtrvctl", "missing");
}

// The state in the list for people, with the process id of the program holding the device.
QString stateText(const DeviceInspection& inspection) {
    const QString state = QCoreApplication::translate("qtrvctl", stateWord(inspection.state));
    //: In qtrvctl ports: %1 the state ("busy"), %2 the process id of the program holding it.
    return inspection.holderPid > 0 ? QCoreApplication::translate("qtrvctl", "%1 (pid %2)")
                                          .arg(state, QString::number(inspection.holderPid))
                                    : state;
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
        const QString state = QString::fromLatin1(stateWord(inspection.state));
        const int number = catalogue.numberOf(i);
        QJsonObject port{{QStringLiteral("port"), number},
                         {QStringLiteral("device"), device.path},
                         {QStringLiteral("description"), device.description},
                         {QStringLiteral("state"), state}};
        if (inspection.holderPid > 0) {
            port.insert(QStringLiteral("pid"), inspection.holderPid);
        }
        ports.append(port);
        // A name holding a tab or a line end would split its line or forge another.
        lines += QStringLiteral("%1\t%2\t%3\t%4\n")
                     .arg(number)
                     .arg(shown(device.path), shown(device.description), stateText(inspection))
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
        //: In qtrvctl ports, the state of an adapter whose driver failed: %1 what Windows says.
        const QString state = QCoreApplication::translate("qtrvctl", "driver problem: %1")
                                  .arg(shown(problem.problem));
        lines += QStringLiteral("-\t%1\t%2\t%3\n")
                     .arg(device.isEmpty() ? QStringLiteral("-") : shown(device),
                          shown(problem.adapter), state)
                     .toUtf8();
    }
    return console::printData(parser.isSet(options.json) ? QJsonDocument(ports).toJson() : lines);
}
