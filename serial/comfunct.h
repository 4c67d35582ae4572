#pragma once

#include "port_catalogue.h"

#include <QtGlobal>

namespace comfunct {

// The port numbers start-up probes and the port box lists: 1 to kHighestPort.
inline constexpr qint16 kHighestPort = 16;

// True when serial port `portNumber` maps to a device that could be opened now. Opens nothing
// that would disturb the device, and leaves nothing open.
bool ComPortExists(const PortCatalogue& catalogue, qint16 portNumber);

} // namespace comfunct
