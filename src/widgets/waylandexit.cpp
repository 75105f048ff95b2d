#include "widgets/waylandexit.h"

#include <QCoreApplication>
#include <QGuiApplication>

#ifdef Q_OS_LINUX
#include <QDeadlineTimer>
#include <QThread>

#include <dirent.h>

#include <fstream>
#include <string>
#endif

namespace kv
{

#ifdef Q_OS_LINUX
namespace
{

// The kernel's name for Qt's "WaylandEventThread" (cut to 15 characters).
constexpr const char* readerThreadName = "WaylandEventThr";

std::string firstLine(const std::string& path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

} // namespace

// A thread's state is 'S' in its stat while it sleeps; a thread just woken is
// 'R' until it has run.
bool waylandReadersAsleep()
{
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr)
        return true;
    bool asleep = true;
    while (const dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        const std::string folder = std::string("/proc/self/task/") + task->d_name;
        if (firstLine(folder + "/comm") != readerThreadName)
            continue;
        // "tid (name) state ...": the name may hold blanks and brackets.
        const std::string stat = firstLine(folder + "/stat");
        const auto nameEnd = stat.rfind(')');
        if (nameEnd == std::string::npos || nameEnd + 2 >= stat.size() ||
            stat[nameEnd + 2] != 'S') {
            asleep = false;
            break;
        }
    }
    closedir(tasks);
    return asleep;
}

namespace
{

void waitForReadersToSleep()
{
    const QDeadlineTimer deadline(1000);
    while (!waylandReadersAsleep() && !deadline.hasExpired())
        QThread::usleep(100); // lets a reader on this core run
}

} // namespace
#else
bool waylandReadersAsleep()
{
    return true;
}
#endif

void settleWaylandReadersAtExit()
{
#ifdef Q_OS_LINUX
    // Post routines run as the application object goes, before its
    // platform, whose connection ends by stopping the readers.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        qRemovePostRoutine(waitForReadersToSleep); // once, however often asked
        qAddPostRoutine(waitForReadersToSleep);
    }
#endif
}

} // namespace kv
