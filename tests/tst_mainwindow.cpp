// The main window as it starts: title, size, pages, clock, the preset lists'
// first rows and the skinned caption bar.
#include "widgets/calcpopup.h"
#include "widgets/circuitpicture.h"
#include "window/aboutbox.h"
#include "widgets/radiogroup.h"
#include "widgets/skin.h"
#include "widgets/skincontrols.h"
#include "widgets/skinform.h"
#include "windowfixture.h"
#include "x11/xwindow.h"

#include <QCheckBox>
#include <QScopeGuard>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <optional>
#include <utility>

using testing::WindowFixture;

namespace
{

// Real pointer input through the X server, as a user's mouse gives it.
void xdotool(const QStringList& arguments)
{
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// The desktop's theme as the platform gives it to Qt, with the system
// palette given: the rest of what it answers is Qt's default (the same for
// both palettes).
class SystemTheme : public QPlatformTheme
{
public:
    explicit SystemTheme(const QPalette& palette) : palette_(palette) {}
    const QPalette* palette(Palette type) const override
    {
        return type == SystemPalette ? &palette_ : nullptr;
    }

private:
    QPalette palette_;
};

// A system palette of every role in every colour group: light, as a light
// desktop gives, or dark, as Windows' dark mode or a dark desktop theme
// gives (the separator's roles as seen under Wine's dark mode).
QPalette systemPalette(bool dark)
{
    if (!dark)
        return QPalette(QColor(0xef, 0xef, 0xef), QColor(0xef, 0xef, 0xef));
    QPalette palette(QColor(0x2b, 0x2b, 0x2b), QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::Light, QColor(120, 120, 120));
    palette.setColor(QPalette::Dark, QColor(30, 30, 30));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::ToolTipBase, QColor(0x2b, 0x2b, 0x2b));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x99, 0xeb, 0xff));
    palette.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    return palette;
}

// A window drawn with no control under the pointer. The pointer is where
// the desktop has it (on Weston in the screen's middle, where a client
// cannot move it): whether a control in a new window is drawn hovered
// depends on whether the pointer's enter event came before the drawing.
QImage drawnUnhovered(QWidget* window)
{
    window->setAttribute(Qt::WA_UnderMouse, false);
    for (QWidget* child : window->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_UnderMouse, false);
    return window->grab().toImage();
}

// What the program shows when the system's palette is `system` as the
// skin is applied (without one, the platform's own theme: under Wine in
// Windows' dark mode, the dark one): each page, the refusal message, the
// field's calculator, the history list's menu and the about box.
QList<QImage> shownUnder(const std::optional<QPalette>& system)
{
    std::optional<SystemTheme> theme;
    QPlatformTheme* const platformTheme = QGuiApplicationPrivate::platform_theme;
    if (system) {
        theme.emplace(*system);
        QGuiApplicationPrivate::platform_theme = &*theme;
    }
    const auto restore = qScopeGuard(
        [platformTheme] { QGuiApplicationPrivate::platform_theme = platformTheme; });
    QList<QImage> shown;
    WindowFixture f; // the program's settings, the skin among them
    QTabWidget* pages = f.window.bsSkinPageControl1;
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        shown << drawnUnhovered(&f.window);
    }
    pages->setCurrentIndex(0);
    {
        testing::ModalWatch refusal([&shown](QWidget* dialog) {
            // Drawn as the active window it becomes (its caption's colours
            // are the active ones).
            static_cast<void>(testing::waitActive(dialog));
            shown << drawnUnhovered(dialog);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        f.click("bsssbSPLCal"); // nothing typed: refused
    }
    auto* field = f.field("bsscEmaxP");
    QTest::mouseClick(field->calculatorButton(), Qt::LeftButton);
    if (field->isCalculatorOpen())
        shown << drawnUnhovered(field->calculator());
    field->closeCalculator();
    // Its line selected, as the focus selects it (the focus comes only once
    // the window is active again after the message and the calculator,
    // sooner or later): the menu's "Másolás" is enabled in every drawing.
    auto* history = f.find<QListWidget>("bsslbSPL");
    history->setFocus();
    history->setCurrentRow(0);
    QTimer::singleShot(0, [&shown] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown << menu->grab().toImage();
            menu->close();
        }
    });
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 5),
                                history->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(history->viewport(), &menuAsked);
    TFAboutUs about;
    about.show();
    about.activateWindow();
    static_cast<void>(testing::waitActive(&about));
    shown << drawnUnhovered(&about);
    return shown;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startState_data();
    void startState();
    void listsStartOnTheirFirstRow();
    void everyControlHasItsName();
    void clockIsWrittenAtOnceAndEverySecond();
    void clockUsesTheLocaleTimeSeparator();
    void speedButtonImages();
    void windowIconIsTheDrawingRenderedInAdvance_data();
    void windowIconIsTheDrawingRenderedInAdvance();
    void makerPanelAsksForTheAboutBox();
    void captionBar();
    void draggingTheCaptionBarMovesTheWindow();
    void captionButtonsKeepTheirGlyphUnderTheMouse();
    void closesOnceItsLastFrameIsShown();
    void looksTheSameUnderAnySystemPalette();
};

