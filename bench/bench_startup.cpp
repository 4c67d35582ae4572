// Start-up and memory of the tuning utility on a virtual display (Xvfb), next to a bare Qt
// Widgets window of the same size: time from process start to its window being mapped, and
// resident memory a second later. The programs run in turns; each figure is a median, and each
// ratio the median of the ratios of runs made side by side.
// Usage: bench_startup [--runs N] [program...]   (N rounds whose memory is read, after 3 N rounds
// timed; default 15; the programs: the utility of this build, in English
// and in German). A program may carry its arguments, blank-separated: "build/app/qtrv --lang pl".
#include "bench_stats.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kDefaultRuns = 15;
// Starts timed for each start whose memory is read (those take a second each).
constexpr int kTimedRoundsPerRun = 3;

pid_t spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) {
        return -1;
    }
    return pid;
}

void stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

double residentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

// Waits for a top-level window to be mapped on the display; false after 20 s.
bool waitForMap(xcb_connection_t* x) {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped) {
                return true;
            }
        }
        pollfd wait{xcb_get_file_descriptor(x), POLLIN, 0};
        ::poll(&wait, 1, 10);
    }
    return false;
}

// Time the process's main thread has spent on a processor so far: on a shared, busy machine
// this shows what start-up itself costs, without the waits for a processor.
double mainThreadCpuMs(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double nanoseconds = 0;
    schedstat >> nanoseconds;
    return nanoseconds / 1e6;
}

struct Run {
    double startMs;
    double cpuMs;
    double residentMiB;
};

// One start of the command: its times, and with `memory` its resident memory a second later.
bool measure(xcb_connection_t* x, const std::vector<std::string>& command, bool memory, Run& run) {
    const auto started = Clock::now();
    const pid_t pid = spawn(command);
    if (pid < 0 || !waitForMap(x)) {
        return false;
    }
    run.startMs = microsecondsSince(started) / 1000.0;
    run.cpuMs = mainThreadCpuMs(pid);
    if (memory) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        run.residentMiB = residentMiB(pid);
    }
    stop(pid);
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
        std::free(event); // the unmap and destroy of this run
    }
    return true;
}

// The ratios of runs made side by side, a[i] / b[i], and the given quantile of them.
double ratioQuantile(double fraction, const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> ratios(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ratios[i] = a[i] / b[i];
    }
    return percentile(ratios, fraction);
}

// A program as its command line reads.
std::string named(const std::vector<std::string>& command) {
    std::string line;
    for (const std::string& word : command) {
        line += (line.empty() ? "" : " ") + word;
    }
    return line;
}

} // namespace

