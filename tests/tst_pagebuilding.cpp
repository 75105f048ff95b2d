// The program builds the pages a start does not show after the window's
// first frame. Nobody may tell: whatever comes first, a key, a click or
// nothing, the window then is what a window built whole would be.
#include "accessibilityon.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QTabBar>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <set>
#include <utility>

namespace
{

using Building = TLimiter::PageBuilding;
using Input = std::function<void(TLimiter&)>;

QDateTime fixedTime()
{
    return QDateTime(QDate(2026, 12, 14), QTime(10, 30, 15));
}

// What a screen reader and the keyboard find in the window: every
// accessible object with its role, texts, states and place, then the Tab
// stops in their order.
QStringList snapshot(TLimiter& window)
{
    QStringList lines;
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    const std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node,
                                                                     int depth) {
        const QAccessible::State s = node->state();
        QString states;
        for (const auto& [set, name] : {std::pair{bool(s.invisible), "invisible"},
                                        {bool(s.disabled), "disabled"},
                                        {bool(s.focused), "focused"},
                                        {bool(s.checked), "checked"},
                                        {bool(s.selected), "selected"}}) {
            if (set)
                states += QLatin1String(name) + QLatin1Char(' ');
        }
        const QRect place = node->rect().translated(-origin);
        lines << QStringLiteral("%1%2 \"%3\" \"%4\" \"%5\" %6%7,%8 %9x%10")
                     .arg(QString(depth * 2, QLatin1Char(' ')))
                     .arg(int(node->role()))
                     .arg(node->text(QAccessible::Name), node->text(QAccessible::Value),
                          node->text(QAccessible::Description), states)
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height());
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(&window), 0);
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            lines << QStringLiteral("Tab stop ") + w->objectName();
    }
    return lines;
}

// A window shown and active with its first frame drawn, and nothing more:
// Qt's offscreen platform hands over a shown window's expose and activation
// when asked, before the pages left for later are built.
struct ShownWindow {
    explicit ShownWindow(Building building)
        : prepared((prepareApplication(*qApp), true)),
          window(nullptr, fixedTime, testing::commaLocale(), building)
    {
        window.show();
        window.activateWindow();
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    bool prepared;
    TLimiter window;
};

void key(TLimiter& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(window.focusWidget(), key, modifiers);
}

// Ctrl+Shift+Tab as an X server sends it: Backtab without text.
void ctrlShiftTab(TLimiter& window)
{
    const auto modifiers = Qt::ControlModifier | Qt::ShiftModifier;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backtab, modifiers);
    QApplication::sendEvent(window.focusWidget(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Backtab, modifiers);
    QApplication::sendEvent(window.focusWidget(), &release);
}

void clickPageTab(TLimiter& window, int page)
{
    QTabBar* tabs = window.bsSkinPageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

// A page tab's press action, as a screen reader's user gives it: no key, no
// click, the page control changes its page.
void pressPageTabAction(TLimiter& window, int page)
{
    const testing::AccessibilityOn accessibility;
    QAccessibleInterface* tabs =
        QAccessible::queryAccessibleInterface(window.bsSkinPageControl1->tabBar());
    QAccessibleInterface* tab = tabs ? tabs->child(page) : nullptr;
    if (tab && tab->actionInterface())
        tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// What the program hands on to the platform's bridge (its own handler
// passes on to the one installed before it).
std::vector<std::pair<QObject*, QAccessible::Event>> heard;

void hear(QAccessibleEvent* event)
{
    heard.emplace_back(event->object(), event->type());
}

struct Seen {
    QStringList snapshot;
    QString popup; // the class of the popup the input opened, if any
};

// The window after `input`, given at once after the first frame, and after
// what it set off.
Seen seenAfter(Building building, const Input& input)
{
    ShownWindow shown(building);
    TLimiter& window = shown.window;
    if (QApplication::activeWindow() != &window || !window.windowHandle()->isExposed()) {
        qWarning("the window is not active and drawn");
        return {};
    }
    if (building == Building::AfterFirstFrame && window.pagesBuilt()) {
        qWarning("the pages were built with the first frame");
        return {};
    }
    if (input)
        input(window);
    if (!QTest::qWaitFor([&window] { return window.pagesBuilt(); })) {
        qWarning("the pages were never built");
        return {};
    }
    // What the input and the build posted is handled, for both windows alike.
    QCoreApplication::processEvents();
    Seen seen{snapshot(window), {}};
    if (QWidget* popup = QApplication::activePopupWidget()) {
        seen.popup = QString::fromLatin1(popup->metaObject()->className());
        popup->close();
    }
    return seen;
}

} // namespace

class TestPageBuilding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void inputAtTheFirstFrame_data();
    void inputAtTheFirstFrame();
    void screenReaderLearnsOfTheLatePages();
};

void TestPageBuilding::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("Only Qt's offscreen platform lets a test act between the first frame and the "
              "pages built after it; elsewhere the window system's events decide.");
    // Before the first window, so that the program's handler passes on to it.
    QAccessible::installUpdateHandler(&hear);
}