void TestMainWindow::startState_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("comma") << "comma";
    QTest::newRow("point") << "point";
}

void TestMainWindow::startState()
{
    QFETCH(QString, locale);
    WindowFixture f(testing::localeNamed(locale));
    TLimiter& w = f.window;

    QCOMPARE(w.windowTitle(), QStringLiteral("Kvintora kalkulátor"));
    QCOMPARE(w.clientArea()->size(), QSize(398, 335));
    QCOMPARE(w.minimumSize(), w.maximumSize()); // fixed size
    QCOMPARE(w.bsSkinPageControl1->currentWidget(), w.bsSkinTabSheet1);
    QCOMPARE(w.bsSkinPageControl1->count(), 4);
    const QStringList captions{"SPL", "Erősítés", "Limiter", "URI"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w.bsSkinPageControl1->tabText(i), captions[i]);

    // Centred on the desktop when first shown (where a program can place
    // its window).
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QPoint centre = w.screen()->availableGeometry().center();
    if (testing::placesItsOwnWindows())
        QVERIFY((w.frameGeometry().center() - centre).manhattanLength() <= 2);

    // Every page holds its panels whole.
    for (QWidget* page :
         {w.bsSkinTabSheet2, w.bsSkinTabSheet3, w.bsSkinTabSheet4, w.bsSkinTabSheet1}) {
        w.bsSkinPageControl1->setCurrentWidget(page);
        QApplication::processEvents();
        for (kv::SkinPanel* panel : page->findChildren<kv::SkinPanel*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(page->rect().contains(panel->geometry()), qPrintable(panel->objectName()));
    }

    // The clock is filled at once.
    QCOMPARE(w.bssspClock->text(), QStringLiteral("2026.03.05  09:07:03"));
    QCOMPARE(w.bsSkinStatusPanel2->text(), QStringLiteral("Bravonix"));

    // The gain page's input voltage, every other field at 0.
    QCOMPARE(w.bsscEEU->value(), 0.775);
    QCOMPARE(w.bsscEEU->text(), f.local("0,775"));
    for (kv::NumericEdit* field : {w.bsscEmaxP, w.bsscEE, w.bsscET, w.bsscEEP, w.bsscEP, w.bsscER,
                                   w.bsscEG, w.bssceOffset, w.bsscERn[0], w.bsscEI, w.bsscEU})
        QCOMPARE(field->value(), 0.0);
    QCOMPARE(w.bsscEmaxP->text(), QStringLiteral("0"));
    QCOMPARE(w.bsscET->text(), f.local("0,00"));
    QCOMPARE(w.bsscERn[0]->text(), f.local("0,00"));

    // Empty results and histories.
    for (const char* name : {"bssEH", "bssEPl", "bssEEE", "bssELH", "bssEEeredo", "bssEnev"})
        QCOMPARE(f.text(name), QString());
    QVERIFY(f.lines("bsslbSPL").isEmpty());
    QVERIFY(f.lines("bsslbErosites").isEmpty());
    QCOMPARE(w.bsSkinSpeedButton1->imageIndex(), int(kv::ButtonImage::TrashEmpty));
    QCOMPARE(w.bridgeFlag, 0);
    QCOMPARE(w.Re, 0.0f);
}

void TestMainWindow::listsStartOnTheirFirstRow()
{
    WindowFixture f;
    TLimiter& w = f.window;
    QCOMPARE(w.bssCBkapcsT->currentText(), QStringLiteral("Soros -> 2 ellenállással"));
    for (QComboBox* list : {w.bssCBHT, w.bssCBE, w.bssCBL})
        QCOMPARE(list->currentText(), QStringLiteral("Szabadon választott"));
    QCOMPARE(w.bssCBkapcsT->count(), 6);
    QCOMPARE(w.bssCBHT->count(), 28);
    QCOMPARE(w.bssCBE->count(), 4);
    QCOMPARE(w.bssCBL->count(), 5);

    // What each list's change handler does for its first row has been done:
    // the network's caption, picture and fields; the loudspeaker's fields
    // written as values (two decimals); the bridge box hidden.
    QCOMPARE(w.bsspR->caption(), QStringLiteral("Soros kapcsolás"));
    QCOMPARE(w.IE->property("PictureIndex").toInt(), 0);
    QVERIFY(w.LRn[2]->isHidden() && w.bsscERn[2]->isHidden());
    QVERIFY(w.LRn[3]->isHidden() && w.bsscERn[3]->isHidden());
    QCOMPARE(w.bsscEP->text(), QStringLiteral("0,00"));
    QCOMPARE(w.bsscER->text(), QStringLiteral("0,00"));
    QVERIFY(w.bssCRBhid->isHidden());
    QCOMPARE(w.bssceOffset->text(), QStringLiteral("0")); // row 0 writes no offset
}

void TestMainWindow::everyControlHasItsName()
{
    WindowFixture f;
    const char* names[] = {"bsSkinPageControl1",
                           "bsSkinTabSheet1",
                           "bsSkinTabSheet2",
                           "bsSkinTabSheet3",
                           "bsSkinTabSheet4",
                           "bsSkinStatusBar1",
                           "bssspClock",
                           "bsSkinStatusPanel2",
                           "bsSkinPanel1",
                           "bsSkinPanel3",
                           "bsSkinLabel1",
                           "bssEnev",
                           "bsSkinLabel2",
                           "bsscEmaxP",
                           "bsSkinStdLabel1",
                           "bsSkinLabel3",
                           "bsscEE",
                           "bsSkinStdLabel2",
                           "bsSkinLabel4",
                           "bsscET",
                           "bsSkinStdLabel3",
                           "bsssbSPLCal",
                           "bsSkinSpeedButton3",
                           "bsSkinLabel5",
                           "bssEH",
                           "bsSkinLabel6",
                           "bssEPl",
                           "bsslbSPL",
                           "bsSkinSpeedButton1",
                           "bsSkinPanel2",
                           "bsSkinPanel4",
                           "bsSkinLabel7",
                           "bssEEnev",
                           "bsSkinLabel8",
                           "bsscEEP",
                           "bsSkinStdLabel4",
                           "bsSkinLabel9",
                           "bsscEEU",
                           "bsSkinStdLabel5",
                           "bsssbCalcEr",
                           "bsSkinSpeedButton5",
                           "bsSkinLabel10",
                           "bssEEE",
                           "bsslbErosites",
                           "bsSkinSpeedButton2",
                           "bsspH",
                           "bssCBHT",
                           "bsscEP",
                           "bsscER",
                           "bsspE",
                           "bssCBE",
                           "bsscEG",
                           "bssCRBhid",
                           "bsSkinPanel7",
                           "bssceOffset",
                           "bssCBL",
                           "bsssbLimiter",
                           "bsssbClearLim",
                           "bssELH",
                           "bsslCPP",
                           "bsslRMS",
                           "bsslUmaxV",
                           "bsslUmaxdBu",
                           "bsSkinBevel1",
                           "bsspR",
                           "bssCBkapcsT",
                           "bsssbEllenallas",
                           "bssEEeredo",
                           "LR1",
                           "LR4",
                           "bsscER1",
                           "bsscER4",
                           "bsssbURIClear",
                           "IE",
                           "RGE",
                           "bsscEI",
                           "bsscEU",
                           "bsssbUI",
                           "bssLUI",
                           "bssEUI",
                           "bssLUI1",
                           "bssLUI4",
                           "bssEUI1",
                           "bssEUI4"};
    for (const char* name : names)
        QVERIFY2(f.find(name), name);
    QCOMPARE(f.window.objectName(), QStringLiteral("Limiter"));
    QCOMPARE(f.window.Timer1->objectName(), QStringLiteral("Timer1"));
}

void TestMainWindow::clockIsWrittenAtOnceAndEverySecond()
{
    WindowFixture f;
    QVERIFY(f.window.Timer1->isActive());
    QCOMPARE(f.window.Timer1->interval(), 1000);
    // Each tick replaces the text (never appends to it). A tick is the
    // timer's event, delivered here rather than waited for.
    const auto tick = [&f] {
        QTimerEvent event(f.window.Timer1->timerId());
        QCoreApplication::sendEvent(f.window.Timer1, &event);
    };
    f.now = QDateTime(QDate(2026, 12, 31), QTime(13, 0, 0));
    tick();
    QCOMPARE(f.window.bssspClock->text(), QStringLiteral("2026.12.31  13:00:00"));
    f.now = QDateTime(QDate(2027, 1, 1), QTime(0, 0, 5));
    tick();
    QCOMPARE(f.window.bssspClock->text(), QStringLiteral("2027.01.01  00:00:05"));
}

void TestMainWindow::clockUsesTheLocaleTimeSeparator()
{
    const QDateTime moment(QDate(2026, 3, 5), QTime(9, 7, 3));
    QCOMPARE(TLimiter::clockText(moment, testing::commaLocale()),
             QStringLiteral("2026.03.05  09:07:03"));
    // Finnish writes the time with a point: 9.07.
    const QLocale finnish(QLocale::Finnish, QLocale::Finland);
    QVERIFY(finnish.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('.')));
    QCOMPARE(TLimiter::clockText(moment, finnish), QStringLiteral("2026.03.05  09.07.03"));
}

