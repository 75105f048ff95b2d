// What the two pages with a history list, SPL and gain, set up alike: the
// names of their input rows and the handlers of their output panel.
#pragma once

#include "window/mainwindow.h"

namespace historypages
{

// An input row: the entry field is named after its caption, and the
// caption carries the unit for assistive technology.
void nameNumberRow(kv::FramedLabel* caption, kv::NumericEdit* field, const QLabel* unit);

// The output panel's buttons and list, alike on both pages: the calculate
// and clear buttons at the top left, the history list below with its clear
// button at its right; each button with its handler.
using Handler = void (TLimiter::*)();
struct OutputParts {
    kv::SpeedButton* calculate;
    Handler calculateClick;
    kv::SpeedButton* clear;
    Handler clearClick;
    kv::HistoryList* history;
    kv::SpeedButton* clearHistory;
    Handler clearHistoryClick;
};

void connectOutputParts(TLimiter& w, const OutputParts& parts);

} // namespace historypages
