// Renders the window as it stands after start-up into a PNG file, for the documentation:
//   QT_QPA_PLATFORM=offscreen qtrv-screenshot [--theme light|dark] [--lang LANG] docs/window.png
#include "qtrv.h"
#include "spoken_language.h"
#include "window_scheme.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    std::optional<ThemeChoice> theme = ThemeChoice::Light;
    QString language =
        QStringLiteral("en"); // the documentation's pictures are English unless asked
    bool understood = true;
    while (understood && args.size() >= 4) {
        if (args.at(1) == QLatin1String("--theme")) {
            theme = ThemeChoiceFromText(args.at(2));
        } else if (args.at(1) == QLatin1String("--lang")) {
            language = args.at(2);
        } else {
            understood = false;
        }
        if (understood) {
            args.remove(1, 2);
        }
    }
    if (args.size() != 2 || !theme) {
        std::fprintf(stderr,
                     "usage: qtrv-screenshot [--theme light|dark|system] [--lang LANG] FILE.png\n");
        return 2;
    }
    SpeakLanguage(language);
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
