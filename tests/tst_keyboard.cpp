// Using the calculator without a mouse: F9 and F8 on every page, names for
// assistive technology, and copying history lines.
#include "accessibilityon.h"
#include "widgets/historylist.h"
#include "widgets/radiogroup.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>

using testing::WindowFixture;

namespace
{

// Presses a key where the keyboard focus is, counting refusal messages.
int pressCountingRefusals(Qt::Key key)
{
    int refusals = 0;
    testing::ModalWatch watch([&](QWidget* dialog) {
        ++refusals;
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QTest::keyClick(target, key);
    return refusals;
}

// Ctrl+Shift+Tab as an X server sends it: Backtab without text. (QTest
// would add a tab character, which a drop-down list takes for a search.)
void pressCtrlShiftTab()
{
    const auto modifiers = Qt::ControlModifier | Qt::ShiftModifier;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backtab, modifiers);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Backtab, modifiers);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
}

// Picks `actionName` in the context menu a right-click on `list` opens.
void pickFromContextMenu(QListWidget* list, const char* actionName)
{
    QTimer::singleShot(0, [actionName] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String(actionName))
                action->trigger();
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            list->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list->viewport(), &event);
}

// What the program hands a screen reader (its accessibility passes it on to
// the update handler installed before it), while `recording`: the object
// and child of each focus event, the text of each announcement, and the
// controls whose text changes were told while the focus was elsewhere.
struct FocusReports {
    static inline bool recording = false;
    static inline QList<QPair<QPointer<QObject>, int>> reports;
    static inline QStringList announcements;
    static inline QStringList textOfUnfocused;
    static void clear()
    {
        reports.clear();
        announcements.clear();
        textOfUnfocused.clear();
    }
    static void record(QAccessibleEvent* event)
    {
        if (!recording)
            return;
        switch (event->type()) {
        case QAccessible::Focus:
            reports.append({event->object(), event->child()});
            break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        case QAccessible::Announcement:
            announcements << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
            break;
#endif
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
            if (auto* widget = qobject_cast<QWidget*>(event->object()); widget && !widget->hasFocus())
                textOfUnfocused << widget->objectName();
            break;
        default:
            break;
        }
    }
};

// Records what the program hands a screen reader until it goes.
struct Recording {
    const testing::AccessibilityOn accessibility;
    Recording()
    {
        FocusReports::clear();
        FocusReports::recording = true;
    }
    ~Recording() { FocusReports::recording = false; }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
};

} // namespace

// The widgets that take the focus while `act` runs, in order.
template <class Act> QList<QWidget*> focusTakenDuring(Act act)
{
    struct Recorder : QObject {
        QList<QWidget*> taken;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::FocusIn && watched->isWidgetType())
                taken << static_cast<QWidget*>(watched);
            return false;
        }
    } recorder;
    qApp->installEventFilter(&recorder);
    act();
    qApp->removeEventFilter(&recorder);
    return recorder.taken;
}

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void f9AndF8OnTheSplPage();
    void f9RefusesLikeAClick();
    void f9AndF8OnTheLimiterPage();
    void f9FollowsTheUriPageStage();
    void lockedButtonIgnoresF9();
    void startsInTheFirstInput();
    void focusAfterCalculateAndClear_data();
    void focusAfterCalculateAndClear();
    void ctrlTabTurnsPagesFromEveryControl();
    void pagesAreReadInTheOrderOfTheirTabs();
    void aScreenReaderHearsWhereAPageTurnLeavesTheFocus();
    void radioGroupFromTheKeyboard();
    void makerPanelAfterThePage_data();
    void makerPanelAfterThePage();
    void everyControlHasAName();
    void historyLinesCanBeCopied();
    void historyClearedFromTheKeyboard_data();
    void historyClearedFromTheKeyboard();
    void theLineTheKeysReachIsTheSelectedOne();
    void anEmptyHistoryListSaysSo();
    void statusBarHoldsTheClockAndTheMaker();
    void changesOutOfTheFocusAreAnnounced_data();
    void changesOutOfTheFocusAreAnnounced();
    void textChangesAreToldOnlyWhereTheFocusIs_data();
    void textChangesAreToldOnlyWhereTheFocusIs();
};

