#pragma once

#include "private_session_bus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QObject>

// The desktop's settings portal as a test plays it, on a session bus of the test's own to which
// this process's session bus then points: Read answers the appearance's colour scheme, wrapped
// once or, as older portals do, twice (or, not knowing it, an error); announce() sends
// SettingChanged. It answers on a connection of its own, so the program's connection finds it
// over the bus as it would the desktop's.
class FakeSettingsPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
  public:
    quint32 value = 0;
    bool wrappedTwice = false;
    bool knowsKey = true;

    // Starts the bus, points DBUS_SESSION_BUS_ADDRESS at it and puts the portal's object there,
    // not yet its name.
    bool start(QString* error);
    QString address() const { return m_bus.address(); }
    // The portal's name on the bus, or not: without it nobody answers Read.
    bool setPresent(bool present);
    bool announce(quint32 newValue);
    // Back to value 0, wrapped once, the key known, the name off the bus.
    void reset();

  public slots:
    QDBusVariant Read(const QString& group, const QString& key);

  private:
    PrivateSessionBus m_bus;
    QDBusConnection m_connection{QString()};
};
