/*
 * Holds the arithmetic behind the calculator pages and the texts they add to their history: sound
 * pressure levels, amplifier gain, limiter levels, resistor networks and a clock line. Each
 * formula is worked in long double and its results are rounded to float. The pages then check and
 * format these single-precision values. The network functions share one row numbering:
 * resistorCount gives the number of resistors, isSeriesNetwork gives the kind, and
 * equivalentResistance relies on both.
 */
#include "core/pagecalc.h"

#include "core/numberformat.h"

#include <cmath>
#include <cstdio>

namespace kv
{

SplLevels splLevels(double power, double sensitivity, double distance)
{
    SplLevels levels{};
    // The level at 1 m is 10·log10(P) + S. For P = 100 and S = 90 that is 20 + 90 = 110.
    levels.atOneMetre = static_cast<float>(10 * std::log10(static_cast<long double>(power)) +
                                           static_cast<long double>(sensitivity));
    // The quotient is rounded to double before the logarithm.
    const double inverse = static_cast<double>(1.0L / static_cast<long double>(distance));
    // Adds 20·log10(1/d) to the float-rounded level at 1 m. With d = 10 that term is −20, so 110
    // becomes 90.
    levels.atDistance = static_cast<float>(20 * std::log10(static_cast<long double>(inverse)) +
                                           static_cast<long double>(levels.atOneMetre));
    return levels;
}

std::string splHistoryLine(std::string_view name, std::string_view levelAtOneMetre,
                           std::string_view levelAtDistance, double distance,
                           std::string_view decimalSeparator)
{
    std::string line;
    // Builds name.....L1/1m.....L2/dm. Both levels arrive as already formatted texts, and the
    // distance is written with floatToText.
    line.append(name).append(".....").append(levelAtOneMetre).append("/1m");
    line.append(".....").append(levelAtDistance).append("/");
    line.append(floatToText(distance, decimalSeparator)).append("m");
    return line;
}

float amplifierGain(double power, double inputVoltage)
{
    constexpr float load = 8;
    const double product = static_cast<double>(static_cast<long double>(power) * load);
    // The output voltage is sqrt(P·8), rounded to float before the division, and the gain is
    // 20·log10(Uout/Uin). For P = 200 and Uin = 0.4: sqrt(1600) = 40, 40 / 0.4 = 100, so the gain
    // is 40.
    const float outputVoltage = static_cast<float>(std::sqrt(product));
    const double ratio =
        static_cast<double>(static_cast<long double>(outputVoltage) / inputVoltage);
    return static_cast<float>(20 * std::log10(static_cast<long double>(ratio)));
}

std::string gainHistoryLine(std::string_view name, std::string_view gain)
{
    std::string line(name);
    line.append(" erosítése: ").append(gain);
    return line;
}

LimiterResults limiterResults(double power, double impedance, double gain, double offset)
{
    constexpr long double toDbuFactor = 1.2903225806451613L; // 1 / 0.775 V
    LimiterResults r{};
    // RMS is P/2, Umax is sqrt(P/2 · R), and the level is 20·log10(Umax/0.775). For P = 1000 and R
    // = 8: 500, 63.25 and 38.23. Gain 32 leaves 6.23, and an offset of −1.8 gives 4.43.
    const long double halfPower = static_cast<long double>(power) * 0.5L;
    r.rms = static_cast<float>(halfPower);
    r.umax = static_cast<float>(std::sqrt(halfPower * impedance));
    r.level = static_cast<float>(20 * std::log10(static_cast<long double>(r.umax) * toDbuFactor));
    r.threshold = static_cast<float>(static_cast<long double>(r.level) - gain);
    // A zero offset leaves the threshold at level minus gain.
    if (offset != 0)
        r.threshold = static_cast<float>(static_cast<long double>(r.threshold) + offset);
    return r;
}

int resistorCount(int row)
{
    if (row < 0 || row >= NetworkCount)
        return 0;
    // Rows cycle through 2, 3 and 4 resistors. Row 4 gives 2 + 4 % 3 = 3.
    return 2 + row % 3;
}

bool isSeriesNetwork(int row)
{
    // Rows 0 to 2 are series networks. Every other row is treated as parallel.
    return row >= 0 && row < 3;
}

float equivalentResistance(int row, const std::array<float, 4>& r)
{
    const int n = resistorCount(row);
    long double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += isSeriesNetwork(row) ? static_cast<long double>(r[i]) : 1.0L / r[i];
    return static_cast<float>(isSeriesNetwork(row) ? sum : 1.0L / sum);
}

float storedProduct(float a, float b)
{
    // The product is worked in long double and rounded once to float. This is the single-precision
    // form the distribution page holds its values in.
    return static_cast<float>(static_cast<long double>(a) * b);
}

float storedQuotient(float a, float b)
{
    return static_cast<float>(static_cast<long double>(a) / b);
}

std::string clockText(int year, int month, int day, int hour, int minute, int second,
                      std::string_view timeSeparator)
{
    char date[32];
    // Gives year.month.day, two spaces and the hour, each zero-padded. Minutes and seconds follow,
    // each after the caller's separator.
    std::snprintf(date, sizeof date, "%04d.%02d.%02d  %02d", year, month, day, hour);
    char minutes[8], seconds[8];
    std::snprintf(minutes, sizeof minutes, "%02d", minute);
    std::snprintf(seconds, sizeof seconds, "%02d", second);
    std::string text(date);
    text.append(timeSeparator).append(minutes).append(timeSeparator).append(seconds);
    return text;
}

} // namespace kv
