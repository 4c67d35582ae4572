#pragma once

#include "port_catalogue.h"

#include <QString>

#include <optional>

// What a port the user names means: the port box's text or qtrvctl's --port, a port number,
// COMn or a device path. Every program asks this one question here.
struct PortTarget {
    bool valid = false;               // the text is a number, COMn or a path
    std::optional<int> number;        // the port number; none for a typed path
    std::optional<PortDevice> device; // what is opened; none when the number means no device
    QString name; // how messages name it: "3" for "3" or "COM3", a path as typed
};

PortTarget ResolvePort(const PortCatalogue& catalogue, const QString& typed);

// A device the user gave by its path, as the catalogue would list it.
PortDevice TypedPathDevice(const QString& path);
