// Renders the window as it stands after start-up into a PNG file, for the documentation:
//   QT_QPA_PLATFORM=offscreen qtrv-screenshot [--theme light|dark] docs/window.png
#include "qtrv.h"
#include "window_scheme.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    std::optional<ThemeChoice> theme = ThemeChoice::Light;
    if (args.size() == 4 && args.at(1) == QLatin1String("--theme")) {
        theme = ThemeChoiceFromText(args.at(2));
        args.remove(1, 2);
    }
    if (args.size() != 2 || !theme) {
        std::fprintf(stderr, "usage: qtrv-screenshot [--theme light|dark|system] FILE.png\n");
        return 2;
    }
    WindowScheme scheme(*theme);
    QTRV window(PortCatalogue::discover());
    scheme.settle();
    window.show();
    QApplication::processEvents();
    if (!window.grab().save(args.at(1))) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
