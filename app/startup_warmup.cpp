#include "startup_warmup.h"

#include <fontconfig/fontconfig.h>

StartupWarmup::StartupWarmup() {
    // FcInit is safe on any thread; Qt's font database, which is not, later finds the
    // configuration made.
    m_thread = std::thread([] { FcInit(); });
}

StartupWarmup::~StartupWarmup() {
    finish();
}

void StartupWarmup::finish() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}
