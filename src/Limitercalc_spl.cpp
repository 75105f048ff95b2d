// The SPL page and the amplifier gain page of the main window.
#include "Limitercalc.h"

#include "Limitercalc_form.h"
#include "historylist.h"
#include "pages.h"
#include "skin.h"
#include "skincontrols.h"

#include <QLabel>

namespace
{

// Row geometry shared by the input panels of both pages.
constexpr int CaptionX = 8, CaptionW = 138;
// The entry starts 4 px after the caption ends (8 + 138 = 146), and the unit starts 6 px after the
// entry ends (150 + 120 = 270). The unit ends at 372, inside the 380-wide panels.
constexpr int EntryX = 150, EntryW = 120;
constexpr int UnitX = 276, UnitW = 96;
// Rows sit 24 px apart (tops 25, 49, 73, 97), which leaves 4 px between rows that are 20 px high.
constexpr int RowH = 20;

// A row of an input panel: a framed caption, the entry field, the unit.
// Each names a member of the window and the control's object name.
template <class Control> struct Part {
    // Pointer to the window member that stores the new control, paired with the objectName the
    // control is created under.
    Control* TLimiter::*member;
    const char* name;
};

// One row for placeNumberRows: the field takes 0 to `max` with `decimals` places, and `top` is the
// row's y in the panel.
struct NumberRow {
    Part<kv::FramedLabel> caption;
    const char* captionText;
    Part<kv::NumericEdit> field;
    int top;
    double max;
    int decimals;
    bool zeroWithDecimals; // shows "0,00" rather than "0" at start
    Part<QLabel> unit;
    const char* unitText;
};

// Builds the rows in order, each control a child of `panel`. The three controls of each row are
// stored through the row's member pointers, so the window's members are set once the call returns.
void placeNumberRows(TLimiter& w, QWidget* panel, std::initializer_list<NumberRow> rows)
{
    using form::place;
    for (const NumberRow& row : rows) {
        auto* caption = place<kv::FramedLabel>(panel, row.caption.name,
                                               QRect(CaptionX, row.top, CaptionW, RowH),
                                               QString::fromUtf8(row.captionText));
        // Rows with the flag get their starting text from form::zeroText for their number of
        // decimals; the other rows start with a plain "0".
        const QString zero =
            row.zeroWithDecimals ? form::zeroText(panel, row.decimals) : QStringLiteral("0");
        auto* field = form::numberField(panel, row.field.name, QRect(EntryX, row.top, EntryW, RowH),
                                        0, row.max, row.decimals, zero);
        auto* unit = place<QLabel>(panel, row.unit.name, QRect(UnitX, row.top, UnitW, RowH),
                                   QString::fromUtf8(row.unitText));
        form::name(field, caption);
        form::unit(caption, unit);
        w.*row.caption.member = caption;
        w.*row.field.member = field;
        w.*row.unit.member = unit;
    }
}

// The name row at the top of an input panel.
QLineEdit* placeNameRow(QWidget* panel, const char* captionName, kv::FramedLabel*& caption,
                        const char* fieldName)
{
    // The name row is always at y 25, the first row of the panel. The caption comes back through
    // the reference because the return value is the name field.
    caption = form::place<kv::FramedLabel>(panel, captionName, QRect(CaptionX, 25, CaptionW, RowH),
                                           QStringLiteral("Név:"));
    auto* field = form::place<QLineEdit>(panel, fieldName, QRect(EntryX, 25, EntryW, RowH));
    // Names are at most eight characters long.
    field->setMaxLength(8);
    form::name(field, caption);
    return field;
}

// The fixed parts of an output panel, alike on both pages: the calculate
// and clear buttons at the top left, the history list below with its clear
// button at its right; each with its handler.
using Handler = void (TLimiter::*)();
// The three handlers are member-function pointers of the window, connected in placeOutputParts;
// the history list has no handler of its own.
struct OutputParts {
    Part<kv::SpeedButton> calculate;
    Handler calculateClick;
    Part<kv::SpeedButton> clear;
    Handler clearClick;
    Part<kv::HistoryList> history;
    Part<kv::SpeedButton> clearHistory;
    Handler clearHistoryClick;
};

void placeOutputParts(TLimiter& w, QWidget* panel, const OutputParts& parts)
{
    using form::place;
    // The two 42 px buttons sit side by side (8 to 50 and 54 to 96), so the result rows each page
    // adds start at x 102.
    auto* calculate = place<kv::SpeedButton>(panel, parts.calculate.name, QRect(8, 25, 42, 42),
                                             kv::ButtonImage::Calculate);
    auto* clear = place<kv::SpeedButton>(panel, parts.clear.name, QRect(54, 25, 42, 42),
                                         kv::ButtonImage::TrashEmpty);
    // The list spans x 8 to 334 and its clear button 338 to 372, which matches the right edge of
    // the input rows.
    auto* history = place<kv::HistoryList>(panel, parts.history.name, QRect(8, 72, 326, 74));
    auto* clearHistory = place<kv::SpeedButton>(
        panel, parts.clearHistory.name, QRect(338, 72, 34, 74), kv::ButtonImage::TrashEmpty);
    calculate->setAccessibleName(QStringLiteral("Számítás"));
    clear->setAccessibleName(QStringLiteral("Bemenetek törlése"));
    history->setAccessibleName(QStringLiteral("Előzmények"));
    clearHistory->setAccessibleName(QStringLiteral("Előzmények törlése"));
    // The window is the receiving context, so each connection ends when the window is destroyed.
    // The bool argument of clicked is dropped for these handlers, which take no arguments.
    QObject::connect(calculate, &QToolButton::clicked, &w, parts.calculateClick);
    QObject::connect(clear, &QToolButton::clicked, &w, parts.clearClick);
    QObject::connect(clearHistory, &QToolButton::clicked, &w, parts.clearHistoryClick);
    // Delete in the list, or its menu's entry, is a click of the trash button.
    QObject::connect(history, &kv::HistoryList::clearRequested, clearHistory,
                     &QToolButton::click);
    // The member pointers are written last; nothing before this needs them.
    w.*parts.calculate.member = calculate;
    w.*parts.clear.member = clear;
    w.*parts.history.member = history;
    w.*parts.clearHistory.member = clearHistory;
}

} // namespace

