// Start-up to the first map, as a user sees a window appear, for any X
// program: the time from starting it to the X server mapping its first
// window (with a window manager, the manager's frame around it), read from
// the root window's map notifications. The programs run in turn, RUNS times
// each, and are ended once their window is mapped; medians are compared
// with the first program's.
//   bench_firstmap RUNS PROGRAM...
// Needs DISPLAY (tests/x11/on-x-server gives it a server and a window
// manager).
#include "median.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

// The time from starting `program` to the first window mapped on the root
// (in ms), or a negative number when none came within 30 s.
double firstMap(xcb_connection_t* connection, const std::string& program)
{
    // Whatever is still queued from the run before (its window's unmap).
    xcb_flush(connection);
    while (std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> stale{
        xcb_poll_for_event(connection), &std::free})
        ;
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    double ms = -1;
    const Clock::time_point deadline = start + std::chrono::seconds(30);
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (ms < 0 && Clock::now() < deadline) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{
            xcb_poll_for_event(connection), &std::free};
        if (!event) {
            if (xcb_connection_has_error(connection))
                break;
            poll(&fd, 1, 100);
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::vector<std::string> programs(argv + 2, argv + argc);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: no X server (DISPLAY)\n", argv[0]);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<std::vector<double>> times(programs.size());
    for (const std::string& program : programs)
        firstMap(connection, program); // the file cache warmed once
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const double ms = firstMap(connection, programs[i]);
            if (ms < 0) {
                std::fprintf(stderr, "%s: %s mapped no window\n", argv[0], programs[i].c_str());
                return 1;
            }
            times[i].push_back(ms);
        }
    }
    std::printf("start-up to the first map (X server, window manager), median of %d runs each:\n",
                runs);
    const double first = median(times[0]);
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const double m = median(times[i]);
        std::printf("  %-40s %6.1f ms  (%.2f x the first)\n", programs[i].c_str(), m, m / first);
    }
    xcb_disconnect(connection);
    return 0;
}
