#include "fake_settings_portal.h"

#include <QDBusMessage>

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
const QString kConnection = QStringLiteral("fake-settings-portal");

} // namespace

bool FakeSettingsPortal::start(QString* error) {
    if (!m_bus.start(error)) {
        return false;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
    m_connection = QDBusConnection::connectToBus(m_bus.address(), kConnection);
    if (!m_connection.isConnected() ||
        !m_connection.registerObject(kPath, this, QDBusConnection::ExportAllSlots)) {
        *error = QStringLiteral("cannot put the portal on the bus");
        return false;
    }
    return true;
}

bool FakeSettingsPortal::setPresent(bool present) {
    return present ? m_connection.registerService(kPortal)
                   : m_connection.unregisterService(kPortal);
}

bool FakeSettingsPortal::announce(quint32 newValue) {
    value = newValue;
    QDBusMessage signal =
        QDBusMessage::createSignal(kPath, kSettings, QStringLiteral("SettingChanged"));
    signal << kAppearance << kColorScheme << QVariant::fromValue(QDBusVariant(newValue));
    return m_connection.send(signal);
}

void FakeSettingsPortal::reset() {
    value = 0;
    wrappedTwice = false;
    knowsKey = true;
    setPresent(false);
}

QDBusVariant FakeSettingsPortal::Read(const QString& group, const QString& key) {
    if (!knowsKey || group != kAppearance || key != kColorScheme) {
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                       QStringLiteral("Requested setting not found"));
        return {};
    }
    const QVariant inner = QVariant::fromValue(value);
    return wrappedTwice ? QDBusVariant(QVariant::fromValue(QDBusVariant(inner)))
                        : QDBusVariant(inner);
}
