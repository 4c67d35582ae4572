// announce_port.exe arrival|removal: tells each running utility's port watch (its message-only
// window) that a COM port arrived or left, as Windows does for the COM port device interface,
// for tools/test_windows.sh: wine announces no serial port. Prints how many watches it told.
// Plain Win32.
#include <windows.h>

#include <dbt.h>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2 ||
        (std::strcmp(argv[1], "arrival") != 0 && std::strcmp(argv[1], "removal") != 0)) {
        std::fprintf(stderr, "usage: announce_port.exe arrival|removal\n");
        return 2;
    }
    const WPARAM event =
        std::strcmp(argv[1], "arrival") == 0 ? DBT_DEVICEARRIVAL : DBT_DEVICEREMOVECOMPLETE;
    // GUID_DEVINTERFACE_COMPORT
    const GUID comPort = {
        0x86e0d1e0, 0x8089, 0x11d0, {0x9c, 0xe4, 0x08, 0x00, 0x3e, 0x30, 0x1f, 0x73}};
    const wchar_t name[] = L"\\\\?\\ROOT#PORTS#0000#{86e0d1e0-8089-11d0-9ce4-08003e301f73}";
    std::vector<char> data(sizeof(DEV_BROADCAST_DEVICEINTERFACE_W) + sizeof name);
    auto* broadcast = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_W*>(data.data());
    broadcast->dbcc_size = static_cast<DWORD>(data.size());
    broadcast->dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    broadcast->dbcc_classguid = comPort;
    std::memcpy(broadcast->dbcc_name, name, sizeof name);
    int told = 0;
    for (HWND window = nullptr;
         (window = FindWindowExW(HWND_MESSAGE, window, L"QtrvComPortWatch", nullptr)) != nullptr;) {
        DWORD_PTR answer = 0;
        if (SendMessageTimeoutW(window, WM_DEVICECHANGE, event,
                                reinterpret_cast<LPARAM>(data.data()), SMTO_ABORTIFHUNG, 2000,
                                &answer) != 0) {
            ++told;
        }
    }
    std::printf("told %d\n", told);
    return told > 0 ? 0 : 1;
}
