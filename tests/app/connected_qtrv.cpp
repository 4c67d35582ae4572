// qtrv as app/main.cpp makes it, with Connect clicked at once on the device given as the one
// argument: the program a test ends with a signal while its link is open.
#include "qtrv.h"
#include "stop_signals.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const StopSignals stopSignals;
    if (argc != 2) {
        return 2;
    }
    const QString device = QString::fromLocal8Bit(argv[1]);
    QTRV window(PortCatalogue::discover());
    window.show();
    const QList<PortDevice>& devices = window.MSComm1->catalogue().devices();
    for (qsizetype i = 0; i < devices.size(); ++i) {
        if (devices[i].path == device) {
            window.pCPort->setEditText(QString::number(i + 1));
        }
    }
    QTimer::singleShot(0, &window, [&window] { QTest::mouseClick(window.bOpen, Qt::LeftButton); });
    const int code = QApplication::exec();
    // A stop signal ends the event loop without closing the window: closing may ask the user a
    // question, and nobody is there to answer it. Exit status 3 says the window was closed.
    return window.isVisible() ? code : 3;
}
