#include "window/mainwindow.h"

#include "core/pagecalc.h"
#include "widgets/accessibility.h"
#include "widgets/refusalmessage.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace
{

// Calls `reached` at the first event, to any object, by which a user or an
// assistive technology acts on the window: a key, a click, a wheel turn, a
// touch, or one of `pages` shown (a page tab's action changes the page with
// none of them).
class InputWatch : public QObject
{
public:
    InputWatch(std::initializer_list<QWidget*> pages, std::function<void()> reached)
        : pages_(pages.begin(), pages.end()), reached_(std::move(reached))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (!pages_.contains(watched))
                break;
            [[fallthrough]];
        case QEvent::ShortcutOverride: // comes before a key press and its shortcut
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
            QCoreApplication::instance()->removeEventFilter(this);
            reached_();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QObject*> pages_;
    std::function<void()> reached_;
};

} // namespace

TLimiter::TLimiter(QWidget* parent, Clock now, const QLocale& userLocale, PageBuilding building)
    // The Ui bases value-initialized: the controls of a page not built yet
    // are null.
    : kv::SkinForm(parent), Ui::TLimiter(), Ui::SplPage(), Ui::GainPage(), Ui::LimiterPage(),
      Ui::UriPage(), now_(std::move(now))
{
    setObjectName(QStringLiteral("Limiter"));
    if (userLocale != QLocale()) // otherwise follow the user's locale and its changes
        setLocale(userLocale);
    setWindowTitle(QStringLiteral("Kvintora kalkulátor"));
    setClientSize(QSize(398, 335));

    Ui::TLimiter::setupUi(clientArea());
    setUpShell();
    buildSplPage();

    auto* calculate = new QShortcut(QKeySequence(Qt::Key_F9), this);
    calculate->setObjectName(QStringLiteral("calculateShortcut"));
    connect(calculate, &QShortcut::activated, this, &TLimiter::pressCalculate);
    auto* clear = new QShortcut(QKeySequence(Qt::Key_F8), this);
    clear->setObjectName(QStringLiteral("clearShortcut"));
    connect(clear, &QShortcut::activated, this, &TLimiter::pressClear);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TLimiter::Timer1Timer);
    Timer1->start();
    bssspClock->setText(clockText(now_(), locale()));

    if (building == PageBuilding::WithWindow) {
        buildPages();
    } else {
        // Before the first input, or a late page shown (see event() for
        // the first frame).
        inputWatch_ = std::make_unique<InputWatch>(
            std::initializer_list<QWidget*>{bsSkinTabSheet2, bsSkinTabSheet3, bsSkinTabSheet4},
            [this] { buildPages(); });
    }

    // Tab visits the visible page's controls, then the maker panel, then
    // the page tabs (the forms' order). The window opens with the focus in
    // the first input.
    bsscEmaxP->setFocus(Qt::OtherFocusReason);
    bsscEmaxP->selectAll(); // kept when the window's activation brings the focus
}

TLimiter::~TLimiter() = default;

void TLimiter::setUpShell()
{
    connect(bsSkinStatusPanel2, &kv::StatusButton::clicked, this,
            &TLimiter::bsSkinStatusPanel2Click);
}

void TLimiter::buildSplPage()
{
    Ui::SplPage::setupUi(bsSkinTabSheet1);
    setUpSplPage();
    resetSplPage();
    chainTabStops();
}

void TLimiter::buildGainPage()
{
    Ui::GainPage::setupUi(bsSkinTabSheet2);
    setUpGainPage();
    resetGainPage();
}

void TLimiter::buildLimiterPage()
{
    Ui::LimiterPage::setupUi(bsSkinTabSheet3);
    setUpLimiterPage();
    // Each list's change handler runs once, then the page takes its start
    // state.
    bssCBHT->setCurrentIndex(0);
    bssCBE->setCurrentIndex(0);
    bssCBL->setCurrentIndex(0);
    resetLimiterPage();
}

void TLimiter::buildUriPage()
{
    Ui::UriPage::setupUi(bsSkinTabSheet4);
    setUpUriPage();
    bssCBkapcsT->setCurrentIndex(0);
    resetUriPage();
}