void TestMainWindow::speedButtonImages()
{
    WindowFixture f;
    kv::SpeedButton* button = f.window.bsSkinSpeedButton1;
    // What the button shows follows its image index: the empty bin, then
    // the full one.
    const auto shown = [button] { return button->icon().pixmap(QSize(32, 32), 1.0).toImage(); };
    const auto image = [](kv::ButtonImage which) {
        return kv::buttonImage(which).pixmap(QSize(32, 32), 1.0).toImage();
    };
    QCOMPARE(button->property("ImageIndex").toInt(), 0);
    QCOMPARE(shown(), image(kv::ButtonImage::TrashEmpty));
    QVERIFY(button->setProperty("ImageIndex", 1));
    QCOMPARE(shown(), image(kv::ButtonImage::TrashFull));
    QVERIFY(shown() != image(kv::ButtonImage::TrashEmpty));
    QVERIFY(button->setProperty("ImageIndex", 9)); // outside the list: no image
    QVERIFY(button->icon().isNull());
    QVERIFY(button->setProperty("ImageIndex", 0));
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    // Sharp at 200 %: the image is drawn at twice the pixels, not scaled up.
    const QPixmap doubled = button->icon().pixmap(QSize(32, 32), 2.0);
    QCOMPARE(doubled.size(), QSize(64, 64));
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
}

