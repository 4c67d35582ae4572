/*
 * Turns the text typed in the port box into a link target: a port number or a device path goes to
 * the link with its display name, and anything else yields the error message with the typed text
 * quoted.
 */
#include "port_selection.h"

#include "port_text.h"
#include "shown_text.h"

PortSelection SelectPort(SerialLink& link, const QString& typed) {
    const std::string text = typed.toStdString();
    const PortChoice choice = ReadPortChoice(text);
    switch (choice.kind) {
    case PortChoice::Kind::Number:
        // setCommPort also clears a typed path, so the number replaces an earlier path.
        link.setCommPort(choice.number);
        return {true, QString::number(choice.number), {}};
    case PortChoice::Kind::Path:
        link.setDevicePath(QString::fromStdString(choice.path));
        return {true, QString::fromStdString(choice.path), {}};
    case PortChoice::Kind::Invalid:
        break;
    }
    return {false,
            {},
            QStringLiteral("Cannot open port \"%1\": type a port number, COMn or a device path.")
                .arg(QString::fromStdString(QuoteText(text)))};
}
