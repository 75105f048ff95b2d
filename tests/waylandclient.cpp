// Built into every test that runs as a Wayland client, which it sets up as
// the program sets itself up there, and more.
//
// As the program: Qt's Wayland teardown waits for its reading threads to
// sleep first (widgets/waylandexit.h tells why), for the tests that never go
// through the program's own set-up.
//
// More: Qt before 6.5 takes a window's frame callback (the compositor's
// "frame done") on a thread of its own and destroys it there without the
// lock that hiding the window takes to destroy it too. A window hidden in the
// microseconds the "done" takes on that thread has its callback destroyed
// twice, and libwayland aborts the process ("wl_proxy_unref: Assertion
// `proxy->refcount > 0' failed", from QWaylandWindow::reset). A user does not
// hide a window within a frame of its last drawing; a test, closing windows
// and popups as fast as it drives them, does all the time, and once in some
// hundred runs a test died so. So in a test on that Qt a window about to lose
// its surface first waits for the frame it last committed, with Qt's own wait
// (at most 100 ms, as long as Qt waits for a frame before it takes a window
// as hidden). The program is left as it is there, since a hand is never that
// fast and the wait needs Qt's private interface.
#include "widgets/qtdifferences.h"
#include "widgets/waylandexit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <dlfcn.h>

namespace QtWaylandClient
{
class QWaylandWindow;
}

namespace
{

// QtWaylandClient::QWaylandWindow::waitForFrameSync(int), exported by Qt's
// Wayland client library, called with the window as its first argument.
using WaitForFrameSync = bool (*)(QtWaylandClient::QWaylandWindow* window, int timeout);
constexpr int frameTimeoutMs = 100;

class FrameWait : public QObject
{
    Q_OBJECT

public:
    FrameWait(WaitForFrameSync wait, QObject* parent) : QObject(parent), wait_(wait) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()
                   == QPlatformSurfaceEvent::SurfaceCreated) {
            if (auto* window = qobject_cast<QWindow*>(watched))
                watch(window);
        }
        return false;
    }

private slots:
    // Emitted by the Wayland window in its reset, before it destroys the
    // frame callback.
    void surfaceGoing()
    {
        // QObject is the first base of QWaylandWindow: the same address.
        wait_(reinterpret_cast<QtWaylandClient::QWaylandWindow*>(sender()), frameTimeoutMs);
    }

private:
    void watch(QWindow* window)
    {
        auto* platformWindow = dynamic_cast<QObject*>(window->handle());
        if (platformWindow == nullptr || !platformWindow->inherits("QtWaylandClient::QWaylandWindow"))
            qFatal("waylandclient: %s has no Wayland window", qPrintable(window->objectName()));
        if (!connect(platformWindow, SIGNAL(wlSurfaceDestroyed()), this, SLOT(surfaceGoing()),
                     Qt::DirectConnection))
            qFatal("waylandclient: Qt's Wayland window has no wlSurfaceDestroyed signal");
    }

    WaitForFrameSync wait_;
};

void setUpWaylandClient()
{
    kv::settleWaylandReadersAtExit();
    if (QGuiApplication::platformName() != QLatin1String("wayland") || !kv::qtdiff::runningQtBefore(6, 5))
        return;
    void* library = dlopen("libQt6WaylandClient.so.6", RTLD_LAZY | RTLD_NOLOAD);
    void* symbol = library != nullptr
                       ? dlsym(library, "_ZN15QtWaylandClient14QWaylandWindow16waitForFrameSyncEi")
                       : nullptr;
    if (symbol == nullptr)
        qFatal("waylandclient: Qt's Wayland client library has no QWaylandWindow::waitForFrameSync");
    auto* app = QCoreApplication::instance();
    app->installEventFilter(new FrameWait(reinterpret_cast<WaitForFrameSync>(symbol), app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpWaylandClient)

#include "waylandclient.moc"
