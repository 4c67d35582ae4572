#pragma once

#include "port_catalogue.h"

#include <QString>
#include <QStringView>

// Bluetooth serial devices bound with rfcomm (/dev/rfcomm*), described from what the kernel and
// BlueZ keep of them, without opening them: opening one makes a Bluetooth connection. The kernel
// gives each its remote address and channel (/sys/class/tty/rfcommN/address and channel); BlueZ
// keeps each paired device's name in its storage folder (/var/lib/bluetooth, readable by root
// only on most systems: others see the address alone).
namespace bluetooth {

// "98:D3:31:F5:12:34" for "98:d3:31:f5:12:34" (the kernel writes small letters, BlueZ capitals);
// empty when `text` is no Bluetooth address.
QString NormalAddress(QStringView text);

// The name BlueZ keeps for the device at `address` (as NormalAddress gives it) under `storage`,
// one folder an adapter: the alias the user gave it, else the name it reported when paired,
// else the name last seen. Empty when none can be read. Only printable characters are kept.
QString KnownName(const QString& storage, const QString& address);

// The remote address of the rfcomm device `name` ("rfcomm0") from the tty folder `ttys`
// (/sys/class/tty); empty when the kernel gives none.
QString RfcommAddress(const QString& ttys, const QString& name);

// The device /dev/<name> ("rfcomm0") as the catalogue shows it: "Bluetooth serial, HC-05,
// 98:D3:31:F5:12:34, channel 1" for tooltips and "Bluetooth HC-05 (98:D3:31:F5:12:34)" for the
// list; without a known name "Bluetooth 98:D3:31:F5:12:34".
PortDevice DescribeRfcomm(const QString& ttys, const QString& name, const QString& storage);

// The name a history keeps for the rfcomm device `name`: "Bluetooth 98:D3:31:F5:12:34", the
// same whichever rfcomm number the module is bound to; empty when its address is not known.
QString StableName(const QString& ttys, const QString& name);

} // namespace bluetooth
