// Helpers for widget tests: steps that stop the test when their check
// fails, locales with a comma and with a point, the platform, waiting for a
// window to be active, and a watchdog that handles the next modal dialog
// from a timer so that a test driving a handler that opens one never hangs.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLocale>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

// Runs a fixture step that checks what it does (pick, click, or a test's own
// helper). A failed check only returns from the helper it is in: the test
// function returns too, rather than carry on from a state it never reached.
#define KV_STEP(step)                                                                              \
    do {                                                                                           \
        step;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

namespace testing
{

inline QLocale commaLocale()
{
    return QLocale(QLocale::Hungarian, QLocale::Hungary);
}

inline QLocale pointLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// Waits until `window` is the active window, with the keyboard, as a window
// manager or a Wayland compositor leaves a window that has just been shown.
// (QTest's qWaitForWindowActive gives up at once where a program cannot
// activate its own windows, as on Wayland, though the compositor does; and
// there a window is reported active before the keyboard arrives.)
inline bool waitActive(QWidget* window, int timeoutMs = 5000)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, timeoutMs);
}

inline bool onWayland()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

inline bool onX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Counts the events of one type that reach an object, to wait for one.
class EventCounter : public QObject
{
public:
    EventCounter(QObject* watched, QEvent::Type type) : type_(type)
    {
        watched->installEventFilter(this);
    }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            ++count_;
        return false;
    }

private:
    QEvent::Type type_;
    int count_ = 0;
};

// Qt 6.4's Wayland client can free a window's pending frame callback twice
// when the window goes while the callback is on its way (its event thread
// and the main thread race; libwayland's assertion "proxy->refcount > 0"
// ends the process; mended in later Qt): a test that ends a window the
// moment it is drawn (a dialog answered as it appears) lets the callback
// arrive first. Qt delivers a requested update only after it.
inline void letFrameArrive(QWidget* window)
{
    QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!onWayland() || !handle || !window->isVisible())
        return;
    EventCounter updates(handle, QEvent::UpdateRequest);
    handle->requestUpdate();
    static_cast<void>(QTest::qWaitFor([&updates] { return updates.count() > 0; }, 1000));
}

// Whether the program places its own windows and the pointer. Not on
// Wayland: there the compositor alone decides where a window goes and which
// one is active, and only the user moves the pointer.
inline bool placesItsOwnWindows()
{
    return !onWayland();
}

inline QLocale localeNamed(const QString& name)
{
    return name == QLatin1String("comma") ? commaLocale() : pointLocale();
}

// Waits (from the event loop) for a modal widget to appear, then calls
// `handle` with it. Whatever `handle` does, a dialog still open after
// `timeoutMs` is closed so the test goes on; `seen` tells whether one came.
class ModalWatch
{
public:
    explicit ModalWatch(std::function<void(QWidget*)> handle, int timeoutMs = 5000)
        : handle_(std::move(handle)), timeoutMs_(timeoutMs)
    {
        clock_.start();
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    bool seen() const { return seen_; }
    int count() const { return count_; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != last_) {
            last_ = modal;
            seen_ = true;
            ++count_;
            letFrameArrive(modal);
            handle_(modal);
            return;
        }
        if (modal && clock_.elapsed() > timeoutMs_) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->close();
        }
    }

    std::function<void(QWidget*)> handle_;
    int timeoutMs_;
    QElapsedTimer clock_;
    QTimer timer_;
    QPointer<QWidget> last_;
    bool seen_ = false;
    int count_ = 0;
};

} // namespace testing