void TestKeyboard::initTestCase()
{
    // Before the first window, so that the program's handler passes on to it.
    QAccessible::installUpdateHandler(&FocusReports::record);
}

void TestKeyboard::f9AndF8OnTheSplPage()
{
    WindowFixture f;
    QVERIFY(f.active);
    f.field("bsscEmaxP")->setFocus();
    f.type("bsscEmaxP", QStringLiteral("100"));
    QTest::keyClick(f.field("bsscEmaxP"), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("90"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.field("bsscET"));
    f.type("bsscET", QStringLiteral("10"));
    QCOMPARE(pressCountingRefusals(Qt::Key_F9), 0);
    QCOMPARE(f.text("bssEH"), QStringLiteral("110 dB"));
    QVERIFY(!f.enabled("bsssbSPLCal"));
    f.find<QTabWidget>("bsSkinPageControl1")->setFocus();
    QCOMPARE(pressCountingRefusals(Qt::Key_F8), 0);
    QCOMPARE(f.text("bssEH"), QString());
    QVERIFY(f.enabled("bsssbSPLCal"));
    QCOMPARE(f.lines("bsslbSPL").size(), 1);
}

void TestKeyboard::f9RefusesLikeAClick()
{
    WindowFixture f;
    QVERIFY(f.active);
    f.window.bsSkinPageControl1->setCurrentIndex(1);
    f.field("bsscEEP")->setFocus();
    QSignalSpy beeps(f.field("bsscEEP"), &kv::NumericEdit::keyRefused);
    QTest::keyClick(f.field("bsscEEP"), Qt::Key_Return);
    QCOMPARE(beeps.count(), 1);
    QVERIFY(f.lines("bsslbErosites").isEmpty());
    QCOMPARE(pressCountingRefusals(Qt::Key_F9), 1); // P is 0
    QCOMPARE(f.lines("bsslbErosites"), QStringList{" erosítése: "});
}

void TestKeyboard::f9AndF8OnTheLimiterPage()
{
    WindowFixture f;
    QVERIFY(f.active);
    f.window.bsSkinPageControl1->setCurrentIndex(2);
    KV_STEP(f.pick("bssCBHT", 1));
    KV_STEP(f.pick("bssCBE", 1));
    KV_STEP(f.pick("bssCBL", 1));
    f.window.bssCBL->setFocus();
    QCOMPARE(pressCountingRefusals(Qt::Key_F9), 0);
    QCOMPARE(f.text("bssELH"), QStringLiteral("1,26 dB (Threshold)"));
    QCOMPARE(pressCountingRefusals(Qt::Key_F8), 0);
    QCOMPARE(f.text("bssELH"), QString());
    QCOMPARE(f.window.bssCBHT->currentIndex(), 0);
}

void TestKeyboard::f9FollowsTheUriPageStage()
{
    WindowFixture f;
    QVERIFY(f.active);
    f.window.bsSkinPageControl1->setCurrentIndex(3);
    f.field("bsscER1")->setFocus();
    f.type("bsscER1", QStringLiteral("4"));
    f.type("bsscER2", QStringLiteral("4"));
    QCOMPARE(pressCountingRefusals(Qt::Key_F9), 0);
    QCOMPARE(f.text("bssEEeredo"), QStringLiteral("8 ohm"));
    // Into the second stage by Tab: the current field is entered and chosen.
    f.window.RGE->item(1)->setFocus();
    QTest::keyClick(f.window.RGE->item(1), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), f.field("bsscEI"));
    QCOMPARE(f.window.RGE->itemIndex(), 0);
    f.type("bsscEI", QStringLiteral("2"));
    QCOMPARE(pressCountingRefusals(Qt::Key_F9), 0);
    QCOMPARE(f.text("bssEUI"), QStringLiteral("16 V"));
    QCOMPARE(pressCountingRefusals(Qt::Key_F8), 0);
    QVERIFY(f.window.RGE->isHidden());
}

