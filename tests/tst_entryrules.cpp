// The entry field's rules: well-formed text, parsing, clamping, the key filter
// and the outcome of a typed text.
#include "core/entryrules.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace
{

// Rows are written with "," as the separator; each also runs with ".".
QByteArray withSeparator(const char* text, const char* sep)
{
    // The row text is copied so the caller's literal stays unchanged, and each comma in it then
    // becomes the whole separator string, which may be more than one byte; text with no comma
    // comes back as it was.
    QByteArray result(text);
    result.replace(',', sep);
    return result;
}

} // namespace

// Each *_data slot fills a table, and Qt Test then runs the slot of the same name once per row,
// reading the columns with QFETCH in the order they were added.
class TestEntryRules : public QObject
{
    Q_OBJECT

private slots:
    void wellFormed_data();
    void wellFormed();
    void parse_data();
    void parse();
    void parseExtremes();
    void multiByteSeparator();
    void clamp_data();
    void clamp();
    void keyFilter_data();
    void keyFilter();
    void typeableText_data();
    void typeableText();
    void textOnLeaving_data();
    void textOnLeaving();
    void typedText_data();
    void typedText();
};

void TestEntryRules::wellFormed_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<bool>("expected");

    // Cases written with a comma. A trailing separator is allowed ("12,"), and so is a leading one
    // after a minus ("-,5", even "-,"), but not one alone (",5", ","); signs other than a leading
    // minus, blanks and exponents are refused.
    const std::pair<const char*, bool> rows[] = {
        {"12", true},  {"12,", true},    {"-,5", true},    {"-3,25", true}, {"0", true},
        {"-0", true},  {"007", true},    {"", false},      {"-", false},    {",5", false},
        {"5-", false}, {"1,2,3", false}, {"1 000", false}, {"--1", false},  {"1e5", false},
        {"+1", false}, {"12a", false},   {"-,", true},     {",", false},    {" 1", false},
    };
    // Each of the twenty rows is added once per separator, so forty rows come from this loop, plus
    // the two below.
    for (const char* sep : {",", "."}) {
        for (const auto& [text, expected] : rows) {
            // The row name prints the comma form of the text with the separator in brackets, so
            // "1,2,3" under "." is named "\"1,2,3\" [.]" while the data holds "1.2.3".
            QTest::addRow("\"%s\" [%s]", text, sep)
                << withSeparator(text, sep) << QByteArray(sep) << expected;
        }
    }
    // The other locale's separator is an ordinary character.
    QTest::newRow("point under comma") << QByteArray("1.5") << QByteArray(",") << false;
    // With "." as the separator the comma is just another character, so "1,5" fails like "12a"
    // does.
    QTest::newRow("comma under point") << QByteArray("1,5") << QByteArray(".") << false;
}

void TestEntryRules::wellFormed()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, separator);
    QFETCH(bool, expected);
    // The byte arrays go in as std::string byte for byte, so UTF-8 separators reach the rules
    // unchanged.
    QCOMPARE(kv::isWellFormedNumber(text.toStdString(), separator.toStdString()), expected);
}

void TestEntryRules::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("expected");

    struct Row {
        const char* text;
        bool valid;
        double expected;
    };
    // "-," is well formed and reads as 0, and "12," reads as 12; rows marked invalid keep 0 only
    // to fill the column.
    const Row rows[] = {
        {"12", true, 12},       {"12,", true, 12},      {"-,5", true, -0.5},
        {"-3,25", true, -3.25}, {"0,775", true, 0.775}, {"-,", true, 0},
        {"1,2,3", false, 0},    {"", false, 0},         {"abc", false, 0},
    };
    for (const char* sep : {",", "."}) {
        for (const Row& r : rows) {
            QTest::addRow("\"%s\" [%s]", r.text, sep)
                << withSeparator(r.text, sep) << QByteArray(sep) << r.valid << r.expected;
        }
    }
}

void TestEntryRules::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, separator);
    QFETCH(bool, valid);
    QFETCH(double, expected);
    const std::optional<double> value =
        kv::parseNumber(text.toStdString(), separator.toStdString());
    // The validity check comes first, so the value is dereferenced only when the row says it
    // exists.
    QCOMPARE(value.has_value(), valid);
    if (valid)
        QCOMPARE(*value, expected);
}

