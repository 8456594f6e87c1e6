// Whole-process start-up: the kalvero program, started with "--quit-after-show", against an
// empty Qt window program (and the same with a menu bar and one label), each from exec to exit
// after the first shown frame's events. Wall time is the iteration time; the peak resident
// memory of the child (getrusage's ru_maxrss) is the counter "peak_rss_MiB".
// KalveroAgainstEmptyWindow runs the three per iteration and gives the ratios of kalvero to
// each yardstick in time and in memory.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// Starts a program as a child process, waits for it to exit and hands its wall time and peak
// memory to the benchmark library. RunToExit does this for one run, in an environment built by
// ChildEnvironment around a ScratchHome. The benchmarks supply an argument list and report the
// seconds through SetIterationTime, so they are registered with UseManualTime. One scratch home
// serves all iterations of a benchmark call, so later runs find whatever files earlier ones left.
// A child that cannot start or fails throws, which ends the benchmark as skipped with an error.
extern char** environ;

namespace {

// A throw-away home, so the program reads no user's settings and opens no user's births.
class ScratchHome {
  public:
    ScratchHome() {
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable
        // string; afterwards it holds the real folder name.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kalvero-startup-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch folder");
        }
        path_ = pattern;
    }
    ~ScratchHome() {
        // The error_code overload reports a failed removal without throwing from the destructor;
        // the folder then stays behind.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would be a second owner, and the first one destroyed would delete the folder under
    // the other.
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

struct ProcessRun {
    double seconds = 0;
    double peakRssMiB = 0;
};

// This is the child's entire environment: nothing is inherited, so the caller's own Qt or locale
// variables cannot change the timing.
std::vector<std::string> ChildEnvironment(const ScratchHome& home) {
    const std::string root = home.path().string();
    return {"QT_QPA_PLATFORM=offscreen",
            "HOME=" + root,
            "XDG_CONFIG_HOME=" + root + "/config",
            "XDG_DATA_HOME=" + root + "/data",
            "XDG_CACHE_HOME=" + root + "/cache",
            "XDG_RUNTIME_DIR=" + root,
            "LANG=C.UTF-8",
            "PATH=/usr/bin:/bin"};
}

ProcessRun RunToExit(const std::vector<std::string>& arguments, const ScratchHome& home) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // The pointers borrow the strings' storage, so the arguments must outlive the spawn; the
        // cast only satisfies the char* signature.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // Kept in a named local because envp points into these strings.
    const std::vector<std::string> environment = ChildEnvironment(home);
    std::vector<char*> envp;
    for (const std::string& entry : environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    // Both arrays must end in a null pointer, which is how the system finds their length.
    envp.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    // posix_spawn does not search PATH, so the first argument must be a usable path. Failure comes
    // back as a non-zero result.
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, where getrusage for all children would mix the
    // runs. A signal or a non-zero exit code throws, so a crashed start is never counted as a fast
    // one.
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        throw std::runtime_error(arguments[0] + " did not end cleanly");
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Linux gives ru_maxrss in KiB, so 51200 becomes 50 MiB.
    return {elapsed.count(), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

const std::vector<std::string> kEmptyWindow{EMPTY_WINDOW_PROGRAM};
const std::vector<std::string> kWindowWithText{EMPTY_WINDOW_PROGRAM, "--with-text"};
const std::vector<std::string> kKalvero{KALVERO_PROGRAM, "--quit-after-show"};

void MeasureProgram(benchmark::State& state, const std::vector<std::string>& program) {
    const ScratchHome home;
    double peak = 0;
    try {
        for (auto _ : state) {
            const ProcessRun run = RunToExit(program, home);
            state.SetIterationTime(run.seconds);
            peak = std::max(peak, run.peakRssMiB);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    state.counters["peak_rss_MiB"] = peak;
}

void EmptyWindowProcess(benchmark::State& state) {
    MeasureProgram(state, kEmptyWindow);
}
BENCHMARK(EmptyWindowProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

void WindowWithTextProcess(benchmark::State& state) {
    MeasureProgram(state, kWindowWithText);
}
BENCHMARK(WindowWithTextProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

void KalveroProcess(benchmark::State& state) {
    MeasureProgram(state, kKalvero);
}
BENCHMARK(KalveroProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

void KalveroAgainstEmptyWindow(benchmark::State& state) {
    const ScratchHome home;
    ProcessRun empty;
    ProcessRun withText;
    ProcessRun kalvero;
    // Seconds add up over the iterations, while memory keeps the highest peak of any run.
    const auto add = [](ProcessRun& total, const ProcessRun& run) {
        total.seconds += run.seconds;
        total.peakRssMiB = std::max(total.peakRssMiB, run.peakRssMiB);
    };
    try {
        for (auto _ : state) {
            const ProcessRun kalveroRun = RunToExit(kKalvero, home);
            add(empty, RunToExit(kEmptyWindow, home));
            add(withText, RunToExit(kWindowWithText, home));
            add(kalvero, kalveroRun);
            // Only kalvero's own time is the iteration time; the yardsticks show up in the ratios
            // alone.
            state.SetIterationTime(kalveroRun.seconds);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    // A ratio of sums, not a mean of ratios: kalvero at 0.3 and 0.5 s against 0.1 and 0.3 s gives
    // 0.8 / 0.4 = 2.
    state.counters["time_ratio"] = kalvero.seconds / empty.seconds;
    state.counters["rss_ratio"] = kalvero.peakRssMiB / empty.peakRssMiB;
    state.counters["time_ratio_text"] = kalvero.seconds / withText.seconds;
    state.counters["rss_ratio_text"] = kalvero.peakRssMiB / withText.peakRssMiB;
}
BENCHMARK(KalveroAgainstEmptyWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