void TestKeyboard::lockedButtonIgnoresF9()
{
    WindowFixture f;
    QVERIFY(f.active);
    f.window.bsSkinPageControl1->setCurrentIndex(1);
    f.type("bsscEEP", QStringLiteral("100"));
    f.field("bsscEEP")->setFocus();
    QCOMPARE(pressCountingRefusals(Qt::Key_F9), 0);
    QCOMPARE(f.lines("bsslbErosites").size(), 1);
    QCOMPARE(pressCountingRefusals(Qt::Key_F9), 0); // locked: nothing happens
    QCOMPARE(f.lines("bsslbErosites").size(), 1);
}

void TestKeyboard::startsInTheFirstInput()
{
    WindowFixture f;
    QVERIFY(f.active);
    QCOMPARE(QApplication::focusWidget(), f.field("bsscEmaxP"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
    QCOMPARE(f.text("bsscEmaxP"), QStringLiteral("100"));
}

// Each page's inputs are filled in ("name=text" types into a field,
// "name#row" picks a list row), then F9 and F8 are pressed where the focus
// is. The focus never gets lost: after a calculation it is on the first
// result, after a clear on the first input.
void TestKeyboard::focusAfterCalculateAndClear_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("firstResult");
    QTest::addColumn<QString>("firstInput");

    QTest::newRow("SPL") << 0 << QStringList{"bsscEmaxP=100", "bsscEE=90", "bsscET=10"} << "bssEH"
                         << "bsscEmaxP";
    QTest::newRow("gain") << 1 << QStringList{"bsscEEP=100"} << "bssEEE"
                          << "bssEEnev";
    QTest::newRow("limiter, focus in the gain")
        << 2 << QStringList{"bssCBHT#1", "bssCBE#1", "bssCBL#1", "bsscEG=31,2"} << "bssELH"
        << "bssCBHT";
    QTest::newRow("resistance") << 3 << QStringList{"bsscER1=4", "bsscER2=4"} << "bssEEeredo"
                                << "bssCBkapcsT";
    QTest::newRow("distribution") << 3 << QStringList{"bsscER1=4", "bsscER2=4", "F9", "bsscEI=2"}
                                  << "bssEUI"
                                  << "bssCBkapcsT";
}

void TestKeyboard::focusAfterCalculateAndClear()
{
    QFETCH(int, page);
    QFETCH(QStringList, inputs);
    QFETCH(QString, firstResult);
    QFETCH(QString, firstInput);

    WindowFixture f;
    QVERIFY(f.active);
    f.window.bsSkinPageControl1->setCurrentIndex(page);
    for (const QString& input : inputs) {
        const QStringList typed = input.split(QLatin1Char('='));
        const QStringList picked = input.split(QLatin1Char('#'));
        if (typed.size() == 2) {
            QWidget* field = f.find(typed[0].toLatin1().constData());
            field->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), field);
            f.type(typed[0].toLatin1().constData(), typed[1]);
        } else if (picked.size() == 2) {
            KV_STEP(f.pick(picked[0].toLatin1().constData(), picked[1].toInt()));
        } else {
            QCOMPARE(pressCountingRefusals(Qt::Key_F9), 0);
        }
    }

    // The focus goes straight to the result: a locked input that still had
    // it would hand it on to another control first, which a screen reader
    // reads.
    int refusals = -1;
    const QList<QWidget*> taken =
        focusTakenDuring([&refusals] { refusals = pressCountingRefusals(Qt::Key_F9); });
    QCOMPARE(refusals, 0);
    QCOMPARE(taken, QList<QWidget*>{f.find(firstResult.toLatin1().constData())});
    QCOMPARE(QApplication::focusWidget(), f.find(firstResult.toLatin1().constData()));
    QVERIFY(!f.find<QLineEdit>(firstResult.toLatin1().constData())->text().isEmpty());

    // With the focus kept, Ctrl+Tab and Ctrl+Shift+Tab turn the pages.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.window.bsSkinPageControl1->currentIndex(), (page + 1) % 4);
    pressCtrlShiftTab();
    QCOMPARE(f.window.bsSkinPageControl1->currentIndex(), page);

    QCOMPARE(pressCountingRefusals(Qt::Key_F8), 0);
    QCOMPARE(QApplication::focusWidget(), f.find(firstInput.toLatin1().constData()));
}

