// The parts the two pages with a history list, SPL and gain, lay out alike:
// the rows of the input panel and the buttons and list of the output panel.
#pragma once

#include "window/mainwindow.h"

#include <initializer_list>

namespace historypages
{

// The height of a row of fields and captions.
constexpr int RowH = 20;

// A row of an input panel: a framed caption, the entry field, the unit.
// Each names a member of the window and the control's object name.
template <class Control> struct Part {
    Control* TLimiter::*member;
    const char* name;
};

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

void placeNumberRows(TLimiter& w, QWidget* panel, std::initializer_list<NumberRow> rows);

// The name row at the top of an input panel.
QLineEdit* placeNameRow(QWidget* panel, const char* captionName, kv::FramedLabel*& caption,
                        const char* fieldName);

// The fixed parts of an output panel, alike on both pages: the calculate
// and clear buttons at the top left, the history list below with its clear
// button at its right; each with its handler.
using Handler = void (TLimiter::*)();
struct OutputParts {
    Part<kv::SpeedButton> calculate;
    Handler calculateClick;
    Part<kv::SpeedButton> clear;
    Handler clearClick;
    Part<kv::HistoryList> history;
    Part<kv::SpeedButton> clearHistory;
    Handler clearHistoryClick;
};

void placeOutputParts(TLimiter& w, QWidget* panel, const OutputParts& parts);

} // namespace historypages
