#pragma once

#include <thread>

// Start-up work that needs neither the application nor the window, done on a thread while
// the application connects to the display: fontconfig reads its configuration and font cache,
// which the first text the window lays out would otherwise wait for.
class StartupWarmup {
  public:
    StartupWarmup();
    ~StartupWarmup();
    StartupWarmup(const StartupWarmup&) = delete;
    StartupWarmup& operator=(const StartupWarmup&) = delete;

    // Waits for the work to end; call before the window is built.
    void finish();

  private:
    std::thread m_thread;
};
