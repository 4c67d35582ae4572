// A deliberate leak that passes through Qt: a project object made in a slot that Qt's event
// loop calls, and never freed. The test command runs this under the sanitizer's leak check and
// expects it to fail, so the leak suppressions cannot hide the project's own leaks.
#include "controller_messages.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

TuningParameters* volatile made = nullptr;

// Its name is what the test command looks for in the leak report.
void forgetSettings() {
    made = new TuningParameters{100, 95, 120, 100, 10, 50, true, false, false};
    made = nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [] {
        forgetSettings();
        QCoreApplication::exit(0);
    });
    return QCoreApplication::exec();
}