// bsSkinTabSheet1 must already exist, since every control here is built on it.
void TLimiter::buildSplPage()
{
    using form::place;
    QWidget* page = bsSkinTabSheet1;

    // The input panel spans y 3 to 125 and the output panel 128 to 281; both are 380 wide.
    bsSkinPanel1 = place<kv::SkinPanel>(page, "bsSkinPanel1", QRect(3, 3, 380, 122),
                                        QStringLiteral("Bemenő adatok"));
    bsSkinPanel3 = place<kv::SkinPanel>(page, "bsSkinPanel3", QRect(3, 128, 380, 153),
                                        QStringLiteral("Kimenő adatok"));

    QWidget* in = bsSkinPanel1;
    bssEnev = placeNameRow(in, "bsSkinLabel1", bsSkinLabel1, "bssEnev");
    // Power goes up to 1,000,000 W, sensitivity up to 1000 and distance up to 100,000 m, each with
    // two decimals; only the distance shows its decimals at start.
    placeNumberRows(*this, in,
                    {{{&TLimiter::bsSkinLabel2, "bsSkinLabel2"},
                      "Hangfal max P:",
                      {&TLimiter::bsscEmaxP, "bsscEmaxP"},
                      49,
                      1000000,
                      2,
                      false,
                      {&TLimiter::bsSkinStdLabel1, "bsSkinStdLabel1"},
                      "W"},
                     {{&TLimiter::bsSkinLabel3, "bsSkinLabel3"},
                      "Hangfal érzékenység:",
                      {&TLimiter::bsscEE, "bsscEE"},
                      73,
                      1000,
                      2,
                      false,
                      {&TLimiter::bsSkinStdLabel2, "bsSkinStdLabel2"},
                      "dB/1W/1m"},
                     {{&TLimiter::bsSkinLabel4, "bsSkinLabel4"},
                      "Hangfaltól való táv.:",
                      {&TLimiter::bsscET, "bsscET"},
                      97,
                      100000,
                      2,
                      true,
                      {&TLimiter::bsSkinStdLabel3, "bsSkinStdLabel3"},
                      "m"}});

    QWidget* out = bsSkinPanel3;
    placeOutputParts(*this, out,
                     {{&TLimiter::bsssbSPLCal, "bsssbSPLCal"},
                      &TLimiter::bsssbSPLCalClick,
                      {&TLimiter::bsSkinSpeedButton3, "bsSkinSpeedButton3"},
                      &TLimiter::bsSkinSpeedButton3Click,
                      {&TLimiter::bsslbSPL, "bsslbSPL"},
                      {&TLimiter::bsSkinSpeedButton1, "bsSkinSpeedButton1"},
                      &TLimiter::bsSkinSpeedButton1Click});
    // Two result rows, at y 25 and 47, beside the calculate and clear buttons.
    bsSkinLabel5 = place<kv::FramedLabel>(out, "bsSkinLabel5", QRect(102, 25, 112, RowH),
                                          QStringLiteral("Hangnyomás 1m:"));
    bssEH = form::resultField(out, "bssEH", QRect(218, 25, 154, RowH));
    bsSkinLabel6 = place<kv::FramedLabel>(out, "bsSkinLabel6", QRect(102, 47, 112, RowH),
                                          QStringLiteral("Hangnyomás Xm:"));
    bssEPl = form::resultField(out, "bssEPl", QRect(218, 47, 154, RowH));
    form::name(bssEH, bsSkinLabel5);
    form::name(bssEPl, bsSkinLabel6);

    // The name comes after the three numbers although it is shown above them.
    setTabOrder(bsscEmaxP, bsscEE);
    // The resulting order is max power, sensitivity, distance, name, history list, then the two
    // results.
    setTabOrder(bsscEE, bsscET);
    setTabOrder(bsscET, bssEnev);
    setTabOrder(bssEnev, bsslbSPL);
    setTabOrder(bsslbSPL, bssEH);
    setTabOrder(bssEH, bssEPl);
}

