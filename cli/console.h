#pragma once

#include "exit_status.h"

#include <QByteArray>
#include <QString>

// Standard output carries only data; messages go to standard error.
namespace console {

// Writes `data` to standard output as it is, and flushes it. kDone when all of it reached the
// output; else, after saying why ("Could not write the output: No space left on device"),
// kOutputLost.
ExitStatus printData(const QByteArray& data);
// Writes "qtrvctl: MESSAGE" and a line end to standard error.
void say(const QString& message);

} // namespace console
