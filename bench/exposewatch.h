// Used by the start-up benchmark's child programs: when `window` is first
// exposed, prints the steady clock in nanoseconds (the clock the benchmark
// reads: CLOCK_MONOTONIC on Linux, the performance counter on Windows) and
// ends the process at once (no teardown is measured).
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

class ExposeWatch : public QObject
{
public:
    static void install(QWidget& window)
    {
        window.winId(); // creates the native window, so it can be watched
        window.windowHandle()->installEventFilter(new ExposeWatch(&window));
    }

protected:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed()) {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("%lld\n", static_cast<long long>(
                                      std::chrono::duration_cast<std::chrono::nanoseconds>(now)
                                          .count()));
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};