// Passes the name, the three numbers, the results now shown and decimalSeparator() to
// kv::splClick, then acts on the optional results and the history line it returns.
void TLimiter::bsssbSPLCalClick()
{
    const kv::SplClick click =
        kv::splClick(bssEnev->text().toStdString(), bsscEmaxP->value(), bsscEE->value(),
                     bsscET->value(), {bssEH->text().toStdString(), bssEPl->text().toStdString()},
                     decimalSeparator().toStdString());
    // When there are no results to show, the refusal message comes up and the inputs stay as they
    // are.
    if (click.shown) {
        bssEH->setText(QString::fromStdString(click.shown->atOneMetre));
        bssEPl->setText(QString::fromStdString(click.shown->atDistance));
        // After the results are shown, the inputs and the calculate button are locked. Only the
        // clear-inputs handler re-enables them, so the next calculation needs a clear first.
        form::lock({bssEnev, bsscEmaxP, bsscEE, bsscET, bsssbSPLCal});
        bssEH->setFocus(Qt::OtherFocusReason);
    } else {
        bsSkinMessage1.showRefusal();
    }
    // The history line is appended whether or not the click was refused, and the trash button then
    // shows full.
    bsslbSPL->appendLine(QString::fromStdString(click.historyLine));
    bsSkinSpeedButton1->setImage(kv::ButtonImage::TrashFull);
}

// Undoes what bsssbSPLCalClick locked. It empties the name and the results, zeroes the three
// numbers, and re-enables every input and the calculate button; the history list is left as it is.
void TLimiter::bsSkinSpeedButton3Click()
{
    bssEnev->clear();
    bssEnev->setEnabled(true);
    for (kv::NumericEdit* field : {bsscEmaxP, bsscEE, bsscET}) {
        field->setValue(0);
        field->setEnabled(true);
    }
    bssEH->clear();
    bssEPl->clear();
    bsssbSPLCal->setEnabled(true);
    bsscEmaxP->setFocus(Qt::OtherFocusReason);
}

// Empties the history and puts the trash button back to its empty image, the counterpart of the
// full image set after each calculation.
void TLimiter::bsSkinSpeedButton1Click()
{
    bsslbSPL->clear();
    bsSkinSpeedButton1->setImage(kv::ButtonImage::TrashEmpty);
}

