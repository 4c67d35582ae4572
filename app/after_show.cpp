#include "after_show.h"

#include "qtrv.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

namespace {

// The icon, read as the PNG it is: a reader left to find the format itself loads every image
// plugin (gif, ico, jpeg and their libraries) to ask each whether it can read it.
QIcon applicationIcon() {
    QImageReader reader(QStringLiteral(":/example.qtrv.TuningUtility.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace

void FinishAfterShow(QTRV& window) {
    QTimer::singleShot(0, &window, [&window] {
        QApplication::setWindowIcon(applicationIcon());
        window.watchPorts();
    });
}
