/*
 * Formats long doubles without a locale. digits18 turns a finite value into a Digits string of up
 * to 18 significant digits, and roundDigits cuts it to the wanted length. writePlain then lays out
 * the sign, integer part, separator and decimals. floatToGeneral switches to an "E" exponent
 * outside a fixed range, floatToFixed rounds to a count of decimals, and formatFloat reads its
 * rounding from a pattern.
 */
#include "core/numberformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kv
{
namespace
{

// A finite number as decimal digits: value = 0.d1d2d3... x 10^exponent.
struct Digits {
    bool negative = false;
    std::string digits; // no leading or trailing zeros; empty for zero
    // E.g. 1234.5 is digits "12345" with exponent 4.
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
};

void stripTrailingZeros(Digits& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// The decimal digits of x with 18 significant digits, rounded to nearest with
// ties to even. std::to_chars is locale-independent and correctly rounded.
Digits digits18(long double x)
{
    Digits d;
    d.negative = std::signbit(x);
    const long double magnitude = std::fabs(x);
    if (magnitude == 0)
        return d;
    char buffer[64];
    // Precision 17 in scientific form gives 18 significant digits as d.ddd…e±x; the '.' is skipped
    // below.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
    const char* p = buffer;
    for (; p != result.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
    }
    int exponent10 = 0;
    if (p != result.ptr)
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, exponent10);
    d.exponent = exponent10 + 1;
    stripTrailingZeros(d);
    return d;
}

// Keeps the first `keep` significant digits, rounding half away from zero.
void roundDigits(Digits& d, int keep)
{
    // keep is negative when the value lies below the last wanted decimal: 0.004 at 0 decimals gets
    // keep -2 and becomes zero, while 0.7 at keep 0 rounds up to 1.
    if (d.isZero() || keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        // A carry through nines adds a digit: "995" kept to 2 becomes "100" with the exponent
        // raised, then "1".
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[i];
        }
    }
    stripTrailingZeros(d);
}

// The digit at position i (0-based) of the digit string, "0" past its end.
char digitAt(const Digits& d, int i)
{
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
}

// Writes the integer part (at least minInteger digits) and the decimals
// (at least minDecimals, trailing zeros beyond that removed).
std::string writePlain(const Digits& d, int minInteger, int minDecimals, std::string_view sep)
{
    std::string out;
    if (d.negative && !d.isZero())
        out.push_back('-');
    const int size = static_cast<int>(d.digits.size());
    const int exponent = d.isZero() ? 0 : d.exponent;
    const int integerDigits = std::max(exponent, 0);
    // minInteger 3 for 5 writes "005".
    for (int i = integerDigits; i < minInteger; ++i)
        out.push_back('0');
    if (integerDigits == 0 && minInteger < 1)
        out.push_back('0');
    for (int i = 0; i < integerDigits; ++i)
        out.push_back(digitAt(d, i));
    // E.g. "125" with exponent -1 gives 4 decimals, "0.0125", with digitAt padding the zero.
    const int decimals = std::max(size - exponent, minDecimals);
    if (decimals > 0) {
        out.append(sep);
        for (int i = 0; i < decimals; ++i)
            out.push_back(digitAt(d, exponent + i));
    }
    return out;
}

std::string nonFinite(long double x)
{
    if (std::isnan(x))
        return "NAN";
    return x < 0 ? "-INF" : "INF";
}

} // namespace

std::string floatToGeneral(long double x, int significantDigits, std::string_view sep)
{
    if (!std::isfinite(x))
        return nonFinite(x);
    Digits d = digits18(x);
    roundDigits(d, std::clamp(significantDigits, 1, 18));
    if (d.isZero())
        return "0";
    const int e = d.exponent;
    // Values from 0.0001 up to 15 integer digits are written plain; otherwise digits "12" at
    // exponent 17 give "1.2E16".
    if (e >= -3 && e <= 15)
        return writePlain(d, 1, 0, sep);
    std::string out;
    if (d.negative)
        out.push_back('-');
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) {
        out.append(sep);
        out.append(d.digits, 1);
    }
    out.push_back('E');
    out.append(std::to_string(e - 1));
    return out;
}

std::string floatToText(long double x, std::string_view sep)
{
    return floatToGeneral(x, 15, sep);
}

std::string floatToFixed(long double x, int decimals, std::string_view sep)
{
    if (!std::isfinite(x))
        return nonFinite(x);
    decimals = std::max(decimals, 0);
    Digits d = digits18(x);
    // Capped at 15 significant digits: 1234.5678 at 2 decimals keeps 6 digits, "1234.57".
    roundDigits(d, std::min(15, d.exponent + decimals));
    if (d.exponent > 15)
        return floatToText(x, sep);
    return writePlain(d, 1, decimals, sep);
}

std::string formatFloat(std::string_view pattern, long double x, std::string_view sep)
{
    if (!std::isfinite(x) || std::fabs(x) >= 1e18L)
        return floatToText(x, sep);

    // Integer placeholders, then "." and decimal placeholders, then literal text.
    std::size_t pos = 0;
    int minInteger = 0;
    // Each '0' adds a required integer digit wherever it stands.
    for (; pos < pattern.size() && (pattern[pos] == '#' || pattern[pos] == '0'); ++pos)
        minInteger += pattern[pos] == '0' ? 1 : 0;
    int maxDecimals = 0;
    int minDecimals = 0;
    if (pos < pattern.size() && pattern[pos] == '.') {
        for (++pos; pos < pattern.size() && (pattern[pos] == '#' || pattern[pos] == '0'); ++pos) {
            ++maxDecimals;
            // minDecimals is the position of the last '0', so "0.0#" prints 3 as "3.0" and 2.5 as
            // "2.5".
            if (pattern[pos] == '0')
                minDecimals = maxDecimals;
        }
    }
    const std::string_view literal = pattern.substr(pos);

    Digits d = digits18(x);
    // There is no 15-digit cap here; the 1e18 limit keeps the integer part within digits18's 18
    // digits.
    roundDigits(d, d.exponent + maxDecimals);
    std::string out = writePlain(d, minInteger, minDecimals, sep);
    out.append(literal);
    return out;
}

} // namespace kv
