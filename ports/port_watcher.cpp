#include "port_watcher.h"

namespace {

// How long a burst of notifications may last before the devices are looked at: well under the
// 200 ms in which a new device must be listed, long enough for a burst to end.
constexpr int kSettleMilliseconds = 15;

} // namespace

PortWatcher::PortWatcher(PortCatalogue catalogue, QObject* parent)
    : PortWatcher(std::move(catalogue), DeviceNotifications::forThisPlatform(),
                  &PortCatalogue::scan, parent) {
    setProblemScan(&PortCatalogue::findAdapterProblems);
}

PortWatcher::PortWatcher(PortCatalogue catalogue,
                         std::unique_ptr<DeviceNotifications> notifications, Scan scan,
                         QObject* parent)
    : QObject(parent), m_catalogue(std::move(catalogue)), m_notifications(std::move(notifications)),
      m_scan(scan) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &PortWatcher::lookAgain);
    // The first notification of a burst starts the wait; the rest fall into it.
    connect(m_notifications.get(), &DeviceNotifications::devicesChanged, this, [this] {
        if (!m_settle.isActive()) {
            m_settle.start();
        }
    });
}

void PortWatcher::start() {
    m_notifications->start();
    lookAgain();
}

void PortWatcher::lookAgain() {
    m_catalogue.takeIn(m_scan());
    if (m_problemScan != nullptr) {
        m_catalogue.setAdapterProblems(m_problemScan());
    }
    emit portsChanged();
}
