// Time per click of each page's calculate handler (target: under 1 ms), the
// SPL and gain handlers with a short and a long history,
// run on the real main window offscreen.
#include "widgets/historylist.h"
#include "widgets/numericedit.h"
#include "widgets/radiogroup.h"
#include "widgets/skin.h"
#include "widgets/skincontrols.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QComboBox>

#include <chrono>
#include <cstdio>
#include <functional>

namespace
{

// Times only `calculate`. `prepare` runs first in each round, outside the clock, so the page is
// back in a state where the click computes again. The mean over all rounds is printed in
// microseconds.
void measure(const char* name, int rounds, const std::function<void()>& prepare,
             const std::function<void()>& calculate)
{
    double total = 0;
    for (int i = 0; i < rounds; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        calculate();
        // The steady clock is read as a double in microseconds, so parts of a microsecond still
        // add up across rounds.
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    std::printf("%-44s %8.1f us per click (target < 1000 us)\n", name, total / rounds);
}

} // namespace

int main(int argc, char* argv[])
{
    // Set before the QApplication is built, since Qt picks its platform plugin then; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kv::applySkin(app);
    TLimiter w;
    w.show();
    // Lets the shown window handle its pending events before any round is timed.
    QApplication::processEvents();
    constexpr int rounds = 2000;

    // The SPL and gain handlers append a line to the page's history list:
    // measured with the list holding 10 and 10,000 lines (each round takes
    // the new line away again; fewer rounds with the long list).
    for (const int lines : {10, 10000}) {
        // 10 lines give 2000 rounds; 10,000 lines give 200.
        const int listRounds = lines > 1000 ? rounds / 10 : rounds;
        const auto fill = [lines](kv::HistoryList* history) {
            history->clear();
            for (int i = 0; i < lines; ++i)
                history->appendLine(QStringLiteral("Hall.....123,99 dB/1m.....111,95 dB/4m"));
            QApplication::processEvents();
        };
        // Drops every line past the first `lines`, which takes away the line each timed click
        // appended, so every round starts with the same list length.
        const auto trim = [lines](kv::HistoryList* history) {
            while (history->count() > lines)
                delete history->takeItem(history->count() - 1);
        };
        char name[64];
        fill(w.bsslbSPL);
        std::snprintf(name, sizeof name, "SPL (bsssbSPLCalClick), %d lines", lines);
        measure(
            name, listRounds,
            [&] {
                trim(w.bsslbSPL);
                // Clicks the page's clear-inputs button, whose handler re-enables the fields and
                // the calculate button that a successful calculation locks; then sets inputs that
                // make the next click calculate.
                w.bsSkinSpeedButton3->click();
                w.bsscEmaxP->setValue(500);
                w.bsscEE->setValue(97);
                w.bsscET->setValue(4);
            },
            [&] { w.bsssbSPLCal->click(); });

        fill(w.bsslbErosites);
        std::snprintf(name, sizeof name, "gain (bsssbCalcErClick), %d lines", lines);
        measure(
            name, listRounds,
            [&] {
                trim(w.bsslbErosites);
                // The same reset for the gain page; bsscEEU keeps the 0.775 that the clear handler
                // puts in.
                w.bsSkinSpeedButton5->click();
                w.bsscEEP->setValue(1000);
            },
            [&] { w.bsssbCalcEr->click(); });
    }

    measure(
        "limiter (bsssbLimiterClick)", rounds,
        [&] {
            // The page's clear button runs before the selections are set, so every round starts
            // from the same state.
            w.bsssbClearLim->click();
            w.bssCBHT->setCurrentIndex(1);
            w.bssCBE->setCurrentIndex(1);
            w.bssCBL->setCurrentIndex(1);
        },
        [&] { w.bsssbLimiter->click(); });

    measure(
        "resistance (bsssbEllenallasClick)", rounds,
        [&] {
            w.bsssbURIClear->click();
            w.bssCBkapcsT->setCurrentIndex(5);
            for (kv::NumericEdit* field : w.bsscERn)
                field->setValue(8);
        },
        [&] { w.bsssbEllenallas->click(); });

    measure(
        "distribution (bsssbUIClick)", rounds,
        [&] {
            w.bsssbURIClear->click();
            w.bssCBkapcsT->setCurrentIndex(5);
            for (kv::NumericEdit* field : w.bsscERn)
                field->setValue(8);
            // The resistance calculation runs in prepare, so only bsssbUI's handler falls inside
            // the timed part.
            w.bsssbEllenallas->click();
            w.RGE->setItemIndex(1);
            w.bsscEU->setValue(20);
        },
        [&] { w.bsssbUI->click(); });
    return 0;
}
