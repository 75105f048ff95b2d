/*
 * Turns each calculator page's inputs into the texts that page shows, and refuses inputs whose
 * results are not usable numbers. Every click function first tests its inputs and then calls the
 * matching pagecalc formula. It rejects results that are infinite or NaN, and only then formats
 * them with the page's patterns and the decimal separator. The SPL and gain clicks always build a
 * history line, from the new texts or, after a refusal, from the texts shown before. The float
 * resistances and equivalent that networkClick produces are the kind distributionClick takes, so a
 * network is worked out before its distribution.
 */
#include "core/pages.h"

#include "core/numberformat.h"
#include "core/pagecalc.h"
#include "core/presets.h"

#include <cmath>

namespace kv
{
namespace
{

bool finitePositive(float x)
{
    // Rejects NaN, both infinities, zero and negatives, so float overflow and underflow count as
    // refusals.
    return std::isfinite(x) && x > 0;
}

} // namespace

SplClick splClick(std::string_view name, double power, double sensitivity, double distance,
                  const SplShown& shownBefore, std::string_view decimalSeparator)
{
    SplClick click;
    if (isPositive(power) && isPositive(sensitivity) && isPositive(distance)) {
        const SplLevels levels = splLevels(power, sensitivity, distance);
        // Float rounding can turn a level into infinity, for example when 1/d overflows for a tiny
        // distance. Such levels are refused.
        if (std::isfinite(levels.atOneMetre) && std::isfinite(levels.atDistance))
            click.shown = SplShown{formatFloat("#0.## dB", levels.atOneMetre, decimalSeparator),
                                   formatFloat("#0.## dB", levels.atDistance, decimalSeparator)};
    }
    // After a refusal the history repeats the previous texts, but with the distance just read.
    const SplShown& now = click.shown ? *click.shown : shownBefore;
    click.historyLine =
        splHistoryLine(name, now.atOneMetre, now.atDistance, distance, decimalSeparator);
    return click;
}

GainClick gainClick(std::string_view name, double power, double inputVoltage,
                    std::string_view shownBefore, std::string_view decimalSeparator)
{
    GainClick click;
    if (isPositive(power) && isPositive(inputVoltage)) {
        const float gain = amplifierGain(power, inputVoltage);
        // Follows the same refusal rule as the SPL page. When nothing new is shown, the history
        // line takes the old gain text.
        if (std::isfinite(gain))
            click.shown = formatFloat("#0.## dB", gain, decimalSeparator);
    }
    click.historyLine = gainHistoryLine(name, click.shown ? *click.shown : shownBefore);
    return click;
}

std::optional<LimiterShown> limiterClick(double power, double impedance, double gain, double offset,
                                         int limiterRow, std::string_view decimalSeparator)
{
    // The power is tested as the RMS power it gives: a power so small that
    // its half is 0 has nothing to limit.
    if (!isPositive(power * 0.5) || !isPositive(impedance) || !isPositive(gain))
        return std::nullopt;
    const LimiterResults results = limiterResults(power, impedance, gain, offset);
    // Inputs so small that the voltage rounds to 0 have no level in dBu.
    if (!std::isfinite(results.level) || !std::isfinite(results.threshold))
        return std::nullopt;

    const auto limiters = limiterPresets();
    // A row counts as a limiter model only when it lies inside the preset table and its preset has
    // an offset. Row 0, the free choice, has none.
    const bool limiterModel = limiterRow >= 0 && limiterRow < static_cast<int>(limiters.size()) &&
                              limiters[static_cast<std::size_t>(limiterRow)].offset.has_value();
    // The "(Threshold)" mark needs both a non-zero offset and such a model. Otherwise the plain dB
    // pattern is used.
    const char* thresholdPattern =
        offset != 0 && limiterModel ? "#0.## dB (Threshold)" : "#0.## dB";
    // The power text is written with floatToText, not with a number pattern like the other four.
    return LimiterShown{floatToText(power, decimalSeparator) + " W",
                        formatFloat("#0.## W", results.rms, decimalSeparator),
                        formatFloat("#0.## V", results.umax, decimalSeparator),
                        formatFloat("#0.### dBu", results.level, decimalSeparator),
                        formatFloat(thresholdPattern, results.threshold, decimalSeparator)};
}

NetworkClick networkClick(int row, const std::array<double, 4>& resistances,
                          std::string_view decimalSeparator)
{
    NetworkClick click;
    // Resistances are narrowed to float and stored even when the click is refused. A double below
    // float's range becomes 0 and is then refused below.
    click.count = resistorCount(row);
    for (int i = 0; i < click.count; ++i)
        click.stored[static_cast<std::size_t>(i)] =
            static_cast<float>(resistances[static_cast<std::size_t>(i)]);
    // A row outside the table yields count 0 and returns with no equivalent and no text.
    if (click.count == 0)
        return click;
    for (int i = 0; i < click.count; ++i)
        if (!(click.stored[static_cast<std::size_t>(i)] > 0))
            return click;
    // Resistances so small that the network's value leaves the single
    // precision range are refused like a zero.
    const float equivalent = equivalentResistance(row, click.stored);
    if (!finitePositive(equivalent))
        return click;
    click.equivalent = equivalent;
    click.shown = formatFloat("##0.## ohm", equivalent, decimalSeparator);
    return click;
}

DistributionClick distributionClick(int row, Given given, double value,
                                    const std::array<float, 4>& resistances, float equivalent,
                                    std::string_view decimalSeparator)
{
    DistributionClick click;
    // The given value is stored as float before any test, so a refused click still records it. The
    // negated test also refuses NaN.
    click.storedGiven = static_cast<float>(value);
    if (!(click.storedGiven > 0))
        return click;

    DistributionShown shown;
    // A given current yields U = R·I, and a given voltage yields I = U/R, both rounded to float.
    // For example, R = 8 and I = 2 give U = 16.
    if (given == Given::Current) {
        shown.current = click.storedGiven;
        shown.voltage = storedProduct(equivalent, shown.current);
    } else {
        shown.voltage = click.storedGiven;
        shown.current = storedQuotient(shown.voltage, equivalent);
    }
    shown.series = isSeriesNetwork(row);
    shown.count = resistorCount(row);
    for (int i = 0; i < shown.count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Series parts are voltages Uk = Rk·I, and parallel parts are currents Ik = U/Rk. For 4 +
        // 4 ohms in series with I = 2, U1 = U2 = 8.
        shown.parts[k] = shown.series ? storedProduct(resistances[k], shown.current)
                                      : storedQuotient(shown.voltage, resistances[k]);
    }
    // A total or a part that leaves the single precision range (or a total
    // that rounds to 0) cannot be shown: refused like a zero.
    bool representable = finitePositive(shown.current) && finitePositive(shown.voltage);
    // Parts only need to be finite, while the two totals must also be above 0.
    for (int i = 0; i < shown.count; ++i)
        representable = representable && std::isfinite(shown.parts[static_cast<std::size_t>(i)]);
    if (!representable)
        return click;

    // The caption names the value that was computed, not the one given.
    if (given == Given::Current) {
        shown.totalCaption = "U =";
        shown.total = formatFloat("###0.## V", shown.voltage, decimalSeparator);
    } else {
        shown.totalCaption = "I =";
        shown.total = formatFloat("##0.## A", shown.current, decimalSeparator);
    }
    for (int i = 0; i < shown.count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        shown.partCaptions[k] = std::string(shown.series ? "U" : "I");
        // Captions run U1: to U4: or I1: to I4:, one for each of the network's resistors.
        shown.partCaptions[k].append(std::to_string(i + 1)).append(":");
        shown.partTexts[k] =
            formatFloat(shown.series ? "##0.## V" : "##0.## A", shown.parts[k], decimalSeparator);
    }
    click.shown = std::move(shown);
    return click;
}

} // namespace kv
