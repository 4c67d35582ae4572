#include "log_argument.h"
#include "qtrv.h"
#include "wire_log.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qtrv"));
    QApplication::setDesktopFileName(QStringLiteral("example.qtrv.TuningUtility"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/example.qtrv.TuningUtility.png")));
    WireLog wireLog; // outlives the window, which logs the close of its port
    if (const QString error = OpenRequestedWireLog(QApplication::arguments(), wireLog);
        !error.isEmpty()) {
        std::fprintf(stderr, "qtrv: %s\n", qPrintable(error));
        return 2;
    }
    QTRV window(PortCatalogue::discover());
    if (wireLog.isWriting()) {
        window.useWireLog(&wireLog);
    }
    window.show();
    return QApplication::exec();
}
