#include "display_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QProcessEnvironment>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// Whether a program listens on the local socket at `path`; an abstract socket when `path`
// starts with '@'.
bool answers(const QString& path) {
    const QByteArray name = path.toLocal8Bit();
    sockaddr_un address{};
    if (name.isEmpty() || name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    socklen_t length = offsetof(sockaddr_un, sun_path) + static_cast<socklen_t>(name.size());
    if (name.startsWith('@')) {
        address.sun_path[0] = '\0';
    } else {
        ++length; // the terminating zero
    }
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    const bool connected =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(socket);
    return connected;
}

// Whether a plugin whose file name starts with the prefix is there. A name filter would do, but
// it builds a regular expression, and its compiler's memory stays with the window all its life.
bool hasPlugin(const DisplaySetting& setting, QLatin1String prefix) {
    for (const QString& folder : setting.pluginFolders) {
        QDirIterator files(folder, QDir::Files);
        while (files.hasNext()) {
            files.next();
            if (files.fileName().startsWith(prefix)) {
                return true;
            }
        }
    }
    return false;
}

// Why the X11 display cannot be reached, or nothing. Only local displays (":0", "unix:0.1")
// are tried; Qt itself finds out about a remote one.
std::optional<QString> x11Problem(const DisplaySetting& setting) {
    if (!hasPlugin(setting, QLatin1String("libqxcb"))) {
        //: %1 the command that installs it.
        return QCoreApplication::translate("DisplayCheck", "Qt's X11 support is missing: %1")
            .arg(QStringLiteral("sudo apt install qt6-qpa-plugins"));
    }
    const QString& display = setting.x11Display;
    if (display.isEmpty()) {
        //: DISPLAY and WAYLAND_DISPLAY are the names of environment variables.
        return QCoreApplication::translate("DisplayCheck",
                                           "no display: DISPLAY and WAYLAND_DISPLAY are unset; "
                                           "start qtrv in a desktop session");
    }
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    const QString host = display.left(colon);
    if (colon < 0 || !(host.isEmpty() || host == QLatin1String("unix"))) {
        return std::nullopt;
    }
    const QString number = display.mid(colon + 1).section(QLatin1Char('.'), 0, 0);
    bool isNumber = false;
    number.toUInt(&isNumber);
    const QString socket = QStringLiteral("/tmp/.X11-unix/X") + number;
    if (isNumber && (answers(QLatin1Char('@') + socket) || answers(socket))) {
        return std::nullopt;
    }
    //: %1 the X11 display, such as :0.
    return QCoreApplication::translate("DisplayCheck", "cannot open display %1").arg(display);
}

std::optional<QString> waylandProblem(const DisplaySetting& setting) {
    if (!hasPlugin(setting, QLatin1String("libqwayland"))) {
        //: %1 the command that installs it.
        return QCoreApplication::translate(
                   "DisplayCheck",
                   "this is a Wayland session and Qt's Wayland support is missing: %1")
            .arg(QStringLiteral("sudo apt install qt6-wayland"));
    }
    if (setting.waylandSocketGiven) {
        return std::nullopt;
    }
    const QString name =
        setting.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : setting.waylandDisplay;
    const QString socket =
        QDir::isAbsolutePath(name) ? name : QDir(setting.runtimeFolder).filePath(name);
    if (answers(socket)) {
        return std::nullopt;
    }
    //: %1 the Wayland display's socket, such as wayland-0.
    return QCoreApplication::translate("DisplayCheck", "cannot reach the Wayland display %1")
        .arg(name);
}

} // namespace

DisplaySetting DisplaySetting::ofThisProcess(const QString& platformOption,
                                             const QString& displayOption) {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    DisplaySetting setting;
    setting.platform =
        platformOption.isEmpty() ? env.value(QStringLiteral("QT_QPA_PLATFORM")) : platformOption;
    setting.x11Display =
        displayOption.isEmpty() ? env.value(QStringLiteral("DISPLAY")) : displayOption;
    setting.waylandDisplay = env.value(QStringLiteral("WAYLAND_DISPLAY"));
    setting.waylandSocketGiven = env.contains(QStringLiteral("WAYLAND_SOCKET"));
    setting.waylandSession =
        env.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    setting.runtimeFolder = env.value(QStringLiteral("XDG_RUNTIME_DIR"));
    // Where Qt looks for platform plugins, in its order.
    const QString platforms = QStringLiteral("/platforms");
    for (const QString& folder : env.value(QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"))
                                     .split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        setting.pluginFolders << folder;
    }
    for (const QString& folder :
         env.value(QStringLiteral("QT_PLUGIN_PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        setting.pluginFolders << folder + platforms;
    }
    setting.pluginFolders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + platforms;
    return setting;
}

// Qt tries the platforms of QT_QPA_PLATFORM (or -platform) in turn, or else Wayland first in a
// Wayland session and X11 whenever DISPLAY is set. The first platform's problem is the one told.
std::optional<QString> DisplayProblem(const DisplaySetting& setting) {
    QStringList platforms;
    if (!setting.platform.isEmpty()) {
        for (const QString& entry : setting.platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            platforms << entry.section(QLatin1Char(':'), 0, 0);
        }
    } else {
        if (!setting.waylandDisplay.isEmpty() || setting.waylandSession) {
            platforms << QStringLiteral("wayland");
        }
        platforms << QStringLiteral("xcb");
    }
    std::optional<QString> first;
    for (const QString& platform : platforms) {
        std::optional<QString> problem;
        if (platform == QLatin1String("xcb")) {
            problem = x11Problem(setting);
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            problem = waylandProblem(setting);
        }
        // Any other platform (offscreen, vnc, eglfs, ...) is Qt's to start.
        if (!problem) {
            return std::nullopt;
        }
        if (!first) {
            first = problem;
        }
    }
    return first;
}
