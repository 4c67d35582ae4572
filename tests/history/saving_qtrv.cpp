// The window as a user drives it for one save, on the device given as the one argument: Connect,
// 150 typed into Acceleration once the controller has answered, Save, and the end once the
// status line says the save went out. What the status line says then is printed, so that a trace
// of the program shows when the window said it.
#include "qtrv.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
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
    enum class Step { Connecting, Saving } step = Step::Connecting;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &window, [&] {
        if (step == Step::Connecting && window.bSave->isEnabled()) {
            step = Step::Saving;
            window.tAccel->setText(QStringLiteral("150"));
            QTest::mouseClick(window.bSave, Qt::LeftButton);
        } else if (step == Step::Saving &&
                   window.tStatus->text() == QLatin1String("Save was successful!")) {
            std::fputs("said: Save was successful!\n", stdout);
            std::fflush(stdout);
            QApplication::exit(0);
        }
    });
    look.start(1);
    QTimer::singleShot(0, &window, [&window] { QTest::mouseClick(window.bOpen, Qt::LeftButton); });
    QTimer::singleShot(20000, &window, [] { QApplication::exit(1); });
    return QApplication::exec();
}
