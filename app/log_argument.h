#pragma once

#include <QString>
#include <QStringList>

class WireLog;

// Opens the wire log asked for by "--log FILE" or "--log=FILE" among the program's `arguments`
// (the first is the program itself; other arguments are left alone). Returns an empty text when
// no log was asked for or it is open, else what went wrong, for the user.
QString OpenRequestedWireLog(const QStringList& arguments, WireLog& log);