int main(int argc, char* argv[]) {
    int display = 90;
    while (::access(("/tmp/.X11-unix/X" + std::to_string(display)).c_str(), F_OK) == 0) {
        ++display;
    }
    const std::string name = ":" + std::to_string(display);
    const pid_t xvfb =
        spawn({"/usr/bin/Xvfb", name, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    xcb_connection_t* x = nullptr;
    for (int i = 0; i < 100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        x = xcb_connect(name.c_str(), nullptr);
        if (!xcb_connection_has_error(x)) {
            break;
        }
        xcb_disconnect(x);
        x = nullptr;
    }
    if (xvfb < 0 || x == nullptr) {
        std::fprintf(stderr, "cannot start Xvfb on %s\n", name.c_str());
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
    ::setenv("DISPLAY", name.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // A runtime folder of their own, as a desktop session gives: no virtual ports, no warnings.
    char runtime[] = "/tmp/bench_startup.XXXXXX";
    if (::mkdtemp(runtime) == nullptr) {
        std::fprintf(stderr, "cannot make a runtime folder\n");
        return 1;
    }
    ::setenv("XDG_RUNTIME_DIR", runtime, 1);

    // The utility (or the builds named on the command line, each beside the others), then the
    // two bare windows, in turns: every round gives each program a ratio against the bare window
    // with text measured next to it.
    std::vector<std::vector<std::string>> commands;
    int runs = kDefaultRuns;
    for (int a = 1; a < argc; ++a) {
        if (std::string(argv[a]) == "--runs" && a + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++a]));
            continue;
        }
        std::vector<std::string> words;
        std::istringstream command(argv[a]);
        for (std::string word; command >> word;) {
            words.push_back(word);
        }
        commands.push_back(words);
    }
    if (commands.empty()) {
        // English, and a language whose catalogue is loaded: it alone, the others never.
        commands.push_back({QTRV_PATH});
        commands.push_back({QTRV_PATH, "--lang", "de"});
    }
    const std::size_t programs = commands.size();
    commands.push_back({BARE_WINDOW_PATH});
    commands.push_back({BARE_WINDOW_PATH, "--text"});
    const std::size_t empty = programs, text = programs + 1;
    std::vector<std::vector<double>> ms(commands.size()), cpu(commands.size()),
        mib(commands.size());
    // The times first, each program started right after the one before, so that the starts of a
    // round lie within a fraction of a second: a shared machine's pace drifts over seconds, and
    // rounds a second apart for the memory took that drift into their ratios. Then the memory.
    const int timedRounds = kTimedRoundsPerRun * runs;
    for (int i = 0; i < timedRounds + runs; ++i) {
        const bool memory = i >= timedRounds;
        // Each round starts with another program, so that none always runs first.
        for (std::size_t k = 0; k < commands.size(); ++k) {
            const std::size_t c = (k + static_cast<std::size_t>(i)) % commands.size();
            Run run{};
            if (!measure(x, commands[c], memory, run)) {
                std::fprintf(stderr, "a window did not appear\n");
                stop(xvfb);
                return 1;
            }
            if (memory) {
                mib[c].push_back(run.residentMiB);
            } else {
                ms[c].push_back(run.startMs);
                cpu[c].push_back(run.cpuMs);
            }
        }
    }
    xcb_disconnect(x);
    stop(xvfb);
    ::rmdir(runtime);

    std::printf("start to window mapped (Xvfb), median of %d paired runs\n", timedRounds);
    std::printf("  bare window with one line of text: %7.1f ms\n", percentile(ms[text], 0.5));
    std::printf("  bare window, empty:                %7.1f ms\n", percentile(ms[empty], 0.5));
    for (std::size_t p = 0; p < programs; ++p) {
        const double low = ratioQuantile(0.25, ms[p], ms[text]);
        const double high = ratioQuantile(0.75, ms[p], ms[text]);
        std::printf("  %s: %.1f ms, ratio to the bare window with text %.2f (quartiles %.2f to "
                    "%.2f; target at most 1.1), to the empty one %.2f\n",
                    named(commands[p]).c_str(), percentile(ms[p], 0.5),
                    ratioQuantile(0.5, ms[p], ms[text]), low, high,
                    ratioQuantile(0.5, ms[p], ms[empty]));
    }
    std::printf("main thread's processor time until the window is mapped, median\n");
    std::printf("  bare window with one line of text: %7.1f ms\n", percentile(cpu[text], 0.5));
    std::printf("  bare window, empty:                %7.1f ms\n", percentile(cpu[empty], 0.5));
    for (std::size_t p = 0; p < programs; ++p) {
        std::printf("  %s: %.1f ms, ratio to the bare window with text %.2f\n",
                    named(commands[p]).c_str(), percentile(cpu[p], 0.5),
                    ratioQuantile(0.5, cpu[p], cpu[text]));
    }
    std::printf("resident memory a second after start, median of %d paired runs\n", runs);
    std::printf("  bare window with one line of text: %7.2f MiB\n", percentile(mib[text], 0.5));
    std::printf("  bare window, empty:                %7.2f MiB\n", percentile(mib[empty], 0.5));
    for (std::size_t p = 0; p < programs; ++p) {
        // Three places: the target lies within the rounding of two.
        std::printf("  %s: %.2f MiB, ratio to the bare window with text %.3f (target at most "
                    "1.15), to the empty one %.2f\n",
                    named(commands[p]).c_str(), percentile(mib[p], 0.5),
                    ratioQuantile(0.5, mib[p], mib[text]), ratioQuantile(0.5, mib[p], mib[empty]));
    }
    return 0;
}
