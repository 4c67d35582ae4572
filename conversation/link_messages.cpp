#include "link_messages.h"

#include "shown_text.h"

namespace link_messages {

QString LinkLost() {
    return QStringLiteral("Link to QTRV lost. Check the cable and power");
}

QString Unreadable() {
    return QStringLiteral("Could not read QTRV's answer");
}

QString SaveNotSent() {
    return QStringLiteral("Save did not go out");
}

QString SaveSent() {
    return QStringLiteral("Save was successful!");
}

QString WireLogStopped(const QString& reason) {
    return QStringLiteral("Wire log stopped: %1.").arg(reason);
}

QString CannotOpen(const SerialLink::OpenResult& result, bool withHolder) {
    const QString holder = withHolder && result.holderPid > 0
                               ? QStringLiteral(" (pid %1)").arg(result.holderPid)
                               : QString();
    return QStringLiteral("Cannot open port %1: ") + result.reason + holder + QLatin1Char('.');
}

QString NotAPort(const QString& typed) {
    return QStringLiteral("Cannot open port \"%1\": type a port number, COMn or a device path.")
        .arg(QString::fromStdString(QuoteText(typed.toStdString())));
}

} // namespace link_messages