void TestEntryRules::parseExtremes()
{
    // More digits than a double holds: an infinity of the text's sign.
    const std::string huge(400, '9');
    // 400 nines is about 1e400, past the largest double (about 1.8e308), so the test expects an
    // infinity rather than an empty result.
    QCOMPARE(kv::parseNumber(huge, ","), std::numeric_limits<double>::infinity());
    QCOMPARE(kv::parseNumber("-" + huge, ","), -std::numeric_limits<double>::infinity());

    // Ten thousand digits read without trouble.
    const std::string long10k = "1," + std::string(9998, '0');
    // "1," plus 9998 zeros is ten thousand characters long, and the value is exactly 1.
    QCOMPARE(kv::parseNumber(long10k, ","), 1.0);

    // 1e-320 typed in full is a subnormal double; far smaller text reads as zero.
    const std::string tiny = "0," + std::string(319, '0') + "1";
    // 319 zeros after the separator and then a 1 is 1e-320, below the smallest normal double
    // (about 2.2e-308) but above the smallest subnormal (about 4.9e-324), so it must stay
    // positive.
    const std::optional<double> subnormal = kv::parseNumber(tiny, ",");
    QVERIFY(subnormal.has_value());
    QVERIFY(*subnormal > 0);
    QCOMPARE(*subnormal, 1e-320);
    // With 400 zeros the value is 1e-401, which underflows to 0.0; the test expects a zero, not an
    // invalid result.
    const std::string tinier = "0," + std::string(400, '0') + "1";
    QCOMPARE(kv::parseNumber(tinier, ","), 0.0);
}

void TestEntryRules::multiByteSeparator()
{
    // Some locales use a separator of more than one byte in UTF-8.
    const std::string sep = "\xD9\xAB"; // ARABIC DECIMAL SEPARATOR
    QVERIFY(kv::isWellFormedNumber("12" + sep + "5", sep));
    QVERIFY(!kv::isWellFormedNumber("1" + sep + "2" + sep, sep));
    QCOMPARE(kv::parseNumber("12" + sep + "5", sep), 12.5);
    // The arguments are the typed character, the text already in the field, and the separator: the
    // two-byte separator counts as one typed character.
    QVERIFY(kv::acceptsTypedCharacter(sep, "12", sep));
    QVERIFY(!kv::acceptsTypedCharacter(sep, "1" + sep + "2", sep));
    // A point is refused when the separator is a different character, just as it is under the
    // comma.
    QVERIFY(!kv::acceptsTypedCharacter(".", "12", sep));
}

void TestEntryRules::clamp_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");

    QTest::newRow("inside") << 0.0 << 1000.0 << 12.5 << 12.5;
    QTest::newRow("below") << 0.0 << 1000.0 << -5.0 << 0.0;
    QTest::newRow("above") << 0.0 << 1000.0 << 5000.0 << 1000.0;
    QTest::newRow("on the bound") << 0.0 << 1000.0 << 1000.0 << 1000.0;
    QTest::newRow("negative lower bound") << -1000.0 << 1000.0 << -1.8 << -1.8;
    QTest::newRow("below negative bound") << -1000.0 << 1000.0 << -2000.0 << -1000.0;
    // With equal bounds the range does not clamp at all, so even a huge value passes through.
    QTest::newRow("equal bounds take anything") << 0.0 << 0.0 << -123456.0 << -123456.0;
    QTest::newRow("equal bounds, large") << 5.0 << 5.0 << 1e300 << 1e300;
    // Infinity from an overlong text clamps to the upper bound, like any other value above it.
    QTest::newRow("infinity clamps")
        << 0.0 << 1000.0 << std::numeric_limits<double>::infinity() << 1000.0;
}

void TestEntryRules::clamp()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, x);
    QFETCH(double, expected);
    // The extra parentheses keep the comma inside the braces from splitting the QCOMPARE macro's
    // arguments.
    QCOMPARE((kv::Range{min, max}.clamp(x)), expected);
}