void TestMainWindow::windowIconIsTheDrawingRenderedInAdvance_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("scale");
    for (const int size : {16, 24, 32, 48, 64, 128})
        QTest::addRow("%d px", size) << size << 1.0;
    QTest::newRow("32 at 200 %, rendered at 64 px") << 32 << 2.0;
    QTest::newRow("20 px, drawn") << 20 << 1.0;
    QTest::newRow("128 at 200 %, drawn") << 128 << 2.0;
    QTest::newRow("24 at 150 %, drawn") << 24 << 1.5;
}

// The window icon's images rendered at build time are the drawing's own,
// pixel for pixel; sizes not rendered are drawn as before.
void TestMainWindow::windowIconIsTheDrawingRenderedInAdvance()
{
    QFETCH(int, size);
    QFETCH(qreal, scale);
    WindowFixture f;
    const QIcon icon = QApplication::windowIcon();
    QCOMPARE(icon.availableSizes(),
             (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    const QPixmap shown = icon.pixmap(QSize(size, size), scale);
    const QPixmap drawn = kv::buttonImage(kv::ButtonImage::Calculate).pixmap(QSize(size, size), scale);
    QCOMPARE(shown.devicePixelRatio(), scale);
    QCOMPARE(shown.size(), drawn.size());
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // A disabled icon is the drawing's, faded.
    QCOMPARE(icon.pixmap(QSize(size, size), scale, QIcon::Disabled).toImage(),
             kv::buttonImage(kv::ButtonImage::Calculate)
                 .pixmap(QSize(size, size), scale, QIcon::Disabled)
                 .toImage());
}

void TestMainWindow::makerPanelAsksForTheAboutBox()
{
    WindowFixture f;
    int asked = 0;
    QObject::connect(&f.window, &TLimiter::aboutBoxRequested, [&] { ++asked; });
    QTest::mouseClick(f.window.bsSkinStatusPanel2, Qt::LeftButton);
    QTest::mouseClick(f.window.bsSkinStatusPanel2, Qt::LeftButton);
    QCOMPARE(asked, 2);
    QTest::mouseClick(f.window.bssspClock, Qt::LeftButton);
    QCOMPARE(asked, 2);
}

void TestMainWindow::captionBar()
{
    WindowFixture f;
    kv::CaptionBar* bar = f.window.captionBar();
    QCOMPARE(bar->findChild<QLabel*>("captionTitle")->text(),
             QStringLiteral("Kvintora kalkulátor"));
    QVERIFY(bar->findChild<QToolButton*>("minimiseButton"));
    QVERIFY(bar->findChild<QToolButton*>("closeButton"));
    QVERIFY(!bar->findChild<QToolButton*>("maximiseButton"));
    QVERIFY(f.window.windowFlags().testFlag(Qt::FramelessWindowHint));

    QStringList items;
    for (QAction* action : bar->systemMenu()->actions()) {
        if (!action->isSeparator())
            items << action->text();
    }
    QCOMPARE(items, (QStringList{"Mozgatás", "Kis méret", "Felgördítés", "Bezárás"}));

    // Roll-up collapses the window to its caption bar and back; however it
    // is rolled, the button's glyph and name and the menu say what comes next.
    const QSize full = f.window.size();
    auto* roll = bar->findChild<QToolButton*>("rollUpButton");
    const QImage rollUpGlyph = roll->icon().pixmap(14, 14).toImage();
    QTest::mouseClick(roll, Qt::LeftButton);
    QVERIFY(f.window.isRolledUp());
    QCOMPARE(f.window.height(), kv::CaptionBar::Height + 2);
    QVERIFY(f.window.clientArea()->isHidden());
    QCOMPARE(roll->accessibleName(), QStringLiteral("Legördítés"));
    QTest::mouseClick(roll, Qt::LeftButton);
    QCOMPARE(f.window.size(), full);
    QVERIFY(!f.window.clientArea()->isHidden());
    QCOMPARE(roll->accessibleName(), QStringLiteral("Felgördítés"));
    if (testing::onX()) {
        // A synthetic press would start a window manager move with no button held.
        const QPoint at = bar->mapToGlobal(QPoint(100, 10)) * f.window.devicePixelRatio();
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "--repeat",
                 "2", "--delay", "80", "1"});
    } else {
        QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(100, 10));
    }
    QTRY_VERIFY(f.window.isRolledUp());
    QCOMPARE(roll->accessibleName(), QStringLiteral("Legördítés"));
    QVERIFY(roll->icon().pixmap(14, 14).toImage() != rollUpGlyph);
    QAction* rollAction = bar->systemMenu()->findChild<QAction*>("rollUpAction");
    QCOMPARE(rollAction->text(), QStringLiteral("Legördítés"));
    rollAction->trigger();
    QVERIFY(!f.window.isRolledUp());
    QCOMPARE(roll->accessibleName(), QStringLiteral("Felgördítés"));
    QCOMPARE(roll->icon().pixmap(14, 14).toImage(), rollUpGlyph);

    // (On Wayland the window goes a frame later: closesOnceItsLastFrameIsShown.)
    QTest::mouseClick(bar->findChild<QToolButton*>("closeButton"), Qt::LeftButton);
    QTRY_VERIFY(!f.window.isVisible());

    // Alt+F4 closes it too.
    f.window.show();
    f.window.activateWindow();
    QVERIFY(testing::waitActive(&f.window));
    QTest::keyClick(&f.window, Qt::Key_F4, Qt::AltModifier);
    QTRY_VERIFY(!f.window.isVisible());
}

