#include "after_show.h"
#include "qtrv.h"
#include "startup_warmup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    StartupWarmup warmup; // fontconfig loads while the application connects to the display
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qtrv"));
    QApplication::setDesktopFileName(QStringLiteral("example.qtrv.TuningUtility"));
    warmup.finish();
    QTRV window(PortCatalogue::discover());
    window.show();
    FinishAfterShow(window); // the icon and the watch on the serial devices
    return QApplication::exec();
}
