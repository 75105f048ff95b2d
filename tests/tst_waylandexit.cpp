// What the program's Wayland teardown waits for: no thread named as one of
// Qt's Wayland readers running or about to run. Read from the kernel, so
// checked with threads of that name that spin and that sleep, beside a
// spinning thread of another name.
#include "widgets/waylandexit.h"

#include <QAtomicInteger>
#include <QMutex>
#include <QTest>
#include <QThread>
#include <QWaitCondition>

#include <memory>

namespace
{

// A thread named as its caller asks that spins until told to stop, or sleeps
// on a wait condition until woken.
class Reader : public QThread
{
public:
    enum class Does { Spin, Sleep };

    Reader(const QString& name, Does does) : does_(does) { setObjectName(name); }

    ~Reader() override
    {
        {
            QMutexLocker lock(&mutex_);
            stop_ = true;
            woken_.wakeAll();
        }
        wait();
    }

    bool started() const { return started_.loadAcquire(); }

protected:
    void run() override
    {
        started_.storeRelease(true);
        if (does_ == Does::Spin) {
            while (!stopping()) {
            }
            return;
        }
        QMutexLocker lock(&mutex_);
        while (!stop_)
            woken_.wait(&mutex_);
    }

private:
    bool stopping()
    {
        QMutexLocker lock(&mutex_);
        return stop_;
    }

    Does does_;
    QAtomicInteger<bool> started_ = false;
    QMutex mutex_;
    QWaitCondition woken_;
    bool stop_ = false;
};

} // namespace

class TestWaylandExit : public QObject
{
    Q_OBJECT

private slots:
    void readersAsleep_data();
    void readersAsleep();
};

void TestWaylandExit::readersAsleep_data()
{
    QTest::addColumn<bool>("readerSpins");
    QTest::addColumn<bool>("asleep");
    QTest::newRow("a reader sleeps, another thread spins") << false << true;
    QTest::newRow("a reader spins") << true << false;
}

void TestWaylandExit::readersAsleep()
{
    QFETCH(bool, readerSpins);
    QFETCH(bool, asleep);
    // Qt names its readers so; the kernel keeps the first 15 characters.
    Reader other(QStringLiteral("SomethingElse"), Reader::Does::Spin);
    Reader reader(QStringLiteral("WaylandEventThread"),
                  readerSpins ? Reader::Does::Spin : Reader::Does::Sleep);
    other.start();
    reader.start();
    QTRY_VERIFY(other.started() && reader.started());
    if (asleep) {
        // Asleep once it waits on its condition.
        QTRY_VERIFY(kv::waylandReadersAsleep());
    } else {
        for (int check = 0; check < 100; ++check)
            QVERIFY(!kv::waylandReadersAsleep());
    }
}

QTEST_GUILESS_MAIN(TestWaylandExit)

#include "tst_waylandexit.moc"
