// The main window: a page control with the four calculators (SPL, gain,
// limiter, resistor networks), a status bar with the clock and the maker
// panel. Every control is a public member whose objectName is its member
// name; every event handler is a private method of the window, run by its
// control as a user drives it.
#pragma once

#include "widgets/skinform.h"

#include <QDateTime>
#include <QLocale>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTimer;

namespace kv
{
class FramedLabel;
class HistoryList;
class NumericEdit;
class PictureBox;
class RadioGroup;
class SkinPanel;
class SpeedButton;
class StatusButton;
class StatusPanel;
} // namespace kv

class TLimiter : public kv::SkinForm
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    // `now` gives the time the clock shows and `userLocale` the number and
    // time format (the local time and the user's locale unless a test hands
    // in its own).
    explicit TLimiter(QWidget* parent = nullptr, Clock now = &QDateTime::currentDateTime,
                      const QLocale& userLocale = QLocale());
    ~TLimiter() override;

    // --- Shell ---------------------------------------------------------------
    QTabWidget* bsSkinPageControl1 = nullptr;
    QWidget* bsSkinTabSheet1 = nullptr;
    QWidget* bsSkinTabSheet2 = nullptr;
    QWidget* bsSkinTabSheet3 = nullptr;
    QWidget* bsSkinTabSheet4 = nullptr;
    QWidget* bsSkinStatusBar1 = nullptr;
    kv::StatusPanel* bssspClock = nullptr;
    kv::StatusButton* bsSkinStatusPanel2 = nullptr;
    QTimer* Timer1 = nullptr;

    // --- SPL page ------------------------------------------------------------
    kv::SkinPanel* bsSkinPanel1 = nullptr;
    kv::SkinPanel* bsSkinPanel3 = nullptr;
    kv::FramedLabel* bsSkinLabel1 = nullptr;
    QLineEdit* bssEnev = nullptr;
    kv::FramedLabel* bsSkinLabel2 = nullptr;
    kv::NumericEdit* bsscEmaxP = nullptr;
    QLabel* bsSkinStdLabel1 = nullptr;
    kv::FramedLabel* bsSkinLabel3 = nullptr;
    kv::NumericEdit* bsscEE = nullptr;
    QLabel* bsSkinStdLabel2 = nullptr;
    kv::FramedLabel* bsSkinLabel4 = nullptr;
    kv::NumericEdit* bsscET = nullptr;
    QLabel* bsSkinStdLabel3 = nullptr;
    kv::SpeedButton* bsssbSPLCal = nullptr;
    kv::SpeedButton* bsSkinSpeedButton3 = nullptr;
    kv::FramedLabel* bsSkinLabel5 = nullptr;
    QLineEdit* bssEH = nullptr;
    kv::FramedLabel* bsSkinLabel6 = nullptr;
    QLineEdit* bssEPl = nullptr;
    kv::HistoryList* bsslbSPL = nullptr;
    kv::SpeedButton* bsSkinSpeedButton1 = nullptr;

    // --- Amplifier gain page -------------------------------------------------
    kv::SkinPanel* bsSkinPanel2 = nullptr;
    kv::SkinPanel* bsSkinPanel4 = nullptr;
    kv::FramedLabel* bsSkinLabel7 = nullptr;
    QLineEdit* bssEEnev = nullptr;
    kv::FramedLabel* bsSkinLabel8 = nullptr;
    kv::NumericEdit* bsscEEP = nullptr;
    QLabel* bsSkinStdLabel4 = nullptr;
    kv::FramedLabel* bsSkinLabel9 = nullptr;
    kv::NumericEdit* bsscEEU = nullptr;
    QLabel* bsSkinStdLabel5 = nullptr;
    kv::SpeedButton* bsssbCalcEr = nullptr;
    kv::SpeedButton* bsSkinSpeedButton5 = nullptr;
    kv::FramedLabel* bsSkinLabel10 = nullptr;
    QLineEdit* bssEEE = nullptr;
    kv::HistoryList* bsslbErosites = nullptr;
    kv::SpeedButton* bsSkinSpeedButton2 = nullptr;

    // --- Limiter page --------------------------------------------------------
    kv::SkinPanel* bsspH = nullptr;
    QComboBox* bssCBHT = nullptr;
    QLabel* bsSkinStdLabel8 = nullptr;
    kv::NumericEdit* bsscEP = nullptr;
    QLabel* bsSkinStdLabel6 = nullptr;
    QLabel* bsSkinStdLabel9 = nullptr;
    kv::NumericEdit* bsscER = nullptr;
    QLabel* bsSkinStdLabel7 = nullptr;
    QFrame* bsSkinBevel1 = nullptr;
    QLabel* bsSkinLabel11 = nullptr;
    kv::FramedLabel* bsslCPP = nullptr;
    QLabel* bsSkinLabel12 = nullptr;
    kv::FramedLabel* bsslRMS = nullptr;
    QLabel* bsSkinLabel13 = nullptr;
    kv::FramedLabel* bsslUmaxV = nullptr;
    QLabel* bsSkinLabel14 = nullptr;
    kv::FramedLabel* bsslUmaxdBu = nullptr;
    kv::SkinPanel* bsspE = nullptr;
    QComboBox* bssCBE = nullptr;
    QLabel* bsSkinStdLabel10 = nullptr;
    kv::NumericEdit* bsscEG = nullptr;
    QLabel* bsSkinStdLabel11 = nullptr;
    QCheckBox* bssCRBhid = nullptr;
    kv::SkinPanel* bsSkinPanel7 = nullptr;
    QLabel* bsSkinLabel16 = nullptr;
    kv::NumericEdit* bssceOffset = nullptr;
    QComboBox* bssCBL = nullptr;
    kv::SpeedButton* bsssbLimiter = nullptr;
    kv::SpeedButton* bsssbClearLim = nullptr;
    QLabel* bsSkinLabel15 = nullptr;
    QLineEdit* bssELH = nullptr;

    // --- URI page ------------------------------------------------------------
    kv::SkinPanel* bsspR = nullptr;
    QComboBox* bssCBkapcsT = nullptr;
    kv::SpeedButton* bsssbEllenallas = nullptr;
    QLineEdit* bssEEeredo = nullptr;
    std::array<QLabel*, 4> LRn{};              // LR1 to LR4
    std::array<kv::NumericEdit*, 4> bsscERn{}; // bsscER1 to bsscER4
    kv::SpeedButton* bsssbURIClear = nullptr;
    kv::PictureBox* IE = nullptr;
    kv::RadioGroup* RGE = nullptr;
    kv::NumericEdit* bsscEI = nullptr;
    kv::NumericEdit* bsscEU = nullptr;
    kv::SpeedButton* bsssbUI = nullptr;
    QLabel* bssLUI = nullptr;
    QLineEdit* bssEUI = nullptr;
    std::array<QLabel*, 4> bssLUIn{};    // bssLUI1 to bssLUI4
    std::array<QLineEdit*, 4> bssEUIn{}; // bssEUI1 to bssEUI4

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

    void buildShell();
    void buildSplPage();
    void buildGainPage();
    void buildLimiterPage();
    void buildUriPage();
    // Each page's state at start and after its clear button. A clear also
    // zeroes the page's numbers ("0,00"), which start showing "0" or "0,00".
    void resetSplPage();
    void resetGainPage();
    void resetLimiterPage();
    void resetUriPage();
    QString decimalSeparator() const;
    std::array<float*, 4> resistanceMembers();
    std::array<float*, 4> voltageMembers();
    std::array<float*, 4> currentMembers();

    Clock now_;
    bool centred_ = false;
};
