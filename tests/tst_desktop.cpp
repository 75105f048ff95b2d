// What only a real desktop shows, checked against what the X server and the
// window manager report: where the drop-down lists open and what they show,
// the titles and frames of the windows, the focus after a dialog.
#include "widgets/calcpopup.h"
#include "widgets/numericedit.h"
#include "widgets/presetlist.h"
#include "windowfixture.h"
#include "x11/xwindow.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

using testing::WindowFixture;

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void listPopups_data();
    void listPopups();
    void windowTitles();
    void refusalMessageOnTheDesktop();
    void closeButtonWhileACalculatorIsOpen();
};

void TestDesktop::listPopups_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("corner"); // where the window stands on the screen
    for (const char* corner : {"centre", "top-left", "bottom-right"}) {
        QTest::addRow("loudspeakers, %s", corner) << "bssCBHT" << 2 << corner;
        QTest::addRow("amplifiers, %s", corner) << "bssCBE" << 2 << corner;
        QTest::addRow("limiters, %s", corner) << "bssCBL" << 2 << corner;
        QTest::addRow("networks, %s", corner) << "bssCBkapcsT" << 3 << corner;
    }
}

void TestDesktop::listPopups()
{
    QFETCH(QString, list);
    QFETCH(int, page);
    QFETCH(QString, corner);
    WindowFixture f;
    QVERIFY(f.active);
    TLimiter& w = f.window;
    const QRect screen = w.screen()->availableGeometry();
    if (corner == QLatin1String("top-left"))
        w.move(screen.topLeft());
    else if (corner == QLatin1String("bottom-right"))
        w.move(screen.bottomRight() - QPoint(w.width() - 1, w.height() - 1));
    const QRect placed = w.frameGeometry();
    QTRY_COMPARE(testing::xGeometry(&w).topLeft(), placed.topLeft());
    w.bsSkinPageControl1->setCurrentIndex(page);

    auto* combo = f.find<kv::PresetList>(qPrintable(list));
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* view = combo->view();
    QWidget* popup = view->window();
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QTRY_COMPARE(testing::xGeometry(popup).topLeft(), popup->geometry().topLeft());

    // Wholly on the screen, right under or over the list, as the server has it.
    const QRect shown = testing::xGeometry(popup);
    const QRect listRect(testing::xGeometry(&w).topLeft() + combo->mapTo(&w, QPoint(0, 0)),
                         combo->size());
    QVERIFY2(w.screen()->geometry().contains(shown),
             qPrintable(QStringLiteral("popup at %1,%2 %3x%4")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())));
    const bool below = qAbs(shown.top() - (listRect.bottom() + 1)) <= 2;
    const bool above = qAbs(shown.bottom() - (listRect.top() - 1)) <= 2;
    QVERIFY2(below || above, qPrintable(QStringLiteral("popup top %1, list %2 to %3")
                                            .arg(shown.top())
                                            .arg(listRect.top())
                                            .arg(listRect.bottom())));
    QVERIFY(qAbs(shown.left() - listRect.left()) <= 2 || shown.right() >= listRect.right() - 2);

    // The caption line, one row high, on top.
    QLabel* caption = combo->dropDownCaptionLine();
    QVERIFY(caption->isVisible());
    QCOMPARE(caption->text(), combo->dropDownCaption());
    const int row = view->sizeHintForRow(0);
    QVERIFY(qAbs(caption->height() - row) <= 1);
    QVERIFY(caption->mapTo(popup, QPoint(0, 0)).y() <= 3);
    QVERIFY(caption->mapTo(popup, QPoint(0, caption->height())).y() <=
            view->viewport()->mapTo(popup, QPoint(0, 0)).y());

    // Eight rows at a time; the shorter lists show all theirs, unscrolled.
    int whole = 0;
    for (int i = 0; i < combo->count(); ++i) {
        if (view->viewport()->rect().contains(view->visualRect(combo->model()->index(i, 0))))
            ++whole;
    }
    QCOMPARE(whole, std::min(combo->count(), 8));
    QCOMPARE(view->verticalScrollBar()->isVisible(), combo->count() > 8);

    // As wide as the longest row.
    for (int i = 0; i < combo->count(); ++i) {
        const int text = view->fontMetrics().horizontalAdvance(combo->itemText(i));
        QVERIFY2(text < view->viewport()->width(), qPrintable(combo->itemText(i)));
    }

    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
}

void TestDesktop::windowTitles()
{
    WindowFixture f;
    QVERIFY(f.active);
    QCOMPARE(testing::xProperty(&f.window, "_NET_WM_NAME"),
             QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"Kvintora kalkulátor\""));
}

void TestDesktop::refusalMessageOnTheDesktop()
{
    WindowFixture f;
    QVERIFY(f.active);
    kv::NumericEdit* power = f.field("bsscEmaxP");
    power->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), power);

    QString title, frame, strip;
    testing::ModalWatch watch([&](QWidget* dialog) {
        (void)QTest::qWaitForWindowExposed(dialog);
        title = testing::xProperty(dialog, "_NET_WM_NAME");
        frame = testing::xProperty(dialog, "_NET_FRAME_EXTENTS");
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("captionTitle")))
            strip = label->text();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::keyClick(power, Qt::Key_F9); // every input is 0
    QVERIFY(watch.seen());

    // Exactly the message's title, no window manager frame or buttons: the
    // dialog draws the window's own caption strip.
    QCOMPARE(title, QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"Kvintora üzenet\""));
    QVERIFY2(frame.isEmpty() || frame.endsWith(QLatin1String("= 0, 0, 0, 0")), qPrintable(frame));
    QCOMPARE(strip, QStringLiteral("Kvintora üzenet"));

    // The focus goes back where it was, and typing goes on there.
    QTRY_COMPARE(QApplication::focusWidget(), power);
    QVERIFY(testing::waitActive(&f.window));
}

// The caption's close button closes the window also while a field's
// calculator is open: the X server's own pointer clicks it (xdotool), as a
// user does. (The click only closed the calculator: Qt on X does not pass
// on the click that closes a popup.)
void TestDesktop::closeButtonWhileACalculatorIsOpen()
{
    WindowFixture f;
    QVERIFY(f.active);
    kv::NumericEdit* power = f.field("bsscEmaxP");
    power->openCalculator();
    QTRY_VERIFY(power->isCalculatorOpen());
    QVERIFY(QTest::qWaitForWindowExposed(static_cast<QWidget*>(power->calculator())));
    auto* close = f.window.captionBar()->findChild<QToolButton*>(QStringLiteral("closeButton"));
    QVERIFY(close);
    const QPoint target = close->mapToGlobal(close->rect().center()) * close->devicePixelRatioF();
    testing::xTool(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QString::number(target.x()),
                    QString::number(target.y()), QStringLiteral("click"), QStringLiteral("1")});
    QTRY_VERIFY(!power->isCalculatorOpen());
    QTRY_VERIFY(!f.window.isVisible());
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
