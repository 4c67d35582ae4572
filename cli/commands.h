#pragma once

#include <QStringList>

// The commands of qtrvctl. Each takes the program name and the command's own arguments, and
// returns the exit status (exit_status.h).
int RunPorts(const QStringList& arguments);
int RunRead(const QStringList& arguments);
int RunWrite(const QStringList& arguments);
int RunHistory(const QStringList& arguments);
// Exits 0 when the two tunes are equal, 1 when they differ, 2 on bad input.
int RunDiff(const QStringList& arguments);
