// Linux: the settings portal on the session bus, else GNOME's or KDE's own setting.
#include "colour_scheme.h"
#include "desktop_scheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
// How long the portal may take, started on demand included, before the desktop's own files
// are read instead.
constexpr int kPortalTimeoutMs = 3000;

// Whether a session bus is there to ask. Without one, connecting would have D-Bus start a bus
// of its own (autolaunch), which takes longer than the window does.
bool hasSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

// Read answers a variant, older portals a variant inside a variant.
QVariant unwrapped(QVariant value) {
    for (int depth = 0; depth < 3 && value.canConvert<QDBusVariant>(); ++depth) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

bool desktopIs(const char* name) {
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'));
    return desktops.contains(QLatin1String(name), Qt::CaseInsensitive);
}

} // namespace

// Hears the portal's SettingChanged signal, for the desktop's preference.
class PortalListener : public QObject {
    Q_OBJECT
  public:
    explicit PortalListener(DesktopScheme* scheme) : m_scheme(scheme) {}

  public slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
        m_scheme->takePortalSetting(group, key, unwrapped(value.variant()));
    }

  private:
    DesktopScheme* m_scheme;
};

struct DesktopScheme::Reader {
    explicit Reader(DesktopScheme* scheme) : listener(scheme) {}

    PortalListener listener;
    QProcess gnomeScheme;
    QProcess gnomeTheme;
};

DesktopScheme::~DesktopScheme() = default;

DesktopScheme::DesktopScheme(QObject* parent) : QObject(parent) {
    m_clock.start();
    m_reader = std::make_unique<Reader>(this);
    if (!hasSessionBus()) {
        readDesktopFiles();
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        readDesktopFiles();
        return;
    }
    // Qt 6.4 finds the slot only once QDBusVariant's type is registered: before, connect() fails
    // in a program that has not used the type yet, and the news is never heard.
    qRegisterMetaType<QDBusVariant>();
    // From any sender: naming the portal would have Qt ask the bus for its owner, and wait.
    bus.connect(QString(), kPath, kSettings, QStringLiteral("SettingChanged"), &m_reader->listener,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read =
        QDBusMessage::createMethodCall(kPortal, kPath, kSettings, QStringLiteral("Read"));
    read << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, kPortalTimeoutMs), this);
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            const QDBusPendingReply<QDBusVariant> reply = *call;
            if (reply.isError()) {
                readDesktopFiles();
                return;
            }
            takePortalSetting(QStringLiteral("org.freedesktop.appearance"),
                              QStringLiteral("color-scheme"), unwrapped(reply.value().variant()));
            finishAnswer();
        });
}

void DesktopScheme::readDesktopFiles() {
    const QString kdeGlobals =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/kdeglobals");
    if (desktopIs("KDE") || (!desktopIs("GNOME") && QFileInfo::exists(kdeGlobals))) {
        QFile file(kdeGlobals);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            settle(SchemeFromKdeGlobals(QString::fromUtf8(file.readAll())));
        }
        finishAnswer();
        return;
    }
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    const bool gnomeLike = desktopIs("GNOME") || desktopIs("Unity") || desktopIs("Budgie") ||
                           desktopIs("Pantheon") || desktopIs("X-Cinnamon");
    if (!gnomeLike || gsettings.isEmpty()) {
        finishAnswer();
        return;
    }
    // Both asked at once; the scheme decided when both have answered.
    auto finished = [this] {
        if (m_reader->gnomeScheme.state() != QProcess::NotRunning ||
            m_reader->gnomeTheme.state() != QProcess::NotRunning) {
            return;
        }
        settle(SchemeFromGnome(QString::fromUtf8(m_reader->gnomeScheme.readAllStandardOutput()),
                               QString::fromUtf8(m_reader->gnomeTheme.readAllStandardOutput())));
        finishAnswer();
    };
    const QString schema = QStringLiteral("org.gnome.desktop.interface");
    for (auto [process, key] : {std::pair{&m_reader->gnomeScheme, "color-scheme"},
                                std::pair{&m_reader->gnomeTheme, "gtk-theme"}}) {
        connect(process, &QProcess::finished, this, finished);
        connect(process, &QProcess::errorOccurred, this, finished);
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start(gsettings, {QStringLiteral("get"), schema, QString::fromLatin1(key)});
    }
}

#include "desktop_scheme_linux.moc"
