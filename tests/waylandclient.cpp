// Built into every test that runs as a Wayland client: sets its process up
// as the program sets itself up there, and steps around two faults of the
// compositor and of Qt that only a test's pace reaches.
//
// As the program: Qt's Wayland teardown waits for its reading threads to
// sleep first (widgets/waylandexit.h tells why), for the tests that never go
// through the program's own set-up.
//
// Weston 14 (Debian 13) crashes now and then when windows come and go
// quickly: a configure it has queued goes to a toplevel that no longer exists
// (a segmentation fault in wl_resource_post_event, called from an idle
// callback of libweston). Its tests died so in 1 of about 10 runs of
// tst_numericedit_wayland, always in the window shown right after the last
// test's window went, and once in tst_uripage_wayland amid popups. So just
// before a test's window is hidden, and again once it is, the test waits
// until Weston has handled everything sent so far (a round trip on a queue of
// its own, which dispatches none of Qt's events).
//
// Qt before 6.5 (Debian 12) takes a window's frame callback (the
// compositor's "frame done") on a thread of its own and destroys it there
// without the lock that hiding the window takes to destroy it too. A window
// hidden in the microseconds the "done" takes on that thread has its callback
// destroyed twice, and libwayland aborts the process ("wl_proxy_unref:
// Assertion `proxy->refcount > 0' failed", from QWaylandWindow::reset). So in
// a test on that Qt a window about to lose its surface first waits for the
// frame it last committed, with Qt's own wait (at most 100 ms, as long as Qt
// waits for a frame before it takes a window as hidden).
//
// A hand never hides a window within a frame of its last drawing, nor shows
// one a millisecond after closing another; a test does both all the time. The
// program is left as it is: it would need Qt's private interface.
#include "widgets/qtdifferences.h"
#include "widgets/waylandexit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

#include <dlfcn.h>

struct wl_display;
struct wl_event_queue;

namespace QtWaylandClient
{
class QWaylandWindow;
}

namespace
{

// A symbol of a library Qt has loaded already, or a fatal error.
void* loadedSymbol(const char* library, const char* name)
{
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    void* symbol = handle != nullptr ? dlsym(handle, name) : nullptr;
    if (symbol == nullptr)
        qFatal("waylandclient: %s has no %s", library, name);
    return symbol;
}

// QtWaylandClient::QWaylandWindow::waitForFrameSync(int), exported by Qt's
// Wayland client library, called with the window as its first argument.
using WaitForFrameSync = bool (*)(QtWaylandClient::QWaylandWindow* window, int timeout);
constexpr int frameTimeoutMs = 100;

class WaylandClient : public QObject
{
    Q_OBJECT

public:
    explicit WaylandClient(QObject* parent) : QObject(parent)
    {
        const char* libwayland = "libwayland-client.so.0";
        using CreateQueue = wl_event_queue* (*)(wl_display*);
        display_ = static_cast<wl_display*>(
            QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
        if (display_ == nullptr)
            qFatal("waylandclient: Qt's Wayland platform has no wl_display");
        queue_ = reinterpret_cast<CreateQueue>(loadedSymbol(libwayland, "wl_display_create_queue"))(
            display_);
        roundTrip_ =
            reinterpret_cast<RoundTrip>(loadedSymbol(libwayland, "wl_display_roundtrip_queue"));
        if (kv::qtdiff::runningQtBefore(6, 5)) {
            waitForFrame_ = reinterpret_cast<WaitForFrameSync>(
                loadedSymbol("libQt6WaylandClient.so.6",
                             "_ZN15QtWaylandClient14QWaylandWindow16waitForFrameSyncEi"));
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::PlatformSurface:
            if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated) {
                if (auto* window = qobject_cast<QWindow*>(watched))
                    watch(window);
            }
            break;
        case QEvent::Hide: // to a window, once its surface is gone
            if (qobject_cast<QWindow*>(watched) != nullptr)
                roundTrip();
            break;
        default:
            break;
        }
        return false;
    }

private slots:
    // Emitted before the window's surface goes.
    void visibilityChanging(bool visible)
    {
        if (!visible)
            roundTrip();
    }

    // Emitted by the Wayland window in its reset, before it destroys the
    // frame callback.
    void surfaceGoing()
    {
        // QObject is the first base of QWaylandWindow: the same address.
        waitForFrame_(reinterpret_cast<QtWaylandClient::QWaylandWindow*>(sender()), frameTimeoutMs);
    }

private:
    using RoundTrip = int (*)(wl_display*, wl_event_queue*);

    // Until Weston has handled all that was sent.
    void roundTrip()
    {
        if (roundTrip_(display_, queue_) < 0)
            qFatal("waylandclient: the Wayland connection broke");
    }

    void watch(QWindow* window)
    {
        connect(window, &QWindow::visibleChanged, this, &WaylandClient::visibilityChanging,
                Qt::UniqueConnection);
        if (waitForFrame_ == nullptr)
            return;
        auto* platformWindow = dynamic_cast<QObject*>(window->handle());
        if (platformWindow == nullptr ||
            !platformWindow->inherits("QtWaylandClient::QWaylandWindow"))
            qFatal("waylandclient: %s has no Wayland window", qPrintable(window->objectName()));
        if (!connect(platformWindow, SIGNAL(wlSurfaceDestroyed()), this, SLOT(surfaceGoing()),
                     Qt::DirectConnection))
            qFatal("waylandclient: Qt's Wayland window has no wlSurfaceDestroyed signal");
    }

    wl_display* display_ = nullptr;
    wl_event_queue* queue_ = nullptr;
    RoundTrip roundTrip_ = nullptr;
    WaitForFrameSync waitForFrame_ = nullptr;
};

void setUpWaylandClient()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    kv::settleWaylandReadersAtExit();
    auto* app = QCoreApplication::instance();
    app->installEventFilter(new WaylandClient(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpWaylandClient)

#include "waylandclient.moc"
