#pragma once

#include "port_catalogue.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class PortWatcher;
class QComboBox;

// The port box: the port numbers that can be opened now, each with its device as a tooltip and
// a second column, the box's own tooltip naming the device its text stands for (and the adapters
// whose driver failed), the list kept
// current while devices come and go, and the first plug-in: while the box still shows what
// start-up chose, a port of a better kind that appears takes it.
class PortChooser : public QObject {
    Q_OBJECT
  public:
    PortChooser(QComboBox* box, PortCatalogue catalogue, QObject* parent = nullptr);

    // Start-up: lists the ports, preselects the lowest (or the number past the list when none
    // can be opened) and follows the user's choice from then on.
    void start();
    // From now on the list follows `watcher`'s news (the chooser takes it); once only.
    void watch(PortWatcher* watcher);
    bool isWatching() const { return m_watcher != nullptr; }

    // The device the link holds open (empty: none): the probe would call it busy, so it is
    // listed without being probed.
    void setHeldDevice(const QString& path) { m_heldDevice = path; }
    // The link that held a device was lost: it is probed like any other again.
    void heldDeviceLost();
    // The user connected: the box holds the user's port from now on.
    void userConnected() { m_startupChoice.reset(); }
    // An adapter whose driver failed, and what to do, for the status line; empty when none.
    QString adapterProblem() const;

  signals:
    // The catalogue grew: later opens look numbers up in it.
    void catalogueChanged(const PortCatalogue& catalogue);

  private:
    QList<qint16> fillList();
    void refill();
    void showDevice(const QString& portText);
    void takeBetterKindOfPort(const QList<qint16>& listed);

    QComboBox* m_box;
    PortCatalogue m_catalogue;
    PortWatcher* m_watcher = nullptr;
    QString m_heldDevice;
    bool m_noPortAtStart = false; // the first port to appear becomes the box's text
    // The box text start-up chose, while the user has neither changed it nor connected.
    std::optional<QString> m_startupChoice;
};
