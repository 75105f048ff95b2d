// Each calculator page's calculate button as one operation: it takes the
// values read from the page's fields and returns what the page then shows,
// or no texts when the inputs are refused (the page shows the refusal
// message instead). Texts are written with the pages' number patterns and
// the given decimal separator.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kv
{

// --- SPL page ---------------------------------------------------------------

struct SplShown {
    std::string atOneMetre; // "#0.## dB"
    std::string atDistance; // "#0.## dB"
};

struct SplClick {
    std::optional<SplShown> shown; // nothing: refused
    // Appended on every click, refused or not, from the name and the
    // result texts the page then shows (the old ones after a refusal).
    std::string historyLine;
};

// Refused unless P, S and d are above 0 and both levels are numbers (a
// distance so small that the level leaves the number range is refused).
SplClick splClick(std::string_view name, double power, double sensitivity, double distance,
                  const SplShown& shownBefore, std::string_view decimalSeparator);

// --- Amplifier gain page ----------------------------------------------------

struct GainClick {
    std::optional<std::string> shown; // the gain, "#0.## dB"; nothing: refused
    std::string historyLine;          // appended on every click
};

// Refused unless P and Uin are above 0 and the gain is a number.
GainClick gainClick(std::string_view name, double power, double inputVoltage,
                    std::string_view shownBefore, std::string_view decimalSeparator);

// --- Limiter page -----------------------------------------------------------

struct LimiterShown {
    std::string cpp;       // P as typed, + " W"
    std::string rms;       // "#0.## W"
    std::string umaxV;     // "#0.## V"
    std::string umaxDbu;   // "#0.### dBu"
    std::string threshold; // "#0.## dB", with " (Threshold)" for a limiter model's offset
};

// Refused unless P / 2, R and G are above 0 (the power is tested halved, as
// the RMS power it gives) and the level in dBu is a number. The threshold
// is marked "(Threshold)" when the offset is not 0 and the chosen limiter
// row is a model with an offset of its own.
std::optional<LimiterShown> limiterClick(double power, double impedance, double gain, double offset,
                                         int limiterRow, std::string_view decimalSeparator);

// --- URI page: the network --------------------------------------------------

struct NetworkClick {
    // The resistances as stored, single precision: the first `count` (the
    // network's resistors) are stored on every click, refused or not.
    int count = 0;
    std::array<float, 4> stored{};
    std::optional<float> equivalent; // nothing: refused
    std::string shown;               // "##0.## ohm"
};

// Refused unless every resistance of the network is above 0 and the
// equivalent resistance is a number above 0. A row outside 0 to 5 does
// nothing (count 0, not refused).
NetworkClick networkClick(int row, const std::array<double, 4>& resistances,
                          std::string_view decimalSeparator);

// --- URI page: the distribution ---------------------------------------------

enum class Given { Current = 0, Voltage = 1 };

struct DistributionShown {
    float current = 0;                       // I
    float voltage = 0;                       // U
    std::string totalCaption;                // "U =" or "I =": the computed total
    std::string total;                       // "###0.## V" or "##0.## A"
    bool series = true;                      // parts are voltages (series) or currents
    int count = 0;                           // parts shown: the network's resistors
    std::array<float, 4> parts{};            // U1 to U4 or I1 to I4, the first `count`
    std::array<std::string, 4> partCaptions; // "U1:" ... or "I1:" ...
    std::array<std::string, 4> partTexts;    // "##0.## V" or "##0.## A"
};

struct DistributionClick {
    float storedGiven = 0;                  // I or U as read, stored on every click
    std::optional<DistributionShown> shown; // nothing: refused
};

// Refused unless the given value is above 0 and every total and part is a
// number (a total that rounds to 0 or leaves the single-precision range is
// refused too).
DistributionClick distributionClick(int row, Given given, double value,
                                    const std::array<float, 4>& resistances, float equivalent,
                                    std::string_view decimalSeparator);

} // namespace kv
