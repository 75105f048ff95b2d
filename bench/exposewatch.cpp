// A Qt generic plugin the start-up benchmark loads into the programs it
// times, so that they run as built and installed, unchanged: the programs
// are started with QT_PLUGIN_PATH naming the folder above generic/ and
//   QT_QPA_GENERIC_PLUGINS=kvexposewatch          at the first expose of any
//       window, lets the window draw its first frame (Qt Widgets paints the
//       whole window and hands it to the window system while it handles
//       the expose), then prints the steady clock in nanoseconds (the clock
//       the benchmark reads: CLOCK_MONOTONIC on Linux, the performance
//       counter on Windows) and ends the process at once (no teardown is
//       measured)
//   QT_QPA_GENERIC_PLUGINS=kvexposewatch:idle=S   quits the application
//       after S seconds instead (for its idle CPU time)
// Qt creates the plugin while it builds the application object, before
// any window.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace
{

class ExposeWatch : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed() && !drawing_) {
            // The window handles the expose (and draws) inside this call.
            drawing_ = true;
            QCoreApplication::sendEvent(window, event);
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("%lld\n", static_cast<long long>(
                                      std::chrono::duration_cast<std::chrono::nanoseconds>(now)
                                          .count()));
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    bool drawing_ = false;
};

} // namespace

class ExposeWatchPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "exposewatch.json")

public:
    QObject* create(const QString& key, const QString& setting) override
    {
        if (key != QLatin1String("kvexposewatch"))
            return nullptr;
        if (setting.startsWith(QLatin1String("idle="))) {
            const int seconds = setting.mid(5).toInt();
            QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
            return new QObject;
        }
        auto* watch = new ExposeWatch;
        QCoreApplication::instance()->installEventFilter(watch);
        return watch;
    }
};

#include "exposewatch.moc"
