// announce_port.exe arrival|removal: tells each running utility's port watch (its message-only
// window) that a COM port arrived or left, as Windows does for the COM port device interface,
// for tools/test_windows.sh: wine announces no serial port. Prints how many watches it told.
// Plain Win32.
#include "device_broadcast.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 2 ||
        (std::strcmp(argv[1], "arrival") != 0 && std::strcmp(argv[1], "removal") != 0)) {
        std::fprintf(stderr, "usage: announce_port.exe arrival|removal\n");
        return 2;
    }
    const WPARAM event =
        std::strcmp(argv[1], "arrival") == 0 ? DBT_DEVICEARRIVAL : DBT_DEVICEREMOVECOMPLETE;
    const std::vector<char> data = InterfaceBroadcast(
        kComPortInterface, L"\\\\?\\ROOT#PORTS#0000#{86e0d1e0-8089-11d0-9ce4-08003e301f73}");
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
