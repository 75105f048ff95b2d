#include "window/mainwindow.h"

#include "core/pagecalc.h"
#include "widgets/accessibility.h"
#include "widgets/refusalmessage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

TLimiter::TLimiter(QWidget* parent, Clock now, const QLocale& userLocale)
    : kv::SkinForm(parent), now_(std::move(now))
{
    setObjectName(QStringLiteral("Limiter"));
    if (userLocale != QLocale()) // otherwise follow the user's locale and its changes
        setLocale(userLocale);
    setWindowTitle(QStringLiteral("Kvintora kalkulátor"));
    setClientSize(QSize(398, 335));

    setupUi(clientArea());
    setUpShell();
    setUpSplPage();
    setUpGainPage();
    setUpLimiterPage();
    setUpUriPage();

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

    // Each list's change handler runs once, then every page takes its
    // start state.
    bssCBkapcsT->setCurrentIndex(0);
    bssCBHT->setCurrentIndex(0);
    bssCBE->setCurrentIndex(0);
    bssCBL->setCurrentIndex(0);
    resetSplPage();
    resetGainPage();
    resetLimiterPage();
    resetUriPage();
    bssspClock->setText(clockText(now_(), locale()));

    // Tab visits the visible page's controls, then the maker panel, then
    // the page tabs (the form's order). The window opens with the focus in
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

void TLimiter::pressCalculate()
{
    QAbstractButton* buttons[] = {bsssbSPLCal, bsssbCalcEr, bsssbLimiter,
                                  bsssbUI->isHidden() ? bsssbEllenallas : bsssbUI};
    QAbstractButton* button = buttons[std::clamp(bsSkinPageControl1->currentIndex(), 0, 3)];
    if (button->isEnabled())
        button->click();
}

void TLimiter::pressClear()
{
    QAbstractButton* buttons[] = {bsSkinSpeedButton3, bsSkinSpeedButton5, bsssbClearLim,
                                  bsssbURIClear};
    buttons[std::clamp(bsSkinPageControl1->currentIndex(), 0, 3)]->click();
}

void TLimiter::announce(const QString& message)
{
    if (isVisible() && !clearing_)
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
