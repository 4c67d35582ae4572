#include "driver_problem.h"

#include "say.h"

#include <algorithm>
#include <cctype>

namespace com_ports {

namespace {

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// What a problem code says of the adapter, then what the user does about it: one text a code,
// %1 the code.
struct Wording {
    unsigned code;
    words::Text text;
};

// The configuration manager's problem codes (CM_PROB_*) that serial adapters show.
constexpr Wording kWordings[] = {
    {1, QTRV_TEXT("Ports", "Windows has not configured it (problem code %1). Install or change its "
                           "driver in the Device Manager")},
    {3, QTRV_TEXT("Ports", "its driver may be damaged, or memory ran short (problem code %1). "
                           "Install its driver again, or change it in the Device Manager")},
    {10,
     QTRV_TEXT(
         "Ports",
         "it cannot start (problem code %1). Install or change its driver in the Device Manager")},
    {12, QTRV_TEXT("Ports", "it finds no free resources (problem code %1). Change its driver, or "
                            "free a resource in the BIOS")},
    {14, QTRV_TEXT("Ports", "it works only after a restart (problem code %1). Restart Windows")},
    {18, QTRV_TEXT("Ports", "its driver must be installed again (problem code %1). Install its "
                            "driver again in the Device Manager")},
    {19, QTRV_TEXT("Ports", "its entry in the registry is damaged (problem code %1). Uninstall it "
                            "in the Device Manager, then install its driver again")},
    {21, QTRV_TEXT("Ports",
                   "Windows is removing it (problem code %1). Unplug it and plug it in again")},
    {22, QTRV_TEXT("Ports", "it is disabled (problem code %1). Enable it in the Device Manager")},
    {24, QTRV_TEXT("Ports", "it is not present or not working (problem code %1). Plug it in again, "
                            "or install or change its driver in the Device Manager")},
    {28, QTRV_TEXT("Ports", "no driver is installed for it (problem code %1). Install its driver, "
                            "from its maker or through the Device Manager")},
    {29,
     QTRV_TEXT(
         "Ports",
         "its firmware disabled it (problem code %1). Enable it in the BIOS or change its driver")},
    {31, QTRV_TEXT("Ports", "Windows cannot load its driver (problem code %1). Install or change "
                            "its driver in the Device Manager")},
    {32, QTRV_TEXT("Ports", "its driver's service is disabled (problem code %1). Install its "
                            "driver again in the Device Manager")},
    {37, QTRV_TEXT("Ports", "its driver failed to start (problem code %1). Install or change its "
                            "driver in the Device Manager")},
    {39, QTRV_TEXT("Ports", "its driver is missing or damaged (problem code %1). Install its "
                            "driver again, or change it in the Device Manager")},
    {40, QTRV_TEXT("Ports", "its driver's entry in the registry is damaged (problem code %1). "
                            "Install its driver again in the Device Manager")},
    {41, QTRV_TEXT("Ports", "its driver loaded but found no device (problem code %1). Install or "
                            "change its driver in the Device Manager")},
    {43,
     QTRV_TEXT("Ports",
               "Windows stopped it after it reported a fault (problem code %1). Unplug it and plug "
               "it in again; if that does not help, change its driver in the Device Manager")},
    {45, QTRV_TEXT("Ports", "it is not plugged in (problem code %1). Plug it in")},
    {48, QTRV_TEXT("Ports", "its driver is blocked as known to cause problems (problem code %1). "
                            "Install a newer driver from its maker")},
    {52, QTRV_TEXT("Ports", "Windows cannot verify its driver's signature (problem code %1). "
                            "Install a signed driver from its maker")},
};

// Any other code.
constexpr words::Text kOtherProblem =
    QTRV_TEXT("Ports", "Windows reports a problem with it (problem code %1). Install or change its "
                       "driver in the Device Manager");

// Which adapter has the problem, and the problem.
constexpr words::Text kNamedAdapter = QTRV_TEXT("Ports", "Serial adapter %1: %2.");
constexpr words::Text kAdapterWithDetails = QTRV_TEXT("Ports", "A serial adapter (%1): %2.");
constexpr words::Text kAdapter = QTRV_TEXT("Ports", "A serial adapter: %1.");

std::string say(const words::Text& text, bool inUsersLanguage,
                std::initializer_list<std::string_view> places) {
    return inUsersLanguage ? words::Say(text, places) : words::FillPlaces(text.source, places);
}

// The hardware id, and COMn when the adapter's name does not give it.
std::string details(const FailedAdapter& adapter) {
    std::string details = adapter.hardwareId;
    const std::string com = "COM" + std::to_string(adapter.number);
    if (adapter.number > 0 && adapter.name.find("(" + com + ")") == std::string::npos) {
        details += (details.empty() ? "" : ", ") + com;
    }
    return details;
}

} // namespace

std::string DriverProblem(unsigned problemCode, bool inUsersLanguage) {
    const std::string code = std::to_string(problemCode);
    for (const Wording& wording : kWordings) {
        if (wording.code == problemCode) {
            return say(wording.text, inUsersLanguage, {code});
        }
    }
    return say(kOtherProblem, inUsersLanguage, {code});
}

std::string AdapterName(const FailedAdapter& adapter) {
    const std::string known = details(adapter);
    if (adapter.name.empty()) {
        return known.empty() ? "a serial adapter" : "a serial adapter (" + known + ")";
    }
    return known.empty() ? adapter.name : adapter.name + " (" + known + ")";
}

std::string FailedAdapterMessage(const FailedAdapter& adapter, bool inUsersLanguage) {
    const std::string problem = DriverProblem(adapter.problemCode, inUsersLanguage);
    if (!adapter.name.empty()) {
        return say(kNamedAdapter, inUsersLanguage, {AdapterName(adapter), problem});
    }
    const std::string known = details(adapter);
    return known.empty() ? say(kAdapter, inUsersLanguage, {problem})
                         : say(kAdapterWithDetails, inUsersLanguage, {known, problem});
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
