#include "port_selection.h"

#include "messages.h"
#include "port_resolver.h"
#include "shown_text.h"

PortSelection SelectPort(SerialLink& link, const QString& typed) {
    const PortTarget target = ResolvePort(link.catalogue(), typed);
    if (!target.valid) {
        const std::string quoted = QuoteText(typed.toStdString());
        return {false, {}, QString::fromStdString(words::Say(texts::kNotAPort, {quoted}))};
    }
    if (target.number) {
        link.setCommPort(static_cast<qint16>(*target.number));
    } else {
        link.setDevicePath(target.name);
    }
    return {true, target.name, {}};
}