void TLimiter::buildPages()
{
    if (pagesBuilt_)
        return;
    pagesBuilt_ = true;
    if (inputWatch_)
        inputWatch_.release()->deleteLater(); // may be the caller
    {
        const QScopedValueRollback quiet(building_, true);
        buildGainPage();
        buildLimiterPage();
        buildUriPage();
    }
    chainTabStops();
    if (!isVisible())
        return;
    // Built into a shown window: a page being shown shows its controls
    // (before the page control gives one of them the focus), and assistive
    // technology learns of each page's new children.
    for (QWidget* page : {bsSkinTabSheet2, bsSkinTabSheet3, bsSkinTabSheet4}) {
        const bool shown = page->isVisible();
        for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (shown && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
            if (QAccessible::isActive()) {
                QAccessibleEvent created(child, QAccessible::ObjectCreated);
                QAccessible::updateAccessibility(&created);
            }
        }
    }
}

// A page's form orders its own Tab stops; a page built after the window's
// frame would come after the maker panel.
void TLimiter::chainTabStops()
{
    QList<QWidget*> stops;
    for (QWidget* page : {bsSkinTabSheet1, bsSkinTabSheet2, bsSkinTabSheet3, bsSkinTabSheet4}) {
        for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && page->isAncestorOf(w))
                stops << w;
        }
    }
    stops << bsSkinStatusPanel2;
    for (qsizetype i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
}

// Centred before the window is first mapped: moving a mapped window from
// its show event leaves a window manager's idea of its place and Qt's apart,
// so popups would open at the wrong place.
void TLimiter::setVisible(bool visible)
{
    if (visible && !centred_) {
        centred_ = true;
        if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    kv::SkinForm::setVisible(visible);
}

QString TLimiter::decimalSeparator() const
{
    return kv::decimalSeparator(locale());
}

QString TLimiter::clockText(const QDateTime& moment, const QLocale& locale)
{
    // The separator between hours and minutes in the locale's time format.
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    QString separator;
    int i = 0;
    while (i < format.size() && format[i] != QLatin1Char('h') && format[i] != QLatin1Char('H'))
        ++i;
    while (i < format.size() && (format[i] == QLatin1Char('h') || format[i] == QLatin1Char('H')))
        ++i;
    while (i < format.size() && !format[i].isLetter()) {
        if (format[i] != QLatin1Char('\''))
            separator += format[i];
        ++i;
    }
    if (separator.isEmpty())
        separator = QStringLiteral(":");

    const QDate date = moment.date();
    const QTime time = moment.time();
    return QString::fromStdString(kv::clockText(date.year(), date.month(), date.day(), time.hour(),
                                                time.minute(), time.second(),
                                                separator.toStdString()));
}

bool TLimiter::event(QEvent* event)
{
    const bool handled = kv::SkinForm::event(event);
    // Once the first frame is drawn (its paint ends the window's expose,
    // which hands the frame to the window system), the other pages are
    // built, after it.
    if (event->type() == QEvent::Paint && inputWatch_ && !buildQueued_) {
        buildQueued_ = true;
        QMetaObject::invokeMethod(this, &TLimiter::buildPages, Qt::QueuedConnection);
    }
    return handled;
}

void TLimiter::pressCalculate()
{
    buildPages();
    QAbstractButton* buttons[] = {bsssbSPLCal, bsssbCalcEr, bsssbLimiter,
                                  bsssbUI->isHidden() ? bsssbEllenallas : bsssbUI};
    QAbstractButton* button = buttons[std::clamp(bsSkinPageControl1->currentIndex(), 0, 3)];
    if (button->isEnabled())
        button->click();
}

void TLimiter::pressClear()
{
    buildPages();
    QAbstractButton* buttons[] = {bsSkinSpeedButton3, bsSkinSpeedButton5, bsssbClearLim,
                                  bsssbURIClear};
    buttons[std::clamp(bsSkinPageControl1->currentIndex(), 0, 3)]->click();
}

void TLimiter::announce(const QString& message)
{
    if (isVisible() && !clearing_ && !building_)
        kv::announce(this, message);
}

void TLimiter::Timer1Timer()
{
    bssspClock->setText(clockText(now_(), locale()));
}

void TLimiter::bsSkinStatusPanel2Click()
{
    emit aboutBoxRequested();
}