void TestKeyboard::pagesAreReadInTheOrderOfTheirTabs()
{
    WindowFixture f;
    QVERIFY(f.active);
    QTabWidget* pages = f.window.bsSkinPageControl1;
    QWidget* stack = pages->widget(0)->parentWidget();
    // Turning raises each page among its stack's child widgets; a screen
    // reader still finds every page at its tab's place, and the stack as a
    // panel with no name of its own.
    for (int turn : {3, 1, 2, 0}) {
        pages->setCurrentIndex(turn);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(stack);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Grouping);
        QVERIFY(face->text(QAccessible::Name).isEmpty());
        QCOMPARE(face->childCount(), pages->count());
        for (int page = 0; page < pages->count(); ++page) {
            QAccessibleInterface* child = face->child(page);
            QVERIFY(child);
            QCOMPARE(child->object(), pages->widget(page));
            QCOMPARE(child->text(QAccessible::Name), pages->tabText(page));
            QCOMPARE(face->indexOfChild(child), page);
            QCOMPARE(child->state().invisible, page != turn);
        }
    }
}

// A page turned away from with the focus in it hands the focus on outside
// the pages for a moment; a screen reader is told only where it ends: on the
// new page, or outside it where the new page has nothing to take it.
void TestKeyboard::aScreenReaderHearsWhereAPageTurnLeavesTheFocus()
{
    const testing::AccessibilityOn accessibility;
    QVERIFY(QAccessible::isActive());
    FocusReports::clear();
    FocusReports::recording = true;
    const auto done = qScopeGuard([] { FocusReports::recording = false; });
    WindowFixture f;
    QVERIFY(f.active);
    QTabWidget* pages = f.window.bsSkinPageControl1;
    QWidget* stack = pages->widget(0)->parentWidget();
    const auto turnTo = [pages](int page) {
        FocusReports::reports.clear();
        pages->setCurrentIndex(page);
        QCoreApplication::processEvents(); // the turn ends with what it posted
    };

    f.field("bsscEmaxP")->setFocus();
    turnTo(1);
    QWidget* taker = QApplication::focusWidget();
    QVERIFY(taker && pages->widget(1)->isAncestorOf(taker));
    QVERIFY(!FocusReports::reports.isEmpty());
    for (const auto& [object, child] : std::as_const(FocusReports::reports)) {
        auto* widget = qobject_cast<QWidget*>(object);
        QVERIFY2(widget && stack->isAncestorOf(widget),
                 qPrintable(object ? object->objectName() : QStringLiteral("(gone)")));
    }
    QCOMPARE(FocusReports::reports.constLast().first.data(), taker);

    // A page with nothing to take the focus: it stays outside the pages.
    pages->widget(2)->setEnabled(false);
    turnTo(2);
    QWidget* outside = QApplication::focusWidget();
    QVERIFY(outside && !stack->isAncestorOf(outside));
    QVERIFY(!FocusReports::reports.isEmpty());
    QCOMPARE(FocusReports::reports.constLast().first.data(), outside);
}

// Ctrl+Tab as an X server sends it: Tab with a tab character as its text.
void pressCtrlTab(QWidget* target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier, QStringLiteral("\t"));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::ControlModifier, QStringLiteral("\t"));
    QApplication::sendEvent(target, &release);
}

// Wherever the focus is on a page, Ctrl+Tab turns to the next page (a
// drop-down list took the tab character for a search).
void TestKeyboard::ctrlTabTurnsPagesFromEveryControl()
{
    WindowFixture f;
    QVERIFY(f.active);
    QTabWidget* pages = f.window.bsSkinPageControl1;
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        const QList<QWidget*> controls = pages->widget(page)->findChildren<QWidget*>();
        int tried = 0;
        for (QWidget* control : controls) {
            if (!control->isVisible() || !control->isEnabled() ||
                !(control->focusPolicy() & Qt::TabFocus) || control->focusProxy())
                continue;
            control->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), control);
            pressCtrlTab(control);
            QVERIFY2(pages->currentIndex() == (page + 1) % pages->count(),
                     qPrintable(control->objectName()));
            pages->setCurrentIndex(page);
            ++tried;
        }
        QVERIFY(tried >= 2);
    }
}

