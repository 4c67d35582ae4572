#pragma once

#include "device_notifications.h"
#include "port_catalogue.h"

#include <QObject>
#include <QTimer>

#include <memory>

// Keeps a port catalogue current while the program runs: at each device notification it looks
// at the devices again and takes in those it has not seen (numbers stay as they were given).
// A burst of notifications (twenty links made at once, a node made and then given its group)
// is taken in with one look, a few milliseconds after the first.
class PortWatcher : public QObject {
    Q_OBJECT
  public:
    // How the devices present now are found, in start-up order.
    using Scan = QList<PortDevice> (*)();
    // How the adapters whose driver failed are found.
    using ProblemScan = QList<AdapterProblem> (*)();

    // Starts from `catalogue` (the one made at start-up) and the platform's notifications.
    explicit PortWatcher(PortCatalogue catalogue, QObject* parent = nullptr);
    // Starts from `catalogue`, looking with `scan` at each of `notifications`; the adapter
    // problems stay as the catalogue has them until a problem scan is set.
    PortWatcher(PortCatalogue catalogue, std::unique_ptr<DeviceNotifications> notifications,
                Scan scan, QObject* parent = nullptr);

    // From now on each look also finds the adapters whose driver failed with `problems`.
    void setProblemScan(ProblemScan problems) { m_problemScan = problems; }

    // Starts listening and looks once, for devices that came since the catalogue was made.
    void start();

    const PortCatalogue& catalogue() const { return m_catalogue; }

  signals:
    // Devices may have come or gone: the catalogue holds every device seen, and which of them
    // can be opened, and which adapters have a failed driver, may have changed.
    void portsChanged();

  private:
    void lookAgain();

    PortCatalogue m_catalogue;
    std::unique_ptr<DeviceNotifications> m_notifications;
    Scan m_scan;
    ProblemScan m_problemScan = nullptr;
    QTimer m_settle;
};
