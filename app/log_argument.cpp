/*
 * Scans every argument after the program's own for the log option in either spelling and keeps the
 * last path given. A missing or empty file name stops the scan with a message. The log is opened
 * only once the scan is over.
 */
#include "log_argument.h"

#include "wire_log.h"

QString OpenRequestedWireLog(const QStringList& arguments, WireLog& log) {
    const QString option = QStringLiteral("--log");
    QString path;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == option) {
            if (i + 1 == arguments.size() || arguments[i + 1].isEmpty()) {
                return QStringLiteral("--log needs the name of a file");
            }
            // The name is taken here, so a file literally called "--log" becomes the path rather
            // than a second option.
            path = arguments[++i];
        } else if (arguments[i].startsWith(option + QLatin1Char('='))) {
            path = arguments[i].mid(option.size() + 1);
            if (path.isEmpty()) {
                return QStringLiteral("--log needs the name of a file");
            }
        }
    }
    QString error;
    if (!path.isEmpty() && !log.open(path, &error)) {
        return QStringLiteral("cannot open the wire log %1: %2").arg(path, error);
    }
    return {};
}