// Tab enters the radio group, the arrow keys move between its items without
// choosing one, Space chooses; Tab leaves the group at once. After a clear
// the two entry fields are locked, so the group is the only way on.
void TestKeyboard::radioGroupFromTheKeyboard()
{
    WindowFixture f;
    QVERIFY(f.active);
    f.window.bsSkinPageControl1->setCurrentIndex(3);
    for (int round = 0; round < 2; ++round) {
        f.field("bsscER1")->setFocus(Qt::TabFocusReason);
        f.type("bsscER1", QStringLiteral("4"));
        f.type("bsscER2", QStringLiteral("4"));
        QCOMPARE(pressCountingRefusals(Qt::Key_F9), 0);
        if (round == 0)
            QCOMPARE(pressCountingRefusals(Qt::Key_F8), 0); // the fields lock from now on
    }
    QVERIFY(!f.enabled("bsscEI"));
    QVERIFY(!f.enabled("bsscEU"));

    kv::RadioGroup* group = f.window.RGE;
    QCOMPARE(QApplication::focusWidget(), f.find("bssEEeredo"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), group->item(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), group->item(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), group->item(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), group->item(1));
    QCOMPARE(group->itemIndex(), -1); // moving chooses nothing

    // Tab leaves the group (one stop), Backtab comes back to the same item.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != group->item(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), group->item(1));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(group->itemIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), f.field("bsscEU"));
    QVERIFY(f.window.bsscEI->isHidden());
    QVERIFY(!group->isEnabled());
    f.type("bsscEU", QStringLiteral("20"));
    QCOMPARE(pressCountingRefusals(Qt::Key_F9), 0);
    QCOMPARE(f.text("bssEUI"), QStringLiteral("2,5 A"));
    QCOMPARE(QApplication::focusWidget(), f.find("bssEUI"));
}

// The maker panel is the last Tab stop of every page; Backtab from the page
// tabs reaches it too.
void TestKeyboard::makerPanelAfterThePage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("lastControl");
    QTest::newRow("SPL") << 0 << "bssEPl";
    QTest::newRow("gain") << 1 << "bssEEE";
    QTest::newRow("limiter") << 2 << "bssceOffset";
    QTest::newRow("URI") << 3 << "bssEEeredo";
}

void TestKeyboard::makerPanelAfterThePage()
{
    QFETCH(int, page);
    QFETCH(QString, lastControl);

    WindowFixture f;
    QVERIFY(f.active);
    int opened = 0;
    QObject::connect(&f.window, &TLimiter::aboutBoxRequested, [&opened] { ++opened; });
    f.window.bsSkinPageControl1->setCurrentIndex(page);
    f.find(lastControl.toLatin1().constData())->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.window.bsSkinStatusPanel2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.window.bsSkinPageControl1->tabBar());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.window.bsSkinStatusPanel2);

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(opened, 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    QCOMPARE(opened, 3);
}