void TestEntryRules::keyFilter_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("digit") << QByteArray("7") << QByteArray("12") << QByteArray(",") << true;
    QTest::newRow("separator") << QByteArray(",") << QByteArray("12") << QByteArray(",") << true;
    QTest::newRow("second separator")
        << QByteArray(",") << QByteArray("1,2") << QByteArray(",") << false;
    QTest::newRow("point under comma")
        << QByteArray(".") << QByteArray("12") << QByteArray(",") << false;
    QTest::newRow("comma under point")
        << QByteArray(",") << QByteArray("12") << QByteArray(".") << false;
    QTest::newRow("point under point")
        << QByteArray(".") << QByteArray("12") << QByteArray(".") << true;
    QTest::newRow("minus") << QByteArray("-") << QByteArray("12") << QByteArray(",") << true;
    // Only one minus is allowed, while the plain "minus" row shows a minus is accepted into "12";
    // the filter is never told the cursor position.
    QTest::newRow("second minus") << QByteArray("-") << QByteArray("-12") << QByteArray(",")
                                  << false;
    QTest::newRow("minus in empty") << QByteArray("-") << QByteArray("") << QByteArray(",") << true;
    QTest::newRow("letter") << QByteArray("a") << QByteArray("") << QByteArray(",") << false;
    QTest::newRow("blank") << QByteArray(" ") << QByteArray("1") << QByteArray(",") << false;
    QTest::newRow("plus") << QByteArray("+") << QByteArray("1") << QByteArray(",") << false;
    QTest::newRow("carriage return")
        << QByteArray("\r") << QByteArray("1") << QByteArray(",") << false;
    QTest::newRow("line feed") << QByteArray("\n") << QByteArray("1") << QByteArray(",") << false;
    // Backspace, Ctrl+V and an event without a character are let through so that editing and paste
    // keys still work; carriage return and line feed are refused.
    QTest::newRow("backspace") << QByteArray("\b") << QByteArray("1") << QByteArray(",") << true;
    QTest::newRow("ctrl+v") << QByteArray("\x16") << QByteArray("1") << QByteArray(",") << true;
    QTest::newRow("no character") << QByteArray("") << QByteArray("1") << QByteArray(",") << true;
    QTest::newRow("non-ASCII letter")
        << QByteArray("\xC3\xA9") << QByteArray("1") << QByteArray(",") << false;
}

void TestEntryRules::keyFilter()
{
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, separator);
    QFETCH(bool, accepted);
    QCOMPARE(
        kv::acceptsTypedCharacter(typed.toStdString(), text.toStdString(), separator.toStdString()),
        accepted);
}

void TestEntryRules::typedText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<bool>("valueSet");
    QTest::addColumn<double>("value");
    // An empty replacement means applyTypedText left the field's text alone.
    QTest::addColumn<QByteArray>("replacement"); // empty: the text stays

    // A field with range 0 to 1000 and two decimals.
    struct Row {
        const char* name;
        const char* text;
        bool valueSet;
        double value;
        const char* replacement;
    };
    // Under range 0 to 1000 with two decimals, 5000 clamps to 1000 and the field is rewritten as
    // "1000,00"; a value inside the range keeps the text as typed, and text that is no number sets
    // no value.
    const Row rows[] = {
        {"inside the range", "12,5", true, 12.5, ""},
        {"above the range", "5000", true, 1000, "1000,00"},
        {"below the range", "-5", true, 0, "0,00"},
        {"minus alone keeps the value", "-", false, 0, ""},
        {"empty keeps the value", "", false, 0, ""},
        {"ill-formed keeps the value", "1,2,3", false, 0, ""},
        {"trailing separator", "12,", true, 12, ""},
        {"far too many digits", "99999999999999999999999999999999999999", true, 1000, "1000,00"},
    };
    for (const char* sep : {",", "."}) {
        for (const Row& r : rows) {
            // The replacement goes through the same separator swap, so under "." the expected text
            // is "1000.00".
            QTest::addRow("%s [%s]", r.name, sep)
                << withSeparator(r.text, sep) << QByteArray(sep) << r.valueSet << r.value
                << withSeparator(r.replacement, sep);
        }
    }
}

