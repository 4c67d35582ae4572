#pragma once

#include "port_catalogue.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace comfunct {

// The port numbers start-up probes and the port box lists: 1 to kHighestPort.
inline constexpr qint16 kHighestPort = 16;

// True when serial port `portNumber` maps to a device that could be opened now, as far as the
// system tells without opening it (on Windows: Windows lists the port). Opens nothing.
bool ComPortExists(const PortCatalogue& catalogue, qint16 portNumber);

// The ports 1 to kHighestPort that can be opened now, in ascending order, as the port box lists
// them. The port whose device is `openDevice` (the one this program holds open, which the probe
// would call busy) is listed too.
QList<qint16> ListedPorts(const PortCatalogue& catalogue, const QString& openDevice = {});

// The port chosen when the user names none: the window's start-up preselection and qtrvctl's
// default. The lowest of `listed`; nothing when the list is empty.
std::optional<qint16> DefaultPort(const QList<qint16>& listed);
// The same found in the catalogue, probing no port past it (qtrvctl needs no list).
std::optional<qint16> DefaultPort(const PortCatalogue& catalogue);

} // namespace comfunct
