// The about box: one box however often the maker panel is clicked, its
// place, its shape, clicks that hide it, links that do not, and the version.
#include "widgets/skincontrols.h"
#include "window/aboutbox.h"
#include "window/versioninfo.h"
#include "windowfixture.h"
#include "workingdirectory.h"

#include <QDesktopServices>
#include <QDir>
#include <QFontInfo>
#include <QScreen>
#include <QTemporaryDir>

namespace
{

// Made absolute while the working directory is the build's: under Wine a
// path without a drive is read on the working directory's drive.
const QString AppPath = QFileInfo(QStringLiteral(KV_APP_PATH)).absoluteFilePath();

// Receives the URLs the box hands to the desktop; unregisters itself.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Registers this object for the https and mailto schemes, so any URL of those schemes that the
    // box hands to QDesktopServices reaches the slot named "open" and no browser or mail program
    // starts; that slot name is passed as a string, so it must stay a slot with this name.
    UrlCatcher()
    {
        for (const char* scheme : {"https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // Removes both handlers so that no later URL is routed to this object after it is destroyed.
    ~UrlCatcher() override
    {
        for (const char* scheme : {"https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    // The URLs in the order they arrived; the tests compare the whole list, so the order of clicks
    // or keys matters.
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

// The main window and a top-level about box built with the executable's path; the constructor
// wires the window's request signal to showAndRaise, so a click on the maker panel shows the box.
struct Fixture {
    Fixture() : box(nullptr, AppPath)
    {
        QObject::connect(&main.window, &TLimiter::aboutBoxRequested, &box,
                         &TFAboutUs::showAndRaise);
    }

    // Tests wait with QTRY_ after this click before they look at the box.
    void openByMakerPanel() { QTest::mouseClick(main.window.bsSkinStatusPanel2, Qt::LeftButton); }

    testing::WindowFixture main;
    TFAboutUs box;
};

// The link labels are checked by their text colour, compared with TFAboutUs::Yellow or
// GoldenYellow.
QColor colourOf(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void startsHidden();
    void oneBoxForTwoClicks();
    void placement();
    void placedAndFilledOnActivation();
    void shapeFollowsThePicture();
    void clicksHideIt_data();
    void clicksHideIt();
    void linksDoNotHideIt();
    void linkOpensOnlyWhenReleasedOverIt();
    void labelsFitAtTheirPlaces();
    void draggingMovesItAndReleaseHides();
    void versionShowsFromAnyWorkingDirectory();
    void keyboardOpensAndHidesIt_data();
    void keyboardOpensAndHidesIt();
    void linksFromTheKeyboard();
};

// Before any click the box already exists, hidden, with the placeholder "Na" as its version and
// the yellow link colour; activation later changes both.
void TestAboutBox::startsHidden()
{
    Fixture f;
    QVERIFY(!f.box.isVisible());
    QCOMPARE(f.box.Label7->text(), QStringLiteral("Na"));
    QCOMPARE(colourOf(f.box.lWEB), TFAboutUs::Yellow);
    QCOMPARE(f.box.windowOpacity(), 245.0 / 255.0);
    QVERIFY(f.box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(f.box.size(), QSize(300, 160));
}

// Counts the visible about boxes among all top-level widgets, so a second click that made a new
// window would give 2.
void TestAboutBox::oneBoxForTwoClicks()
{
    Fixture f;
    f.openByMakerPanel();
    QTRY_VERIFY(f.box.isVisible());
    f.openByMakerPanel();
    QVERIFY(f.box.isVisible());
    int boxes = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        boxes += qobject_cast<TFAboutUs*>(top) && top->isVisible() ? 1 : 0;
    QCOMPARE(boxes, 1);
}

// The expected points centre the box across and leave a third of the free height above it, rounded
// down: (1024 − 300) / 2 = 362, (768 − 160) / 3 = 202.67 → 202; for 801 × 601, 501 / 2 = 250.5 →
// 250 and 441 / 3 = 147.
void TestAboutBox::placement()
{
    QCOMPARE(TFAboutUs::placement(QSize(1024, 768), QSize(300, 160)), QPoint(362, 202));
    QCOMPARE(TFAboutUs::placement(QSize(1920, 1080), QSize(300, 160)), QPoint(810, 306));
    QCOMPARE(TFAboutUs::placement(QSize(801, 601), QSize(300, 160)), QPoint(250, 147));
}

void TestAboutBox::placedAndFilledOnActivation()
{
    Fixture f;
    f.openByMakerPanel();
    QVERIFY(testing::waitActive(&f.box));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The frame size is used, so a window frame is counted as part of the box's extent.
    const QPoint expected = TFAboutUs::placement(screen, f.box.frameGeometry().size());
    QTRY_COMPARE(f.box.pos(), expected);
    QCOMPARE(colourOf(f.box.lWEB), TFAboutUs::GoldenYellow);
    QCOMPARE(colourOf(f.box.lEmail), TFAboutUs::GoldenYellow);
    QCOMPARE(f.box.Label7->text(), QStringLiteral("1.4.3.25"));
    // The picture holds the focus: a screen reader reads what the box says.
    QCOMPARE(f.box.BMShapedForm1->accessibleName(),
             QStringLiteral("Kvintora Kalkulátor. Írta: Bravonix fejlesztőcsapat. "
                            "Megrendelő: Kvintora. Version: 1.4.3.25"));

    // Moved away and activated again: back at its place.
    if (!testing::placesItsOwnWindows())
        QSKIP("a Wayland client cannot move or activate its windows");
    // Moves it away so that a return to the expected point shows that it is placed again at each
    // activation, not only at the first.
    f.box.move(5, 5);
    f.main.window.activateWindow();
    // Waits until the box has lost activation, so that the next click activates it anew.
    QTRY_VERIFY(!f.box.isActiveWindow());
    f.openByMakerPanel();
    QTRY_COMPARE(f.box.pos(), expected);
}

// The shape leaves out all four corner pixels but keeps the centre and the middle of the top edge,
// so it follows the picture rather than a plain rectangle; the shown box must use exactly this
// region as its mask.
void TestAboutBox::shapeFollowsThePicture()
{
    const QImage picture = TFAboutUs::picture();
    QCOMPARE(picture.size(), QSize(300, 160));
    QCOMPARE(QColor(picture.pixel(0, 159)), QColor(Qt::white)); // the bottom-left pixel
    const QRegion shape = TFAboutUs::shapeOf(picture);
    for (const QPoint corner : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 159), QPoint(299, 159)})
        QVERIFY(!shape.contains(corner));
    QVERIFY(shape.contains(QPoint(150, 80)));
    QVERIFY(shape.contains(QPoint(150, 0))); // the top edge between the corners
    Fixture f;
    f.openByMakerPanel();
    QTRY_VERIFY(f.box.isVisible());
    QCOMPARE(f.box.mask(), shape);
    QCOMPARE(f.box.Label6->size(), f.box.Label6->sizeHint()); // sized to its text
}

// Each row names a widget that is not a link; a click on any of them hides the box.
void TestAboutBox::clicksHideIt_data()
{
    QTest::addColumn<QString>("target");
    for (const char* target : {"BMShapedForm1", "Label1", "Label3", "Label6", "Label7", "Label2"})
        QTest::newRow(target) << QString::fromLatin1(target);
}

void TestAboutBox::clicksHideIt()
{
    QFETCH(QString, target);
    Fixture f;
    f.openByMakerPanel();
    QTRY_VERIFY(f.box.isVisible());
    QWidget* widget = f.box.findChild<QWidget*>(target);
    QVERIFY(widget);
    // Clicks go to whatever lies under the mouse in the box.
    const QPoint at = widget->mapTo(&f.box, widget->rect().center());
    // Sent to the window handle at box coordinates rather than to the widget, so Qt picks the
    // receiver by hit testing as it would for a real click.
    QTest::mouseClick(f.box.windowHandle(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(!f.box.isVisible());
    // Shown again by the next click on the maker panel.
    f.openByMakerPanel();
    QTRY_VERIFY(f.box.isVisible());
}

void TestAboutBox::linksDoNotHideIt()
{
    UrlCatcher catcher;
    Fixture f;
    f.openByMakerPanel();
    QTRY_VERIFY(f.box.isVisible());
    // Both links are clicked in turn; the box must stay visible, and the catcher must hold the web
    // address first and then the mailto URL.
    for (QLabel* link : {f.box.lWEB, f.box.lEmail}) {
        const QPoint at = link->mapTo(&f.box, link->rect().center());
        QTest::mouseClick(f.box.windowHandle(), Qt::LeftButton, {}, at);
    }
    QVERIFY(f.box.isVisible());
    QCOMPARE(catcher.urls,
             (QList<QUrl>{QUrl(TFAboutUs::webAddress()),
                          QUrl(QStringLiteral("mailto:") + TFAboutUs::emailAddress())}));
}

void TestAboutBox::linkOpensOnlyWhenReleasedOverIt()
{
    UrlCatcher catcher;
    Fixture f;
    f.openByMakerPanel();
    QTRY_VERIFY(f.box.isVisible());
    QWindow* window = f.box.windowHandle();
    const QLabel* link = f.box.lWEB;
    const QPoint on = link->mapTo(&f.box, link->rect().center());
    // A point 20 pixels past the link's right edge and 30 above its top, outside the link.
    const QPoint off = link->mapTo(&f.box, QPoint(link->width() + 20, -30));
    QTest::mousePress(window, Qt::LeftButton, {}, on);
    QTest::mouseMove(window, off);
    QTest::mouseRelease(window, Qt::LeftButton, {}, off);
    // A press on the link that is released elsewhere opens nothing.
    QVERIFY(catcher.urls.isEmpty());
    QTest::mousePress(window, Qt::LeftButton, {}, on);
    QTest::mouseRelease(window, Qt::LeftButton, {}, on);
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(TFAboutUs::webAddress())});
}

// In the serif face the box was laid out for (Times New Roman, or Liberation
// Serif with its metrics), every label fits at its place: the version
// follows "Version:" without touching it, nothing reaches the edge.
void TestAboutBox::labelsFitAtTheirPlaces()
{
    Fixture f;
    f.openByMakerPanel();
    QTRY_VERIFY(f.box.isVisible());
    const QStringList metricSerifs{QStringLiteral("Times New Roman"),
                                   QStringLiteral("Liberation Serif")};
    QVERIFY2(metricSerifs.contains(QFontInfo(f.box.Label6->font()).family()),
             qPrintable(QFontInfo(f.box.Label6->font()).family()));
    QCOMPARE(QFontInfo(f.box.Label3->font()).family(), QFontInfo(f.box.Label6->font()).family());
    QCOMPARE(f.box.Label6->pos(), QPoint(19, 100));
    QCOMPARE(f.box.Label7->pos(), QPoint(72, 100));
    QCOMPARE(f.box.Label3->pos(), QPoint(106, 31));
    const int versionEnd =
        f.box.Label6->x() +
        QFontMetrics(f.box.Label6->font()).horizontalAdvance(f.box.Label6->text());
    QVERIFY2(versionEnd < f.box.Label7->x(), qPrintable(QString::number(versionEnd)));
    // right() of a rectangle at the origin is its width minus one, so for a 300-wide picture each
    // text must end before x = 295.
    const QRect box(QPoint(0, 0), TFAboutUs::PictureSize);
    for (QLabel* label : f.box.BMShapedForm1->findChildren<QLabel*>()) {
        const int textEnd =
            label->x() + QFontMetrics(label->font()).boundingRect(label->text()).right();
        QVERIFY2(textEnd < box.right() - 4, qPrintable(label->objectName()));
        // A label narrower than its text's advance would clip it.
        QVERIFY2(label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()),
                 qPrintable(label->objectName()));
    }
}

void TestAboutBox::draggingMovesItAndReleaseHides()
{
    Fixture f;
    f.openByMakerPanel();
    QVERIFY(testing::waitActive(&f.box));
    const QPoint start = f.box.pos();
    QWidget* picture = f.box.BMShapedForm1;
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(200, 60));
    // Built by hand so that the left button is held in the event's button state while the mouse
    // moves 40 right and 15 down; the box must follow by exactly that offset.
    QMouseEvent move(QEvent::MouseMove, QPointF(240, 75), picture->mapToGlobal(QPointF(240, 75)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    QCOMPARE(f.box.pos(), start + QPoint(40, 15));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(240, 75));
    // The release that ends a drag hides the box as a click does.
    QVERIFY(!f.box.isVisible());
}

void TestAboutBox::versionShowsFromAnyWorkingDirectory()
{
    // Declared before the guard, so the directory still exists while the guard is destroyed.
    QTemporaryDir elsewhere;
    testing::WorkingDirectory cwd(elsewhere.path());
    // The box is built with the working directory elsewhere; AppPath is absolute, so the version
    // is still read from the executable.
    Fixture f;
    f.openByMakerPanel();
    QTRY_COMPARE(f.box.Label7->text(), QStringLiteral("1.4.3.25"));
    QCOMPARE(f.box.sxVersionInfo->FileName(), AppPath);
}

void TestAboutBox::keyboardOpensAndHidesIt_data()
{
    QTest::addColumn<int>("openKey");
    QTest::addColumn<int>("hideKey");
    // Key_Return is the main Enter key and Key_Enter is the keypad one.
    QTest::newRow("Enter, Esc") << int(Qt::Key_Return) << int(Qt::Key_Escape);
    QTest::newRow("Space, Enter") << int(Qt::Key_Space) << int(Qt::Key_Return);
    QTest::newRow("keypad Enter, keypad Enter") << int(Qt::Key_Enter) << int(Qt::Key_Enter);
}

// From the maker panel's Tab stop the box opens and takes the keyboard; Esc
// or Enter hides it and gives the keyboard back to the maker panel.
void TestAboutBox::keyboardOpensAndHidesIt()
{
    QFETCH(int, openKey);
    QFETCH(int, hideKey);
    Fixture f;
    QVERIFY(f.main.active);
    kv::StatusButton* maker = f.main.window.bsSkinStatusPanel2;
    // Two rounds check that the box opens again from the keyboard after the keyboard has hidden
    // it.
    for (int round = 0; round < 2; ++round) {
        maker->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), maker);
        QTest::keyClick(maker, Qt::Key(openKey));
        QVERIFY(testing::waitActive(&f.box));
        // With a link focused, Enter or Space would open its URL instead of hiding the box.
        QVERIFY(!qobject_cast<kv::LinkLabel*>(QApplication::focusWidget())); // no link chosen
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(hideKey));
        QVERIFY(!f.box.isVisible());
        QVERIFY(testing::waitActive(&f.main.window));
        QTRY_COMPARE(QApplication::focusWidget(), maker);
    }
}

// Tab reaches the two links; Enter or Space opens the one with the focus
// and keeps the box; Esc still hides it.
void TestAboutBox::linksFromTheKeyboard()
{
    // Tab goes from the picture to lWEB and then to lEmail, and Backtab goes back; so the mailto
    // URL is caught first, from Return, and the web address second, from Space.
    UrlCatcher catcher;
    Fixture f;
    f.main.window.bsSkinStatusPanel2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.main.window.bsSkinStatusPanel2, Qt::Key_Return);
    QVERIFY(testing::waitActive(&f.box));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.box.lWEB);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.box.lEmail);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.box.lWEB);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(f.box.isVisible());
    QCOMPARE(catcher.urls, (QList<QUrl>{QUrl(QStringLiteral("mailto:") + TFAboutUs::emailAddress()),
                                        QUrl(TFAboutUs::webAddress())}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!f.box.isVisible());
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
