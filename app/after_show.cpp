#include "after_show.h"

#include "qtrv.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QTimer>

namespace {

// The icon's 64 x 64 pixels, kept in the program as bytes (tools/draw_window_icon.py draws
// them): a PNG would have Qt read every image plugin's description and libpng decode it, which
// the window would carry for as long as it runs.
QIcon applicationIcon() {
    constexpr int kSide = 64;
    const QByteArray pixels = QResource(QStringLiteral(":/window-icon-64.rgba")).uncompressedData();
    if (pixels.size() != kSide * kSide * 4) {
        return {};
    }
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), kSide, kSide, kSide * 4,
                       QImage::Format_RGBA8888);
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

void FinishAfterShow(QTRV& window) {
    QTimer::singleShot(0, &window, [&window] {
        QApplication::setWindowIcon(applicationIcon());
        window.watchPorts();
    });
}