void TestPageBuilding::inputAtTheFirstFrame_data()
{
    QTest::addColumn<Input>("input");
    QTest::newRow("nothing") << Input();
    QTest::newRow("Tab") << Input([](TLimiter& w) { key(w, Qt::Key_Tab); });
    QTest::newRow("Shift+Tab") << Input(
        [](TLimiter& w) { key(w, Qt::Key_Backtab, Qt::ShiftModifier); });
    QTest::newRow("Ctrl+Tab") << Input(
        [](TLimiter& w) { key(w, Qt::Key_Tab, Qt::ControlModifier); });
    QTest::newRow("Ctrl+Shift+Tab") << Input(ctrlShiftTab);
    QTest::newRow("Ctrl+Tab twice") << Input([](TLimiter& w) {
        key(w, Qt::Key_Tab, Qt::ControlModifier);
        key(w, Qt::Key_Tab, Qt::ControlModifier);
    });
    QTest::newRow("Alt+Down") << Input([](TLimiter& w) { key(w, Qt::Key_Down, Qt::AltModifier); });
    QTest::newRow("F8") << Input([](TLimiter& w) { key(w, Qt::Key_F8); });
    QTest::newRow("click on the limiter tab") << Input([](TLimiter& w) { clickPageTab(w, 2); });
    QTest::newRow("click on the URI tab") << Input([](TLimiter& w) { clickPageTab(w, 3); });
    QTest::newRow("gain tab's press action")
        << Input([](TLimiter& w) { pressPageTabAction(w, 1); });
}

// The pages come after the first frame, and whatever a user does first, the
// window then has the same controls, texts, states, focus and Tab order as
// one built whole before it was shown.
void TestPageBuilding::inputAtTheFirstFrame()
{
    QFETCH(Input, input);
    const Seen whole = seenAfter(Building::WithWindow, input);
    const Seen late = seenAfter(Building::AfterFirstFrame, input);
    QVERIFY(!whole.snapshot.isEmpty());
    QVERIFY(!late.snapshot.isEmpty());
    QCOMPARE(late.popup, whole.popup);
    for (qsizetype i = 0; i < std::min(whole.snapshot.size(), late.snapshot.size()); ++i)
        QCOMPARE(late.snapshot[i], whole.snapshot[i]);
    QCOMPARE(late.snapshot.size(), whole.snapshot.size());
}

// A screen reader that read the window before the late pages were built
// hears of each page's new controls, and of nothing else they did while
// being set up (no announcement, no focus).
void TestPageBuilding::screenReaderLearnsOfTheLatePages()
{
    const testing::AccessibilityOn accessibility;
    ShownWindow shown(Building::AfterFirstFrame);
    TLimiter& window = shown.window;
    QVERIFY(!window.pagesBuilt());
    heard.clear();
    QTRY_VERIFY(window.pagesBuilt());

    const QList<QWidget*> pages{window.bsSkinTabSheet2, window.bsSkinTabSheet3,
                                window.bsSkinTabSheet4};
    std::set<QObject*> expected;
    for (QWidget* page : pages) {
        const auto children = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QVERIFY(!children.isEmpty());
        expected.insert(children.begin(), children.end());
    }
    std::set<QObject*> created;
    for (const auto& [object, type] : heard) {
        const QByteArray name = object ? object->objectName().toLatin1() : QByteArray();
        if (type == QAccessible::ObjectCreated) {
            QVERIFY2(created.insert(object).second, name);
        } else {
            QVERIFY2(type != QAccessible::Focus, name);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            QVERIFY2(type != QAccessible::Announcement, name);
#endif
        }
    }
    QVERIFY(created == expected);
}

QTEST_MAIN(TestPageBuilding)
#include "tst_pagebuilding.moc"
