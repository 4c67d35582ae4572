#include "driver_problem.h"

#include <algorithm>
#include <cctype>

namespace com_ports {

namespace {

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// What a problem code says of the adapter, and what the user does about it.
struct Wording {
    unsigned code;
    const char* state;
    const char* remedy;
};

constexpr const char* kChangeDriver = "Install or change its driver in the Device Manager";

// The configuration manager's problem codes (CM_PROB_*) that serial adapters show.
constexpr Wording kWordings[] = {
    {1, "Windows has not configured it", kChangeDriver},
    {3, "its driver may be damaged, or memory ran short",
     "Install its driver again, or change it in the Device Manager"},
    {10, "it cannot start", kChangeDriver},
    {12, "it finds no free resources", "Change its driver, or free a resource in the BIOS"},
    {14, "it works only after a restart", "Restart Windows"},
    {18, "its driver must be installed again", "Install its driver again in the Device Manager"},
    {19, "its entry in the registry is damaged",
     "Uninstall it in the Device Manager, then install its driver again"},
    {21, "Windows is removing it", "Unplug it and plug it in again"},
    {22, "it is disabled", "Enable it in the Device Manager"},
    {24, "it is not present or not working",
     "Plug it in again, or install or change its driver in the Device Manager"},
    {28, "no driver is installed for it",
     "Install its driver, from its maker or through the Device Manager"},
    {29, "its firmware disabled it", "Enable it in the BIOS or change its driver"},
    {31, "Windows cannot load its driver", kChangeDriver},
    {32, "its driver's service is disabled", "Install its driver again in the Device Manager"},
    {37, "its driver failed to start", kChangeDriver},
    {39, "its driver is missing or damaged",
     "Install its driver again, or change it in the Device Manager"},
    {40, "its driver's entry in the registry is damaged",
     "Install its driver again in the Device Manager"},
    {41, "its driver loaded but found no device", kChangeDriver},
    {43, "Windows stopped it after it reported a fault",
     "Unplug it and plug it in again; if that does not help, change its driver in the Device "
     "Manager"},
    {45, "it is not plugged in", "Plug it in"},
    {48, "its driver is blocked as known to cause problems",
     "Install a newer driver from its maker"},
    {52, "Windows cannot verify its driver's signature", "Install a signed driver from its maker"},
};

} // namespace

std::string DriverProblem(unsigned problemCode) {
    const std::string code = " (problem code " + std::to_string(problemCode) + "). ";
    for (const Wording& wording : kWordings) {
        if (wording.code == problemCode) {
            return wording.state + code + wording.remedy;
        }
    }
    return "Windows reports a problem with it" + code + kChangeDriver;
}

std::string AdapterName(const FailedAdapter& adapter) {
    std::string details = adapter.hardwareId;
    const std::string com = "COM" + std::to_string(adapter.number);
    if (adapter.number > 0 && adapter.name.find("(" + com + ")") == std::string::npos) {
        details += (details.empty() ? "" : ", ") + com;
    }
    if (adapter.name.empty()) {
        return details.empty() ? "a serial adapter" : "a serial adapter (" + details + ")";
    }
    return details.empty() ? adapter.name : adapter.name + " (" + details + ")";
}

std::string FailedAdapterMessage(const FailedAdapter& adapter) {
    std::string name = AdapterName(adapter);
    if (adapter.name.empty()) {
        name.front() = 'A';
        return name + ": " + DriverProblem(adapter.problemCode) + ".";
    }
    return "Serial adapter " + name + ": " + DriverProblem(adapter.problemCode) + ".";
}

bool IsSerialAdapter(const std::vector<std::string>& ids) {
    // USB serial chips: vendor and product as the hardware id spells them.
    static const char* const kChips[] = {
        "VID_0403&PID_6001", "VID_0403&PID_6010", "VID_0403&PID_6011", "VID_0403&PID_6014",
        "VID_0403&PID_6015", "VID_067B&PID_2303", "VID_067B&PID_23A3", "VID_067B&PID_23C3",
        "VID_067B&PID_23D3", "VID_10C4&PID_EA60", "VID_10C4&PID_EA70", "VID_10C4&PID_EA71",
        "VID_1A86&PID_7523", "VID_1A86&PID_5523", "VID_1A86&PID_55D4", "VID_1A86&PID_7522",
    };
    for (const std::string& id : ids) {
        const std::string text = upper(id);
        if (text.rfind("USB\\", 0) != 0 && text.rfind("FTDIBUS\\", 0) != 0) {
            continue;
        }
        if (text.find("CLASS_02&SUBCLASS_02") != std::string::npos) {
            return true;
        }
        for (const char* chip : kChips) {
            if (text.find(chip) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

} // namespace com_ports
