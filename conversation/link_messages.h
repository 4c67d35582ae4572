#pragma once

#include "serial_link.h"

#include <QString>

// What the window and qtrvctl both say about the link, worded once. Each program adds its own
// ending where it says more (the window: "then Connect."; qtrvctl: the port's name).
namespace link_messages {

// "Link to QTRV lost. Check the cable and power"
QString LinkLost();
// "Could not read QTRV's answer"
QString Unreadable();
// "Save did not go out"
QString SaveNotSent();
// "Save was successful!"
QString SaveSent();
// "Wire log stopped: <reason>."
QString WireLogStopped(const QString& reason);
// "Cannot open port %1: <reason>." with %1 left for the port's name, and the holder's process id
// after the reason when `withHolder` and a lock file names it.
QString CannotOpen(const SerialLink::OpenResult& result, bool withHolder);
// "Cannot open port "<typed>": type a port number, COMn or a device path."
QString NotAPort(const QString& typed);

} // namespace link_messages
