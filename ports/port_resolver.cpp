#include "port_resolver.h"

#include "port_text.h"

PortTarget ResolvePort(const PortCatalogue& catalogue, const QString& typed) {
    const PortChoice choice = ReadPortChoice(typed.toStdString());
    switch (choice.kind) {
    case PortChoice::Kind::Number:
        return {true, choice.number, catalogue.device(choice.number),
                QString::number(choice.number)};
    case PortChoice::Kind::Path: {
        const QString path = QString::fromStdString(choice.path);
        return {true, std::nullopt, TypedPathDevice(path), path};
    }
    case PortChoice::Kind::Invalid:
        break;
    }
    return {};
}

PortDevice TypedPathDevice(const QString& path) {
    return PortDevice{path, QStringLiteral("typed path")};
}
