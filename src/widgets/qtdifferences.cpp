#include "widgets/qtdifferences.h"

#include <QtGlobal>

#include <cstdio>

namespace kv::qtdiff
{

bool runningQtBefore(int major, int minor)
{
    int runningMajor = 0;
    int runningMinor = 0;
    if (std::sscanf(qVersion(), "%d.%d", &runningMajor, &runningMinor) != 2)
        return false;
    return runningMajor < major || (runningMajor == major && runningMinor < minor);
}

bool iconEngineSizeInDevicePixels()
{
    static const bool answer = runningQtBefore(6, 8);
    return answer;
}

bool comboBoxSelectionInterface()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    static const bool answer = !runningQtBefore(6, 5);
    return answer;
#else
    return false;
#endif
}

bool popupClosedByKeyOutrunsScreenReader()
{
    static const bool answer = !runningQtBefore(6, 8);
    return answer;
}

QAccessible::Role frameRole()
{
    static const QAccessible::Role role =
        runningQtBefore(6, 8) ? QAccessible::Border : QAccessible::Window;
    return role;
}

} // namespace kv::qtdiff