void TestMainWindow::draggingTheCaptionBarMovesTheWindow()
{
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        QSKIP("Windows moves the window itself with the real pointer, which a test under Wine "
              "cannot move; tests/windows/program-under-wine drags it with the X pointer");
    WindowFixture f;
    kv::CaptionBar* bar = f.window.captionBar();
    // On a desktop the window manager moves it, with the real pointer;
    // elsewhere the bar follows the mouse.
    const QPoint start = f.window.pos();
    if (testing::onX()) {
        const QPoint from = bar->mapToGlobal(QPoint(100, 10)) * f.window.devicePixelRatio();
        const QPoint to = from + QPoint(30, 20) * f.window.devicePixelRatio();
        // Step by step, the program running between the steps: the press
        // must reach it (and it must hand the move to the window manager)
        // before the pointer moves, however slow the program runs.
        const auto at = [](const QPoint& p) {
            return QStringList{"mousemove", QString::number(p.x()), QString::number(p.y())};
        };
        testing::EventCounter presses(bar, QEvent::MouseButtonPress);
        xdotool(at(from) << "mousedown"
                         << "1");
        QTRY_COMPARE(presses.count(), 1);
        // The window manager moves the window once it holds the pointer and
        // the pointer has gone past its drag threshold: move the pointer to
        // and fro until the window follows on the server (Qt hears of the
        // new place when the move ends), then take it there.
        const QPoint onServer = testing::xGeometry(&f.window).topLeft();
        int nudge = 0;
        QTRY_VERIFY(([&] {
            xdotool(at(from + (nudge++ % 2 ? QPoint(20, 10) : QPoint(10, 5))));
            return testing::xGeometry(&f.window).topLeft() != onServer;
        })());
        xdotool(at(to));
        xdotool({"mouseup", "1"});
        QTRY_COMPARE(f.window.pos(), start + QPoint(30, 20));
    } else {
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(100, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(130, 30), bar->mapToGlobal(QPointF(130, 30)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(130, 30));
        QCOMPARE(f.window.pos(), start + QPoint(30, 20));
    }
}

// The glyphs are white on the dark bar: under the mouse the button must stay
// mostly dark with its white glyph, not turn into a light square.
void TestMainWindow::captionButtonsKeepTheirGlyphUnderTheMouse()
{
    if (!testing::placesItsOwnWindows())
        QSKIP("the pointer cannot be moved by a Wayland client");
    WindowFixture f;
    for (const char* name : {"minimiseButton", "rollUpButton", "closeButton"}) {
        auto* button = f.window.captionBar()->findChild<QToolButton*>(name);
        QTest::mouseMove(button, button->rect().center());
        QTRY_VERIFY(button->underMouse());
        const QImage image = f.window.captionBar()->grab(button->geometry()).toImage();
        int dark = 0, white = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                dark += c.lightness() < 140;
                white += c.lightness() > 200;
            }
        }
        const int area = image.width() * image.height();
        QVERIFY2(dark > area / 2, name);
        QVERIFY2(white >= 5, name);
    }
}

