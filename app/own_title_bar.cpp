/*
 * Points Qt at the program's own Wayland decoration plugin and selects "qtrv", but only on a
 * Wayland platform and only when the plugin folder is present.
 */
#include "own_title_bar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

void UseOwnTitleBar() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    // Beside the program: bin/../lib/qtrv/plugins, installed and in the build tree alike.
    const QString plugins =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib/qtrv/plugins");
    if (!QFileInfo(plugins + "/wayland-decoration-client").isDir()) {
        return;
    }
    QCoreApplication::addLibraryPath(plugins);
    // A decoration already named in the environment is kept, though the plugin folder is still
    // added.
    if (qEnvironmentVariableIsEmpty("QT_WAYLAND_DECORATION")) {
        qputenv("QT_WAYLAND_DECORATION", "qtrv");
    }
}
