// Start-up benchmark: time from process start to the main window's first
// frame drawn and peak resident memory, for the calculator as installed, a bare
// Qt Widgets window and a bare window with one line of text, in alternating
// runs; then the calculator's idle CPU with its clock running. Each program
// is started as it is, with the plugin of exposewatch.cpp loaded by Qt to
// report its first frame. Built for Linux and for Windows, where it runs
// its Windows children under the same Wine.
//   bench_startup PROGRAM BENCH_FOLDER [RUNS] [IDLE_SECONDS]
// BENCH_FOLDER holds bench_startup_bare and the plugin's generic/ folder.
#include "median.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace
{

// The clock the plugin prints at a first expose (exposewatch.cpp).
long long steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Run {
    double startupMs = 0;
    double peakMb = 0;
    double cpuSeconds = 0;
};

#ifdef _WIN32
// Windows (and Wine): the child's peak working set and its CPU time, the
// counterparts of ru_maxrss and ru_utime + ru_stime.
Run runChild(const std::string& program, const std::vector<std::string>& args)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        std::exit(1);
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    std::string commandLine = "\"" + program + "\"";
    for (const std::string& a : args)
        commandLine += " " + a;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    const long long start = steadyNs();
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process))
        std::exit(1);
    CloseHandle(writeEnd);
    std::string out;
    char buffer[256];
    DWORD n = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &n, nullptr) && n > 0)
        out.append(buffer, n);
    CloseHandle(readEnd);
    WaitForSingleObject(process.hProcess, INFINITE);
    Run run;
    if (!out.empty())
        run.startupMs = static_cast<double>(std::atoll(out.c_str()) - start) / 1e6;
    PROCESS_MEMORY_COUNTERS memory{};
    if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory))
        run.peakMb = static_cast<double>(memory.PeakWorkingSetSize) / (1024.0 * 1024.0);
    FILETIME created, ended, kernel, user;
    if (GetProcessTimes(process.hProcess, &created, &ended, &kernel, &user)) {
        const auto seconds = [](const FILETIME& t) {
            return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) |
                                       t.dwLowDateTime) /
                   1e7;
        };
        run.cpuSeconds = seconds(kernel) + seconds(user);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}
#else
// Starts `program` with `args`, reads the expose time it prints (if any),
// waits for it and takes its resource use.
Run runChild(const std::string& program, const std::vector<std::string>& args)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        std::exit(1);
    const long long start = steadyNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    std::string out;
    char buffer[256];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Run run;
    if (!out.empty())
        run.startupMs = static_cast<double>(std::atoll(out.c_str()) - start) / 1e6;
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return run;
}
#endif

// The plugin's setting for the children started next.
void watchChildren(const std::string& benchFolder, const std::string& watch)
{
#ifdef _WIN32
    SetEnvironmentVariableA("QT_PLUGIN_PATH", benchFolder.c_str());
    SetEnvironmentVariableA("QT_QPA_GENERIC_PLUGINS", watch.c_str());
#else
    setenv("QT_PLUGIN_PATH", benchFolder.c_str(), 1);
    setenv("QT_QPA_GENERIC_PLUGINS", watch.c_str(), 1);
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM BENCH_FOLDER [RUNS] [IDLE_SECONDS]\n", argv[0]);
        return 2;
    }
    const std::string app = argv[1];
    const std::string folder = argv[2];
    const int runs = argc > 3 ? std::atoi(argv[3]) : 31;
    const int idleSeconds = argc > 4 ? std::atoi(argv[4]) : 10;
#ifdef _WIN32
    const std::string bare = folder + "/bench_startup_bare.exe";
#else
    const std::string bare = folder + "/bench_startup_bare";
#endif
    watchChildren(folder, "kvexposewatch");

    runChild(app, {}); // warm the file cache once
    runChild(bare, {});
    std::vector<double> appMs, bareMs, textMs, appMb, bareMb, textMb;
    for (int i = 0; i < runs; ++i) {
        const Run a = runChild(app, {});
        const Run b = runChild(bare, {});
        const Run t = runChild(bare, {"text"});
        if (a.startupMs <= 0 || b.startupMs <= 0 || t.startupMs <= 0) {
            std::fprintf(stderr, "a program reported no first frame: is the plugin in %s/generic?\n",
                         folder.c_str());
            return 1;
        }
        appMs.push_back(a.startupMs);
        appMb.push_back(a.peakMb);
        bareMs.push_back(b.startupMs);
        bareMb.push_back(b.peakMb);
        textMs.push_back(t.startupMs);
        textMb.push_back(t.peakMb);
    }
    const double startApp = median(appMs), startBare = median(bareMs), startText = median(textMs);
    const double memApp = median(appMb), memBare = median(bareMb), memText = median(textMb);
    // The window with text is the floor for any Qt window that draws text
    // (font set-up dominates): the targets are set against it.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
#ifdef _WIN32
    std::printf("Windows (under Wine where it runs here), platform %s\n",
                platform ? platform : "windows");
#else
    std::printf("platform %s\n", platform ? platform : "default");
#endif
    std::printf("calculator: %s\n", app.c_str());
    std::printf("start-up to the first frame drawn, median of %d runs each:\n"
                "  calculator %.1f ms, bare window %.1f ms, bare window with text %.1f ms\n"
                "  ratio to the bare window %.2f, to the one with text %.2f (target <= 1.10)\n",
                runs, startApp, startBare, startText, startApp / startBare, startApp / startText);
    std::printf("peak resident memory, median of %d runs each:\n"
                "  calculator %.1f MiB, bare window %.1f MiB, bare window with text %.1f MiB\n"
                "  ratio to the bare window %.2f, to the one with text %.2f (target <= 1.10)\n",
                runs, memApp, memBare, memText, memApp / memBare, memApp / memText);

    // Idle: the CPU time of a run of 2 + N seconds less that of a run of 2
    // seconds, over N seconds of wall time.
    watchChildren(folder, "kvexposewatch:idle=2");
    const Run shortRun = runChild(app, {});
    watchChildren(folder, "kvexposewatch:idle=" + std::to_string(2 + idleSeconds));
    const Run longRun = runChild(app, {});
    const double idlePercent = 100.0 * (longRun.cpuSeconds - shortRun.cpuSeconds) / idleSeconds;
    std::printf("idle CPU with the clock running, over %d s: %.2f %% of one core "
                "(target < 0.5 %%)\n",
                idleSeconds, std::max(0.0, idlePercent));
    return 0;
}
