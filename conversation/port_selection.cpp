#include "port_selection.h"

#include "link_messages.h"
#include "port_resolver.h"

PortSelection SelectPort(SerialLink& link, const QString& typed) {
    const PortTarget target = ResolvePort(link.catalogue(), typed);
    if (!target.valid) {
        return {false, {}, link_messages::NotAPort(typed)};
    }
    if (target.number) {
        link.setCommPort(static_cast<qint16>(*target.number));
    } else {
        link.setDevicePath(target.name);
    }
    return {true, target.name, {}};
}
