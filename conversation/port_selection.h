#pragma once

#include "serial_link.h"

#include <QString>

// What the user typed as a port, taken for the next open of a link.
struct PortSelection {
    bool ok = false;
    QString name;    // how messages name the port: "3" for "3" or "COM3", a path as typed
    QString message; // when not ok, the whole message for the user
};

// Points `link` at the port typed in `typed`: a port number, COMn or a device path. Text that is
// none of these is refused with a message that quotes it and says what is accepted.
PortSelection SelectPort(SerialLink& link, const QString& typed);
