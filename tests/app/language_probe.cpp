// Not a test of its own: takes a language as qtrv does at start-up and prints which one is in
// use, and "found" or "missing" for the one asked for (none asked: the user's languages).
#include "language.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool found = true;
    const QString used = language::Use(arguments.value(1), &found);
    std::printf("%s %s\n", qPrintable(used), found ? "found" : "missing");
    return 0;
}
