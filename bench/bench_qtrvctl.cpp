// The time of `qtrvctl read` against the simulated controller, start to exit, beside the time
// its 59 bytes (read request 2, report 57) need on the wire at 57600 baud and the start of a
// bare Qt Core program. Runs are paired, so both see the same machine; medians are quoted.
// Target: at most the wire time + 1.5 x the bare Qt Core start.
#include "bench_stats.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 15;
constexpr int kRunsPerRound = 4;
constexpr int kWireCharacters = 2 + 57;

// Starts `arguments` with standard output thrown away; its pid, or -1.
pid_t spawn(const std::vector<std::string>& arguments, bool quiet) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Milliseconds from start to exit of one run; negative when it failed.
double timedRun(const std::vector<std::string>& arguments) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = spawn(arguments, true);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    return microsecondsSince(start) / 1000.0;
}

std::vector<double> runs(const std::vector<std::string>& arguments, bool& failed) {
    std::vector<double> times;
    for (int i = 0; i < kRunsPerRound; ++i) {
        const double ms = timedRun(arguments);
        failed = failed || ms < 0;
        times.push_back(ms);
    }
    return times;
}

} // namespace

int main() {
    char folder[] = "/tmp/qtrv-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("XDG_RUNTIME_DIR", folder, 1);
    // The tune history goes to the benchmark's folder, on the same disk as the user's home.
    setenv("XDG_DATA_HOME", (std::string(folder) + "/data").c_str(), 1);
    const std::string port = std::string(folder) + "/qtrv/bench";
    const pid_t sim = spawn({QTRV_SIM_PATH, "--name", "bench"}, true);
    for (int i = 0; i < 300 && !std::filesystem::exists(port); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (sim < 0 || !std::filesystem::exists(port)) {
        std::printf("qtrv-sim did not publish %s\n", port.c_str());
        return 1;
    }

    bool failed = false;
    const auto [reads, bare] = sideBySide(
        kRounds,
        [&] {
            return runs({QTRVCTL_PATH, "read", "--port", port}, failed);
        },
        [&] { return runs({BARE_CORE_PATH}, failed); });
    // A write keeps what it replaces and its own entry on the disk before it exits: beside the
    // same write with no history, what the history's appends and syncs add.
    const std::vector<std::string> write{QTRVCTL_PATH, "write", "--port", port, "acceleration=150"};
    std::vector<std::string> writeNoHistory = write;
    writeNoHistory.insert(writeNoHistory.begin() + 2, "--no-history");
    const auto [kept, none] = sideBySide(
        kRounds, [&] { return runs(write, failed); }, [&] { return runs(writeNoHistory, failed); });
    kill(sim, SIGTERM);
    waitpid(sim, nullptr, 0);
    std::filesystem::remove_all(folder);
    if (failed) {
        std::printf("a run failed: qtrvctl read or write did not end with status 0\n");
        return 1;
    }

    const double wire = kWireCharacters * kWireCharacterMicroseconds / 1000.0;
    const double readMedian = percentile(reads, 0.5);
    const double bareMedian = percentile(bare, 0.5);
    const double target = wire + 1.5 * bareMedian;
    std::printf("qtrvctl read against qtrv-sim, %zu runs paired with a bare Qt Core program\n",
                reads.size());
    std::printf("  qtrvctl read, start to exit:   median %6.2f ms (10%% %6.2f, 90%% %6.2f)\n",
                readMedian, percentile(reads, 0.1), percentile(reads, 0.9));
    std::printf("  bare Qt Core program:          median %6.2f ms (10%% %6.2f, 90%% %6.2f)\n",
                bareMedian, percentile(bare, 0.1), percentile(bare, 0.9));
    std::printf("  the same 59 bytes on the wire: %6.2f ms (57600 baud, %.1f us a character)\n",
                wire, kWireCharacterMicroseconds);
    std::printf("  target: wire + 1.5 x bare =    %6.2f ms; qtrvctl read is %.2f of it (%s)\n",
                target, readMedian / target, readMedian <= target ? "within" : "over");
    const double keptMedian = percentile(kept, 0.5);
    const double noneMedian = percentile(none, 0.5);
    std::printf("qtrvctl write against qtrv-sim, %zu runs each, paired\n", kept.size());
    std::printf("  history kept (synced):          median %6.2f ms (10%% %6.2f, 90%% %6.2f)\n",
                keptMedian, percentile(kept, 0.1), percentile(kept, 0.9));
    std::printf("  --no-history:                   median %6.2f ms (10%% %6.2f, 90%% %6.2f)\n",
                noneMedian, percentile(none, 0.1), percentile(none, 0.9));
    std::printf("  the history adds to each write: %6.2f ms (median)\n", keptMedian - noneMedian);
    return 0;
}
