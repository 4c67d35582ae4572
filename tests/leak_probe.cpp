// A deliberate leak that passes through Qt: a project object made in a slot that Qt's event
// loop calls, and never freed. The test command runs this under the sanitizer's leak check and
// expects it to fail, so the leak suppressions cannot hide the project's own leaks.
#include "serial_link.h"

#include <QCoreApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [] {
        [[maybe_unused]] auto* forgotten = new SerialLink(PortCatalogue());
        QCoreApplication::exit(0);
    });
    return QCoreApplication::exec();
}