// Uses the same layout as the SPL page on bsSkinTabSheet2, with two number rows and one result.
void TLimiter::buildGainPage()
{
    using form::place;
    QWidget* page = bsSkinTabSheet2;

    bsSkinPanel2 = place<kv::SkinPanel>(page, "bsSkinPanel2", QRect(3, 3, 380, 122),
                                        QStringLiteral("Bemenő adatok"));
    bsSkinPanel4 = place<kv::SkinPanel>(page, "bsSkinPanel4", QRect(3, 128, 380, 153),
                                        QStringLiteral("Kimenő adatok"));

    QWidget* in = bsSkinPanel2;
    bssEEnev = placeNameRow(in, "bsSkinLabel7", bsSkinLabel7, "bssEEnev");
    // The second row is left empty.
    placeNumberRows(*this, in,
                    {{{&TLimiter::bsSkinLabel8, "bsSkinLabel8"},
                      "Erősítő kim.P(8ohm):",
                      {&TLimiter::bsscEEP, "bsscEEP"},
                      73,
                      1000000,
                      2,
                      false,
                      {&TLimiter::bsSkinStdLabel4, "bsSkinStdLabel4"},
                      "W"},
                     {{&TLimiter::bsSkinLabel9, "bsSkinLabel9"},
                      "Ube:",
                      {&TLimiter::bsscEEU, "bsscEEU"},
                      97,
                      10000,
                      3,
                      false,
                      {&TLimiter::bsSkinStdLabel5, "bsSkinStdLabel5"},
                      "V"}});

    // The output parts match the SPL page's, wired to the gain page's handlers.
    QWidget* out = bsSkinPanel4;
    placeOutputParts(*this, out,
                     {{&TLimiter::bsssbCalcEr, "bsssbCalcEr"},
                      &TLimiter::bsssbCalcErClick,
                      {&TLimiter::bsSkinSpeedButton5, "bsSkinSpeedButton5"},
                      &TLimiter::bsSkinSpeedButton5Click,
                      {&TLimiter::bsslbErosites, "bsslbErosites"},
                      {&TLimiter::bsSkinSpeedButton2, "bsSkinSpeedButton2"},
                      &TLimiter::bsSkinSpeedButton2Click});
    // y 36 centres the 20 px row on the 42 px buttons at 25 to 67: both centres are at 46.
    bsSkinLabel10 = place<kv::FramedLabel>(out, "bsSkinLabel10", QRect(102, 36, 112, RowH),
                                           QStringLiteral("Erősítés:"));
    bssEEE = form::resultField(out, "bssEEE", QRect(218, 36, 154, RowH));
    form::name(bssEEE, bsSkinLabel10);

    // The input voltage comes before the power although it is shown below it.
    setTabOrder(bssEEnev, bsscEEU);
    // The resulting order is name, input voltage, power, history list, result.
    setTabOrder(bsscEEU, bsscEEP);
    setTabOrder(bsscEEP, bsslbErosites);
    setTabOrder(bsslbErosites, bssEEE);
}

// Follows the same flow as bsssbSPLCalClick, through kv::gainClick, with the power, the input
// voltage and the gain now shown.
void TLimiter::bsssbCalcErClick()
{
    const kv::GainClick click =
        kv::gainClick(bssEEnev->text().toStdString(), bsscEEP->value(), bsscEEU->value(),
                      bssEEE->text().toStdString(), decimalSeparator().toStdString());
    // On success the gain is written, the inputs and the calculate button are locked, and focus
    // moves to the result; otherwise the refusal message is shown.
    if (click.shown) {
        bssEEE->setText(QString::fromStdString(*click.shown));
        form::lock({bssEEnev, bsscEEP, bsscEEU, bsssbCalcEr});
        bssEEE->setFocus(Qt::OtherFocusReason);
    } else {
        bsSkinMessage1.showRefusal();
    }
    // The line is appended on success and on refusal alike.
    bsslbErosites->appendLine(QString::fromStdString(click.historyLine));
}

// Resets the gain page's inputs and re-enables them and the calculate button; the history list is
// kept.
void TLimiter::bsSkinSpeedButton5Click()
{
    bssEEnev->clear();
    bssEEnev->setEnabled(true);
    bsscEEP->setValue(0);
    bsscEEP->setEnabled(true);
    // The input voltage goes back to 0.775, not zero.
    bsscEEU->setValue(0.775);
    bsscEEU->setEnabled(true);
    bsssbCalcEr->setEnabled(true);
    bssEEE->clear();
    bssEEnev->setFocus(Qt::OtherFocusReason);
}

// Empties the gain page's history list. It is wired to the trash button beside the list and,
// through clearRequested, to Delete in the list.
void TLimiter::bsSkinSpeedButton2Click()
{
    bsslbErosites->clear();
}
