#include "com_port_names.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace com_ports {

namespace {

char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return upper(a) == upper(b); });
}

bool containsNoCase(std::string_view text, std::string_view part) {
    for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
        if (startsWithNoCase(text.substr(i), part)) {
            return true;
        }
    }
    return false;
}

std::string comName(int number) {
    return "COM" + std::to_string(number);
}

} // namespace

int ComNumber(std::string_view name) {
    if (name.size() < 4 || name.size() > 8 || !startsWithNoCase(name, "COM") || name[3] == '0') {
        return 0;
    }
    int number = 0;
    for (const char c : name.substr(3)) {
        if (c < '0' || c > '9') {
            return 0;
        }
        number = number * 10 + (c - '0');
        if (number > 32767) {
            return 0;
        }
    }
    return number;
}

std::vector<ListedPort> MergeListings(const std::vector<ListedPort>& deviceNodes,
                                      const std::vector<ListedPort>& serialComm) {
    std::map<int, ListedPort> byNumber;
    for (const ListedPort& port : deviceNodes) {
        if (port.number > 0) {
            byNumber.try_emplace(port.number, port);
        }
    }
    for (const ListedPort& port : serialComm) {
        if (port.number <= 0) {
            continue;
        }
        const auto [entry, added] = byNumber.try_emplace(port.number, port);
        if (!added && entry->second.kernelName.empty()) {
            entry->second.kernelName = port.kernelName;
        }
    }
    std::vector<ListedPort> merged;
    for (auto& [number, port] : byNumber) {
        merged.push_back(std::move(port));
    }
    return merged;
}

PortKind KindOf(const ListedPort& port) {
    const std::string_view id = port.hardwareId;
    if (startsWithNoCase(id, "BTHENUM\\") ||
        (!port.hasDeviceNode() && startsWithNoCase(port.kernelName, "\\Device\\BthModem"))) {
        return PortKind::Bluetooth;
    }
    if (startsWithNoCase(id, "USB\\") || startsWithNoCase(id, "FTDIBUS\\") ||
        containsNoCase(id, "VID_")) {
        return PortKind::UsbAdapter;
    }
    if (containsNoCase(id, "PNP0501")) {
        return PortKind::BuiltIn;
    }
    if (startsWithNoCase(id, "COM0COM\\") || startsWithNoCase(id, "ROOT\\")) {
        return PortKind::Virtual;
    }
    if (!port.hasDeviceNode()) {
        return startsWithNoCase(port.kernelName, "\\Device\\Serial") ? PortKind::BuiltIn
                                                                     : PortKind::Virtual;
    }
    return PortKind::Other;
}

std::string Description(const ListedPort& port) {
    if (!port.hasDeviceNode()) {
        return port.kernelName.empty() ? comName(port.number)
                                       : comName(port.number) + ", " + port.kernelName;
    }
    std::string text = port.friendlyName.empty() ? comName(port.number) : port.friendlyName;
    for (const std::string* part : {&port.maker, &port.hardwareId}) {
        if (!part->empty()) {
            text += ", " + *part;
        }
    }
    return text;
}

std::string Summary(const ListedPort& port) {
    const std::string suffix = " (" + comName(port.number) + ")";
    std::string name = port.friendlyName;
    if (name.size() > suffix.size() &&
        startsWithNoCase(std::string_view(name).substr(name.size() - suffix.size()), suffix)) {
        name.resize(name.size() - suffix.size());
    }
    if (!name.empty()) {
        return name;
    }
    return (KindOf(port) == PortKind::Bluetooth ? "Bluetooth serial port " : "serial port ") +
           comName(port.number);
}

} // namespace com_ports