void TestKeyboard::everyControlHasAName()
{
    WindowFixture f;
    QStringList unnamed;
    const QList<QWidget*> controls = f.window.findChildren<QWidget*>();
    for (QWidget* w : controls) {
        const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QListWidget*>(w) || qobject_cast<QAbstractButton*>(w);
        if (!input || w->objectName().isEmpty() ||
            w->objectName() == QLatin1String("qt_spinbox_lineedit"))
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << w->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    QCOMPARE(f.window.bsscEmaxP->accessibleName(), QStringLiteral("Hangfal max P (W)"));
    QCOMPARE(f.window.bsscER->accessibleName(), QStringLiteral("A hangfal ellenállása (Ohm)"));
    QCOMPARE(f.window.bsscEEU->accessibleName(), QStringLiteral("Ube (V)"));
}

// Two SPL calculations, named "Hall" and "Kert": two lines of the history.
void calculateHallAndKert(const WindowFixture& f)
{
    for (const char* name : {"Hall", "Kert"}) {
        KV_STEP(f.click("bsSkinSpeedButton3"));
        f.typeText("bssEnev", QString::fromLatin1(name));
        f.type("bsscEmaxP", QStringLiteral("100"));
        f.type("bsscEE", QStringLiteral("90"));
        f.type("bsscET", QStringLiteral("10"));
        KV_STEP(f.click("bsssbSPLCal"));
    }
}

void TestKeyboard::historyLinesCanBeCopied()
{
    WindowFixture f;
    QVERIFY(f.active);
    KV_STEP(calculateHallAndKert(f));
    auto* list = f.find<kv::HistoryList>("bsslbSPL");
    list->setFocus();
    list->setCurrentRow(1);
    QApplication::clipboard()->clear();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Kert.....110 dB/1m.....90 dB/10m"));

    pickFromContextMenu(list, "copyAllAction");
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Hall.....110 dB/1m.....90 dB/10m\nKert.....110 dB/1m.....90 dB/10m"));
    list->setCurrentRow(0);
    pickFromContextMenu(list, "copyAction");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Hall.....110 dB/1m.....90 dB/10m"));
}

// Delete in a history list, or its menu's "Előzmények törlése", clears it
// as the list's trash button does (on the SPL page the button's image turns
// empty again).
void TestKeyboard::historyClearedFromTheKeyboard_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("calculate");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("SPL, Delete") << 0 << "bsslbSPL" << "bsssbSPLCal" << false;
    QTest::newRow("SPL, menu") << 0 << "bsslbSPL" << "bsssbSPLCal" << true;
    QTest::newRow("gain, Delete") << 1 << "bsslbErosites" << "bsssbCalcEr" << false;
}

void TestKeyboard::historyClearedFromTheKeyboard()
{
    QFETCH(int, page);
    QFETCH(QString, list);
    QFETCH(QString, calculate);
    QFETCH(bool, byMenu);
    WindowFixture f;
    QVERIFY(f.active);
    f.window.bsSkinPageControl1->setCurrentIndex(page);
    // Zeros are refused, and a refusal is a line of the history too.
    QCOMPARE(f.clickCountingRefusals(qPrintable(calculate)), 1);
    auto* history = f.find<kv::HistoryList>(qPrintable(list));
    QCOMPARE(history->count(), 1);
    if (page == 0)
        QCOMPARE(f.window.bsSkinSpeedButton1->imageIndex(), int(kv::ButtonImage::TrashFull));
    history->setFocus();
    if (byMenu)
        pickFromContextMenu(history, "clearAction");
    else
        QTest::keyClick(history, Qt::Key_Delete);
    QCOMPARE(history->count(), 0);
    if (page == 0)
        QCOMPARE(f.window.bsSkinSpeedButton1->imageIndex(), int(kv::ButtonImage::TrashEmpty));
}

// The line the keys reach in a history list is the selected one, which
// Ctrl+C copies and a screen reader reads as selected: also where the focus
// comes by Tab and a key moves nothing.
void TestKeyboard::theLineTheKeysReachIsTheSelectedOne()
{
    WindowFixture f;
    QVERIFY(f.active);
    KV_STEP(calculateHallAndKert(f));
    auto* list = f.find<kv::HistoryList>("bsslbSPL");
    list->clearSelection();
    list->setFocus(Qt::BacktabFocusReason);
    QVERIFY(list->hasFocus());
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(0)});
    QApplication::clipboard()->clear();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Hall.....110 dB/1m.....90 dB/10m"));

    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down); // at the end: moves nothing
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(1)});
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Kert.....110 dB/1m.....90 dB/10m"));
}

// A screen reader says how many lines a history list has, and nothing of a
// list with none: its description says so, while it has none.
void TestKeyboard::anEmptyHistoryListSaysSo()
{
    WindowFixture f;
    QVERIFY(f.active);
    auto* list = f.find<kv::HistoryList>("bsslbSPL");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("üres lista"));
    QCOMPARE(f.clickCountingRefusals("bsssbSPLCal"), 1); // a refusal is a line too
    QCOMPARE(list->count(), 1);
    QCOMPARE(face->text(QAccessible::Description), QString());
    KV_STEP(f.click("bsSkinSpeedButton1"));
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("üres lista"));
}

