/*
 * Reads and checks the text of a numeric field whose separator may be several UTF-8 bytes.
 * isWellFormedNumber decides what counts as a number, and parseNumber reads it with
 * std::from_chars after swapping the separator for ".". applyTypedText clamps the parsed value
 * into a Range, and textOnLeaving rewrites bad text with floatToFixed. acceptsTypedCharacter and
 * isTypeableText decide what may enter the field.
 */
#include "core/entryrules.h"

#include "core/numberformat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace kv
{
namespace
{

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool contains(std::string_view text, std::string_view part)
{
    // An empty part is never found, so an empty separator never blocks a key.
    return !part.empty() && text.find(part) != std::string_view::npos;
}

} // namespace

double Range::clamp(double x) const
{
    // Default bounds of 0 and 0 therefore mean no limit.
    if (max == min)
        return x;
    if (x < min)
        return min;
    if (x > max)
        return max;
    return x;
}

bool isWellFormedNumber(std::string_view text, std::string_view sep)
{
    if (text.empty() || text == "-" || sep.empty())
        return false;
    bool seenSeparator = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, sep.size()) == sep) {
            // Accepts "-,5" and "5," but rejects ",5".
            if (seenSeparator || i == 0)
                return false;
            seenSeparator = true;
            i += sep.size();
        } else if (text[i] == '-') {
            if (i != 0)
                return false;
            ++i;
        } else if (isDigit(text[i])) {
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

std::optional<double> parseNumber(std::string_view text, std::string_view sep)
{
    if (!isWellFormedNumber(text, sep))
        return std::nullopt;

    std::string plain;
    plain.reserve(text.size());
    bool negative = false;
    bool anyDigit = false;
    bool nonZeroInteger = false;
    bool inFraction = false;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, sep.size()) == sep) {
            // from_chars reads only ".", so the separator is swapped first.
            plain.push_back('.');
            inFraction = true;
            i += sep.size();
            continue;
        }
        const char c = text[i++];
        if (c == '-') {
            negative = true;
        } else {
            anyDigit = true;
            nonZeroInteger = nonZeroInteger || (!inFraction && c != '0');
        }
        plain.push_back(c);
    }
    if (!anyDigit) // "-," and the like
        return negative ? -0.0 : 0.0;

    double value = 0;
    const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Without a non-zero integer digit the magnitude is below 1, so out of range can only mean too
    // small and reads as 0; otherwise it means too large and reads as infinity.
    if (ec == std::errc::result_out_of_range) {
        value = nonZeroInteger ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -value : value;
    }
    if (ec != std::errc() || ptr != plain.data() + plain.size())
        return std::nullopt;
    return value;
}

bool acceptsTypedCharacter(std::string_view typed, std::string_view text, std::string_view sep)
{
    if (typed.empty())
        return true;
    // Enter is refused before the control-character test, which lets Backspace and other control
    // keys through.
    if (typed == "\r" || typed == "\n")
        return false;
    if (typed.size() == 1) {
        const unsigned char c = static_cast<unsigned char>(typed[0]);
        if (c < 0x20 || c == 0x7f)
            return true;
        if (isDigit(typed[0]))
            return true;
    }
    if (typed == sep)
        return !contains(text, sep);
    // Only whether a "-" is already present is checked, not where the new one goes.
    if (typed == "-")
        return !contains(text, "-");
    return false;
}

bool isTypeableText(std::string_view text, std::string_view sep)
{
    bool separator = false;
    bool minus = false;
    while (!text.empty()) {
        if (!sep.empty() && text.substr(0, sep.size()) == sep) {
            if (separator)
                return false;
            separator = true;
            text.remove_prefix(sep.size());
            continue;
        }
        // The minus is not tied to the front, so "5-" passes.
        if (text.front() == '-') {
            if (minus)
                return false;
            minus = true;
        } else if (!isDigit(text.front())) {
            return false;
        }
        text.remove_prefix(1);
    }
    return true;
}

std::optional<std::string> textOnLeaving(std::string_view text, double value, int decimals,
                                         std::string_view sep)
{
    if (isWellFormedNumber(text, sep))
        return std::nullopt;
    // E.g. "," with value 3.5, 2 decimals and separator "," becomes "3,50".
    return floatToFixed(value, decimals, sep);
}

TypingOutcome applyTypedText(std::string_view text, std::string_view sep, const Range& range,
                             int decimals)
{
    TypingOutcome outcome;
    const std::optional<double> typed = parseNumber(text, sep);
    if (!typed)
        return outcome;
    const double clamped = range.clamp(*typed);
    outcome.value = clamped;
    // "150" in a 0 to 100 range with 0 decimals yields value 100 and replacement "100"; text that
    // does not parse changes nothing.
    if (clamped != *typed)
        outcome.replacement = floatToFixed(clamped, decimals, sep);
    return outcome;
}

} // namespace kv
