// hold_port.exe COMn SECONDS: holds the port open for another program's sake, shared with no
// one, for tools/test_windows.sh: the utility must still list it. Prints "held COMn" once it holds
// it, or why it could not. Plain Win32.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: hold_port.exe COMn SECONDS\n");
        return 2;
    }
    const std::string path = std::string("\\\\.\\") + argv[1];
    const HANDLE port = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (port == INVALID_HANDLE_VALUE) {
        std::printf("cannot hold %s: error %lu\n", argv[1], GetLastError());
        return 1;
    }
    std::printf("held %s\n", argv[1]);
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(std::atoi(argv[2])) * 1000);
    CloseHandle(port);
    return 0;
}