void TestEntryRules::typedText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, separator);
    QFETCH(bool, valueSet);
    QFETCH(double, value);
    QFETCH(QByteArray, replacement);

    // The braces build the range 0 to 1000, and 2 is the number of decimals used when a
    // replacement is written.
    const kv::TypingOutcome outcome =
        kv::applyTypedText(text.toStdString(), separator.toStdString(), {0, 1000}, 2);
    QCOMPARE(outcome.value.has_value(), valueSet);
    if (valueSet)
        QCOMPARE(*outcome.value, value);
    // value_or("") turns "no replacement" into the empty array that the table uses for "the text
    // stays".
    QCOMPARE(QByteArray::fromStdString(outcome.replacement.value_or("")), replacement);
}

// What a paste or a drop may leave in a field: only what keys could type.
void TestEntryRules::typeableText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<bool>("typeable");
    QTest::newRow("empty") << QByteArray("") << QByteArray(",") << true;
    QTest::newRow("number") << QByteArray("12,5") << QByteArray(",") << true;
    // Only the characters and their counts matter here, not their position: "12-5" and ",5" pass,
    // but a second minus or separator fails.
    QTest::newRow("ill-formed but typeable") << QByteArray("12-5") << QByteArray(",") << true;
    QTest::newRow("separator first") << QByteArray(",5") << QByteArray(",") << true;
    QTest::newRow("point under point") << QByteArray("1.5") << QByteArray(".") << true;
    // With a UTF-8 execution character set this literal gives the same two bytes as the separator
    // in multiByteSeparator.
    QTest::newRow("multi-byte separator")
        << QByteArray("1\u066B5") << QByteArray("\u066B") << true;
    QTest::newRow("letters") << QByteArray("abc") << QByteArray(",") << false;
    QTest::newRow("digit group blank") << QByteArray("1 000") << QByteArray(",") << false;
    QTest::newRow("two separators") << QByteArray("1,2,3") << QByteArray(",") << false;
    QTest::newRow("two minuses") << QByteArray("--1") << QByteArray(",") << false;
    QTest::newRow("line feed") << QByteArray("12\n") << QByteArray(",") << false;
    QTest::newRow("point under comma") << QByteArray("1.5") << QByteArray(",") << false;
    QTest::newRow("plus") << QByteArray("+3") << QByteArray(",") << false;
}

void TestEntryRules::typeableText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, separator);
    QFETCH(bool, typeable);
    QCOMPARE(kv::isTypeableText(text.toStdString(), separator.toStdString()), typeable);
}

// A field left holding a text that is no number shows the number it
// computes with; a number stays as typed.
void TestEntryRules::textOnLeaving_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("shown"); // empty: kept as typed
    // A default QByteArray is empty, which means the rules must return no rewritten text.
    QTest::newRow("number kept") << QByteArray("12,5") << 12.5 << QByteArray();
    QTest::newRow("trailing separator kept") << QByteArray("12,") << 12.0 << QByteArray();
    // Text that is no number is replaced by the value the field computes with, written with two
    // decimals and the current separator.
    QTest::newRow("ill-formed") << QByteArray("12-5") << 12.0 << QByteArray("12,00");
    QTest::newRow("minus alone") << QByteArray("-") << 7.0 << QByteArray("7,00");
    QTest::newRow("empty") << QByteArray("") << 12.0 << QByteArray("12,00");
    QTest::newRow("pasted letters") << QByteArray("abc") << 7.0 << QByteArray("7,00");
}

void TestEntryRules::textOnLeaving()
{
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    QFETCH(QByteArray, shown);
    // Here the two separators are looped inside one row, not doubled into two rows, so a failure
    // names only the row.
    for (const char* sep : {",", "."}) {
        const std::optional<std::string> rewritten = kv::textOnLeaving(
            withSeparator(text.constData(), sep).toStdString(), value, 2, sep);
        // An empty expected text means an empty optional; otherwise the rewritten text must match
        // the expected one after the separator swap.
        if (shown.isEmpty())
            QVERIFY(!rewritten);
        else
            QCOMPARE(QByteArray::fromStdString(rewritten.value_or("(kept)")),
                     withSeparator(shown.constData(), sep));
    }
}

// No application object is created, since every check here calls plain functions on std::string
// and numbers.
QTEST_APPLESS_MAIN(TestEntryRules)
#include "tst_entryrules.moc"
