// The main window: a page control with the four calculators (SPL, gain,
// limiter, resistor networks), a status bar with the clock and the maker
// panel. The controls are laid out in forms (Qt Designer opens them): the
// window's frame in mainwindow.ui, each page's controls in its own form
// (splpage.ui, gainpage.ui, limiterpage.ui, uripage.ui). Each control is a
// public member whose objectName is its member name. Every event handler is
// a private method of the window, run by its control as a user drives it.
#pragma once

#include "ui_gainpage.h"
#include "ui_limiterpage.h"
#include "ui_mainwindow.h"
#include "ui_splpage.h"
#include "ui_uripage.h"
#include "widgets/skinform.h"

#include <QDateTime>
#include <QLocale>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

class TLimiter : public kv::SkinForm,
                 public Ui::TLimiter,
                 public Ui::SplPage,
                 public Ui::GainPage,
                 public Ui::LimiterPage,
                 public Ui::UriPage
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;
    static QDateTime localTime() { return QDateTime::currentDateTime(); }

    // When the pages a start does not show (gain, limiter, URI) are built.
    enum class PageBuilding {
        WithWindow,
        // Right after the window's first frame is drawn, so that it comes
        // sooner; and at once if a key, a click or a page change comes
        // first. Until then their controls are null.
        AfterFirstFrame,
    };

    // `now` gives the time the clock shows and `userLocale` the number and
    // time format (the local time and the user's locale unless a test hands
    // in its own).
    explicit TLimiter(QWidget* parent = nullptr, Clock now = localTime,
                      const QLocale& userLocale = QLocale(),
                      PageBuilding building = PageBuilding::WithWindow);
    ~TLimiter() override;

    // Builds the pages not built yet; all pages are built afterwards.
    void buildPages();
    bool pagesBuilt() const { return pagesBuilt_; }

    // The controls are those of the forms, members of the Ui bases, named
    // as their objectName; besides them:
    QTimer* Timer1 = nullptr;
    // The URI page's rows, in lists.
    std::array<QLabel*, 4> LRn{};              // LR1 to LR4
    std::array<kv::NumericEdit*, 4> bsscERn{}; // bsscER1 to bsscER4
    std::array<QLabel*, 4> bssLUIn{};          // bssLUI1 to bssLUI4
    std::array<kv::ResultField*, 4> bssEUIn{}; // bssEUI1 to bssEUI4

    // --- Page members --------------------------------------------------------
    std::uint8_t bridgeFlag = 0;
    float R1 = 0, R2 = 0, R3 = 0, R4 = 0;
    float Re = 0;
    float I = 0;
    float U = 0;
    float I1 = 0, I2 = 0, I3 = 0, I4 = 0;
    float U1 = 0, U2 = 0, U3 = 0, U4 = 0;

    // The clock panel's text for a moment, with the locale's time separator.
    static QString clockText(const QDateTime& moment, const QLocale& locale);

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;

signals:
    // The maker panel was clicked: show the about box. The window holds no
    // about box of its own; the program entry connects one.
    void aboutBoxRequested();

private:
    // --- Handlers: run by the controls, as a user drives them --------------
    void Timer1Timer();
    void bsSkinStatusPanel2Click();

    void bsssbSPLCalClick();
    void bsSkinSpeedButton3Click();
    void bsSkinSpeedButton1Click();

    void bsssbCalcErClick();
    void bsSkinSpeedButton5Click();
    void bsSkinSpeedButton2Click();

    void bssCBHTChange();
    void bssCBEChange();
    void bssCRBhidClick();
    void bssCBLChange();
    void bsssbLimiterClick();
    void bsssbClearLimClick();

    void bssCBkapcsTChange();
    void bsssbEllenallasClick();
    void bsssbURIClearClick();
    void RGEClick();
    void bsscEIEnter();
    void bsscEUEnter();
    void bsssbUIClick();

    // F9 and F8: the visible page's calculate and clear-inputs buttons (on
    // the URI page the distribution's calculate button once it is shown).
    void pressCalculate();
    void pressClear();

    // Builds a page from its form, sets it up and gives it its start state.
    void buildSplPage();
    void buildGainPage();
    void buildLimiterPage();
    void buildUriPage();
    // Puts the built pages' Tab stops, page by page, before the maker panel.
    void chainTabStops();
    // What each page's form leaves to code: list rows, names taken from
    // captions, start texts in the locale, the handlers' connections.
    void setUpShell();
    void setUpSplPage();
    void setUpGainPage();
    void setUpLimiterPage();
    void setUpUriPage();
    // Each page's state at start and after its clear button. A clear also
    // zeroes the page's numbers ("0,00"), which start showing "0" or "0,00".
    void resetSplPage();
    void resetGainPage();
    void resetLimiterPage();
    void resetUriPage();
    QString decimalSeparator() const;
    // Has a screen reader say a change the user did not make where the
    // focus is: fields a choice rewrote, inputs a calculation locked.
    // Nothing is said while the window is hidden (its start), pages are
    // being built, or a page is being cleared (the clear says where the
    // focus goes).
    void announce(const QString& message);
    void announceGain(); // the limiter page's gain field, rewritten by a choice
    std::array<float*, 4> resistanceMembers();
    std::array<float*, 4> voltageMembers();
    std::array<float*, 4> currentMembers();

    Clock now_;
    bool centred_ = false;
    bool clearing_ = false; // a page's clear is running
    bool building_ = false; // pages are being built
    bool pagesBuilt_ = false;
    bool buildQueued_ = false;
    std::unique_ptr<QObject> inputWatch_; // builds the pages before the first input
};
