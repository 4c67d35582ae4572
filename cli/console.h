#pragma once

#include <QByteArray>
#include <QString>

// Standard output carries only data; messages go to standard error.
namespace console {

// Writes `data` to standard output as it is.
void printData(const QByteArray& data);
// Writes "qtrvctl: MESSAGE" and a line end to standard error.
void say(const QString& message);

} // namespace console