// The status bar is one to assistive technology: a screen reader's "read
// the status bar" finds it, with the clock's text and the maker panel.
void TestKeyboard::statusBarHoldsTheClockAndTheMaker()
{
    WindowFixture f;
    QVERIFY(f.active);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(f.window.bsSkinStatusBar1);
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    QCOMPARE(bar->childCount(), 2);
    QAccessibleInterface* clock = bar->child(0);
    QCOMPARE(clock->role(), QAccessible::StaticText);
    QVERIFY(clock->textInterface());
    const QString shown = f.window.bssspClock->text();
    QVERIFY(!shown.isEmpty());
    QCOMPARE(clock->textInterface()->text(0, clock->textInterface()->characterCount()), shown);
    // Where flat review looks for it: over the panel, where it is drawn.
    const QRect first = clock->textInterface()->characterRect(0);
    QVERIFY(QRect(f.window.bssspClock->mapToGlobal(QPoint(0, 0)), f.window.bssspClock->size())
                .contains(first));
    QAccessibleInterface* maker = bar->child(1);
    QCOMPARE(maker->role(), QAccessible::Button);
    QCOMPARE(maker->text(QAccessible::Name), QStringLiteral("Bravonix"));
}

// What a screen reader is told when a choice rewrites fields out of the
// focus, or a calculation locks the inputs (where Qt can tell it: 6.8 and
// later); a clear tells nothing of the fields it empties.
void TestKeyboard::changesOutOfTheFocusAreAnnounced_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("said");
    const QString locked = QStringLiteral("Bemenő adatok zárolva, F8 feloldja.");
    for (const char* locale : {"comma", "point"}) {
        const bool comma = QLatin1String(locale) == QLatin1String("comma");
        // "#" stands for the locale's decimal separator.
        const auto n = [comma](const char* text) {
            return QString::fromUtf8(text).replace(QLatin1Char('#'), comma ? QLatin1Char(',')
                                                                         : QLatin1Char('.'));
        };
        QTest::addRow("%s, speaker", locale)
            << locale << "speaker"
            << QStringList{n("Teljesítmény: 400#00 W, ellenállás: 8#00 Ohm")};
        QTest::addRow("%s, amplifier", locale)
            << locale << "amplifier" << QStringList{n("Erősítés: 31#20 dB")};
        QTest::addRow("%s, bridge on and off", locale)
            << locale << "bridge" << QStringList{n("Erősítés: 38#00 dB"), n("Erősítés: 32#00 dB")};
        QTest::addRow("%s, limiter", locale)
            << locale << "limiter" << QStringList{n("Offset: -1#80 dB")};
        QTest::addRow("%s, free choice", locale)
            << locale << "free" << QStringList{n("Teljesítmény: 0#00 W, ellenállás: 0#00 Ohm")};
    }
    QTest::newRow("limiter calculation") << "comma" << "calculate limiter" << QStringList{locked};
    QTest::newRow("SPL calculation") << "comma" << "calculate SPL" << QStringList{locked};
    QTest::newRow("gain calculation") << "comma" << "calculate gain" << QStringList{locked};
    QTest::newRow("network and distribution")
        << "comma" << "calculate URI" << QStringList{locked, locked};
    QTest::newRow("limiter clear") << "comma" << "clear limiter" << QStringList{};
    QTest::newRow("refused calculation") << "comma" << "refused" << QStringList{};
}

