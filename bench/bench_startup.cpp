// Start-up as the user meets it: whole processes, from exec to the shown main
// window and out again, offscreen. Pellix (startup_pellix, built from
// app/main.cpp) is timed against a bare Qt main window (startup_floor); the two
// take turns so that noise on the machine falls on both alike. Counters: each
// one's wall time and peak memory (resident set, from the kernel's accounting
// of the ended process), and the ratios pellix/floor of wall time, CPU time and
// peak memory. Use --benchmark_repetitions=10 and read the medians.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run
{
    bool ok = false;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double maxRssMiB = 0;
};

// The probes are built beside this program.
std::filesystem::path BesideSelf(const char* name)
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// The environment, with the offscreen platform in place of any other.
std::vector<std::string> OffscreenEnvironment()
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        if (std::string_view(*entry).starts_with("QT_QPA_PLATFORM="))
            continue;
        entries.emplace_back(*entry);
    }
    entries.emplace_back("QT_QPA_PLATFORM=offscreen");
    return entries;
}

// Runs the program to its end, its output discarded.
Run RunToEnd(const std::filesystem::path& program, const std::vector<std::string>& environment)
{
    std::vector<char*> envp;
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.wallSeconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.maxRssMiB = usage.ru_maxrss / 1024.0; // kilobytes on Linux
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// Iteration time is Pellix's; the floor's is a counter beside it.
void BM_StartupPellixAgainstFloor(benchmark::State& state)
{
    const std::filesystem::path floor = BesideSelf("startup_floor");
    const std::filesystem::path pellix = BesideSelf("startup_pellix");
    const std::vector<std::string> environment = OffscreenEnvironment();
    // The first runs read the libraries from disk; neither is timed.
    if (!RunToEnd(floor, environment).ok || !RunToEnd(pellix, environment).ok) {
        state.SkipWithError("a start-up probe failed to run");
        return;
    }

    Run floorTotal;
    Run pellixTotal;
    bool pellixFirst = false;
    for (auto _ : state) {
        pellixFirst = !pellixFirst;
        const Run first = RunToEnd(pellixFirst ? pellix : floor, environment);
        const Run second = RunToEnd(pellixFirst ? floor : pellix, environment);
        const Run& pellixRun = pellixFirst ? first : second;
        const Run& floorRun = pellixFirst ? second : first;
        if (!pellixRun.ok || !floorRun.ok) {
            state.SkipWithError("a start-up probe failed to run");
            return;
        }
        state.SetIterationTime(pellixRun.wallSeconds);
        pellixTotal.wallSeconds += pellixRun.wallSeconds;
        pellixTotal.cpuSeconds += pellixRun.cpuSeconds;
        pellixTotal.maxRssMiB += pellixRun.maxRssMiB;
        floorTotal.wallSeconds += floorRun.wallSeconds;
        floorTotal.cpuSeconds += floorRun.cpuSeconds;
        floorTotal.maxRssMiB += floorRun.maxRssMiB;
    }
    const double runs = double(state.iterations());
    state.counters["floor_ms"] = 1000 * floorTotal.wallSeconds / runs;
    state.counters["pellix_ms"] = 1000 * pellixTotal.wallSeconds / runs;
    state.counters["ratio"] = pellixTotal.wallSeconds / floorTotal.wallSeconds;
    state.counters["cpu_ratio"] = pellixTotal.cpuSeconds / floorTotal.cpuSeconds;
    state.counters["floor_maxrss_mib"] = floorTotal.maxRssMiB / runs;
    state.counters["pellix_maxrss_mib"] = pellixTotal.maxRssMiB / runs;
    state.counters["rss_ratio"] = pellixTotal.maxRssMiB / floorTotal.maxRssMiB;
}
BENCHMARK(BM_StartupPellixAgainstFloor)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
