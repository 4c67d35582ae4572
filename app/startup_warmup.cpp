#include "startup_warmup.h"

#ifndef _WIN32
#include <fontconfig/fontconfig.h>
#endif

StartupWarmup::StartupWarmup() {
#ifndef _WIN32 // Windows fonts come from the system, without fontconfig
    // FcInit is safe on any thread; Qt's font database, which is not, later finds the
    // configuration made.
    m_thread = std::thread([] { FcInit(); });
#endif
}

StartupWarmup::~StartupWarmup() {
    finish();
}

void StartupWarmup::finish() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}