void TestKeyboard::changesOutOfTheFocusAreAnnounced()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt tells screen readers of announcements from 6.8 on");
#else
    QFETCH(QString, locale);
    QFETCH(QString, action);
    QFETCH(QStringList, said);
    WindowFixture f(testing::localeNamed(locale));
    QVERIFY(f.active);
    TLimiter& w = f.window;
    const auto choose = [&](const char* list, int row) {
        w.bsSkinPageControl1->setCurrentIndex(2);
        f.pick(list, row);
    };
    // What comes before the action is told before the recording starts.
    if (action == QLatin1String("bridge") || action == QLatin1String("calculate limiter") ||
        action == QLatin1String("clear limiter")) {
        choose("bssCBHT", 1);
        choose("bssCBE", 1);
        choose("bssCBL", 1);
    }
    if (action == QLatin1String("free"))
        choose("bssCBHT", 1);
    if (action == QLatin1String("calculate SPL") || action == QLatin1String("calculate gain")) {
        f.type("bsscEmaxP", QStringLiteral("100"));
        f.type("bsscEE", QStringLiteral("90"));
        f.type("bsscET", QStringLiteral("10"));
        f.typeText("bssEEnev", QStringLiteral("PC"));
        f.type("bsscEEP", QStringLiteral("400"));
    }
    if (action == QLatin1String("calculate URI")) {
        w.bsSkinPageControl1->setCurrentIndex(3);
        f.type("bsscER1", QStringLiteral("4"));
        f.type("bsscER2", QStringLiteral("4"));
    }

    const Recording recording;
    if (action == QLatin1String("speaker"))
        choose("bssCBHT", 1);
    else if (action == QLatin1String("amplifier"))
        choose("bssCBE", 1);
    else if (action == QLatin1String("bridge")) {
        w.bssCRBhid->setFocus();
        QTest::keyClick(w.bssCRBhid, Qt::Key_Space);
        QTest::keyClick(w.bssCRBhid, Qt::Key_Space);
    } else if (action == QLatin1String("limiter"))
        choose("bssCBL", 1);
    else if (action == QLatin1String("free"))
        choose("bssCBHT", 0);
    else if (action == QLatin1String("calculate limiter"))
        KV_STEP(f.click("bsssbLimiter"));
    else if (action == QLatin1String("calculate SPL"))
        KV_STEP(f.click("bsssbSPLCal"));
    else if (action == QLatin1String("calculate gain")) {
        w.bsSkinPageControl1->setCurrentIndex(1);
        KV_STEP(f.click("bsssbCalcEr"));
    } else if (action == QLatin1String("calculate URI")) {
        KV_STEP(f.click("bsssbEllenallas"));
        QTest::mouseClick(w.RGE->item(0), Qt::LeftButton, {}, QPoint(6, 11));
        f.type("bsscEI", QStringLiteral("2"));
        KV_STEP(f.click("bsssbUI"));
    } else if (action == QLatin1String("clear limiter"))
        KV_STEP(f.click("bsssbClearLim"));
    else if (action == QLatin1String("refused"))
        QCOMPARE(f.clickCountingRefusals("bsssbSPLCal"), 1);
    QCOMPARE(FocusReports::announcements, said);
#endif
}

// A field written while the focus is elsewhere tells a screen reader
// nothing of its new text: the focus coming to it reads it (once).
void TestKeyboard::textChangesAreToldOnlyWhereTheFocusIs_data()
{
    QTest::addColumn<int>("page");
    QTest::addRow("SPL") << 0;
    QTest::addRow("gain") << 1;
    QTest::addRow("limiter") << 2;
    QTest::addRow("URI") << 3;
}

void TestKeyboard::textChangesAreToldOnlyWhereTheFocusIs()
{
    QFETCH(int, page);
    WindowFixture f;
    QVERIFY(f.active);
    TLimiter& w = f.window;
    w.bsSkinPageControl1->setCurrentIndex(page);
    f.type("bsscEmaxP", QStringLiteral("100"));
    f.type("bsscEE", QStringLiteral("90"));
    f.type("bsscET", QStringLiteral("10"));
    f.typeText("bssEEnev", QStringLiteral("PC"));
    f.type("bsscEEP", QStringLiteral("400"));
    w.bssCBHT->setCurrentIndex(1);
    w.bssCBE->setCurrentIndex(1);
    w.bssCBL->setCurrentIndex(1);
    f.type("bsscER1", QStringLiteral("4"));
    f.type("bsscER2", QStringLiteral("4"));

    const Recording recording;
    QCOMPARE(pressCountingRefusals(Qt::Key_F9), 0);
    QCOMPARE(pressCountingRefusals(Qt::Key_F8), 0);
    QVERIFY2(FocusReports::textOfUnfocused.isEmpty(),
             qPrintable(FocusReports::textOfUnfocused.join(QLatin1String(", "))));
    QVERIFY(!FocusReports::reports.isEmpty()); // the recording hears the program
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