// On Wayland the window goes only once the compositor has answered its last
// drawing: Qt 6.4's client crashes now and then when a window goes with that
// answer on its way. Elsewhere it goes at once.
void TestMainWindow::closesOnceItsLastFrameIsShown()
{
    WindowFixture f;
    QVERIFY(f.active);
    f.window.update(); // as the clock redraws it every second
    QCOMPARE(f.window.close(), !testing::onWayland());
    if (!testing::onWayland()) {
        QVERIFY(!f.window.isVisible());
        return;
    }
    QVERIFY(f.window.isVisible());
    QVERIFY(!f.window.close()); // closing again while it waits changes nothing
    QTRY_VERIFY(!f.window.isVisible());
}

// The skin owns every colour: under a dark system palette (Windows' dark
// mode, a dark desktop theme) every window draws the same pixels as under
// a light one, and as under the platform's own theme (under Wine in
// Windows' dark mode too).
void TestMainWindow::looksTheSameUnderAnySystemPalette()
{
    if (qEnvironmentVariableIsSet("KV_DARK")) {
        // The run in Windows' dark mode: the platform's own palette is dark.
        const QPalette* own = QGuiApplicationPrivate::platformTheme()->palette();
        QVERIFY(own);
        QVERIFY(own->color(QPalette::Window).lightness() < 128);
    }
    const QList<QImage> light = shownUnder(systemPalette(false));
    QCOMPARE(light.size(), 8); // four pages, the message, calculator, menu, about box
    const std::pair<const char*, QList<QImage>> others[] = {
        {"dark", shownUnder(systemPalette(true))}, {"the platform's own", shownUnder({})}};
    for (const auto& [name, other] : others) {
        QCOMPARE(other.size(), light.size());
        for (qsizetype i = 0; i < light.size(); ++i) {
            const QImage a = light[i].convertToFormat(QImage::Format_ARGB32);
            const QImage b = other[i].convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(b.size(), a.size());
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) {
                    if (a.pixel(x, y) != b.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("picture %1 differs first at %2,%3: #%4 "
                                                        "light, #%5 under %6 palette")
                                             .arg(i)
                                             .arg(x)
                                             .arg(y)
                                             .arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
                                             .arg(b.pixel(x, y), 8, 16, QLatin1Char('0'))
                                             .arg(QLatin1String(name))));
                }
            }
        }
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
