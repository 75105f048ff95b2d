// The pages' formulas, checked through the texts the pages show (the number
// patterns applied to the stored single-precision results).
#include "core/numberformat.h"
#include "core/pagecalc.h"
#include "core/pages.h"
#include "core/presets.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <string>

namespace
{

// Formats a value the way the pages do, with a comma as the decimal separator. The parameter is a
// float, so every value is narrowed to the single precision the pages store before
// `kv::formatFloat` applies the number pattern.
QString shown(const char* pattern, float x)
{
    return QString::fromStdString(kv::formatFloat(pattern, x, ","));
}

} // namespace

// Tests the page arithmetic without any window. Each case feeds numbers into a `kv` function and
// compares the text a page would show, or checks for a refusal. For example, "110 dB" is compared,
// not 110.0. This means rounding to single precision and to the pattern's decimals is part of
// every expectation.
class TestPageCalc : public QObject
{
    Q_OBJECT

private slots:
    void spl_data();
    void spl();
    void splHistoryLine();
    void gain_data();
    void gain();
    void limiter_data();
    void limiter();
    void limiterTinyInputHasNoLevel();
    void equivalentResistance_data();
    void equivalentResistance();
    void networks();
    void presetTables();
    void splClick_data();
    void splClick();
    void gainClick_data();
    void gainClick();
    void limiterClick_data();
    void limiterClick();
    void networkClick_data();
    void networkClick();
    void distributionClick_data();
    void distributionClick();
    void clock_data();
    void clock();
};

// The expected texts fit S + 10·log10(P) at one metre, minus 20·log10(d) at the distance. For
// example, 500 W with S = 97 gives 97 + 26.99 = 123.99, and at 4 m the level is 123.99 − 12.04 =
// 111.95. At d = 1 the two levels match. Below 1 m the subtraction turns into an addition: 0.5 m
// gives 110 + 6.02.
void TestPageCalc::spl_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("d");
    QTest::addColumn<QString>("atOneMetre");
    QTest::addColumn<QString>("atDistance");

    QTest::newRow("100 W, 90, 10 m") << 100.0 << 90.0 << 10.0 << "110 dB"
                                     << "90 dB";
    QTest::newRow("500 W, 97, 4 m") << 500.0 << 97.0 << 4.0 << "123,99 dB"
                                    << "111,95 dB";
    QTest::newRow("250 W, 98, 2.5 m") << 250.0 << 98.0 << 2.5 << "121,98 dB"
                                      << "114,02 dB";
    QTest::newRow("1 W, 1, 1000 m") << 1.0 << 1.0 << 1000.0 << "1 dB"
                                    << "-59 dB";
    QTest::newRow("at 1 m both equal") << 200.0 << 95.0 << 1.0 << "118,01 dB"
                                       << "118,01 dB";
    QTest::newRow("below 1 m louder") << 100.0 << 90.0 << 0.5 << "110 dB"
                                      << "116,02 dB";
}

void TestPageCalc::spl()
{
    QFETCH(double, p);
    QFETCH(double, s);
    QFETCH(double, d);
    QFETCH(QString, atOneMetre);
    QFETCH(QString, atDistance);
    // Both levels come from a single call and are checked separately. The pattern "#0.##" drops
    // trailing zeros, so 110 prints as "110 dB", not "110,00 dB".
    const kv::SplLevels levels = kv::splLevels(p, s, d);
    QCOMPARE(shown("#0.## dB", levels.atOneMetre), atOneMetre);
    QCOMPARE(shown("#0.## dB", levels.atDistance), atDistance);
}

void TestPageCalc::splHistoryLine()
{
    // The history line joins the name and both texts with five dots, then appends "/1m" and
    // "/<d>m". The distance is written with the separator that is passed in, as 2.5 with "."
    // shows. Empty texts and an empty name still leave the dots and units in place.
    QCOMPARE(kv::splHistoryLine("Hall", "123,99 dB", "111,95 dB", 4, ","),
             std::string("Hall.....123,99 dB/1m.....111,95 dB/4m"));
    QCOMPARE(kv::splHistoryLine("Hall", "", "", 10, ","), std::string("Hall...../1m...../10m"));
    QCOMPARE(kv::splHistoryLine("", "", "", 0, ","), std::string("...../1m...../0m"));
    QCOMPARE(kv::splHistoryLine("x", "1 dB", "2 dB", 2.5, "."),
             std::string("x.....1 dB/1m.....2 dB/2.5m"));
}

// The rows fit 20·log10(√(8·P) / Uin). For example, 1000 W gives √8000 = 89.44 V, and 89.44 /
// 0.775 ≈ 115.4, which is 41.24 dB. For 0.5 W, √4 = 2 V matches a 2 V input, which gives 0 dB. A
// larger input gives a negative gain.
void TestPageCalc::gain_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("uin");
    QTest::addColumn<QString>("gain");

    QTest::newRow("1000 W, 0.775 V") << 1000.0 << 0.775 << "41,24 dB";
    QTest::newRow("500 W, 1 V") << 500.0 << 1.0 << "36,02 dB";
    QTest::newRow("100 W, 1.55 V") << 100.0 << 1.55 << "25,22 dB";
    QTest::newRow("0.5 W, 2 V: no gain") << 0.5 << 2.0 << "0 dB";
    QTest::newRow("output below input") << 0.5 << 4.0 << "-6,02 dB";
}

void TestPageCalc::gain()
{
    QFETCH(double, p);
    QFETCH(double, uin);
    QFETCH(QString, gain);
    QCOMPARE(shown("#0.## dB", kv::amplifierGain(p, uin)), gain);
    // The gain history line does not depend on this row's data, so it is checked the same way in
    // every row.
    QCOMPARE(kv::gainHistoryLine("Amp1", "41,24 dB"), std::string("Amp1 erosítése: 41,24 dB"));
}

// The rows fit this chain: RMS = P/2, Umax = √(RMS·R), level = 20·log10(Umax/0.775) dBu, and
// threshold = level − G + offset. For example, 400 W into 8 Ω gives 200 W and √1600 = 40 V. Then
// 40/0.775 gives 34.255 dBu, and 34.255 − 31.2 − 1.8 gives 1.26 dB. With 100 W and G = 44 the
// threshold drops below zero (−15.77).
void TestPageCalc::limiter_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("o");
    QTest::addColumn<QString>("rms");
    QTest::addColumn<QString>("umax");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("threshold");

    QTest::newRow("Zavav Lite 8, PC1004MKII, LEM DX 24") << 400.0 << 8.0 << 31.2 << -1.8 << "200 W"
                                                         << "40 V"
                                                         << "34,255 dBu"
                                                         << "1,26 dB";
    QTest::newRow("offset 0") << 400.0 << 8.0 << 31.2 << 0.0 << "200 W"
                              << "40 V"
                              << "34,255 dBu"
                              << "3,06 dB";
    QTest::newRow("positive offset") << 400.0 << 8.0 << 31.2 << 0.5 << "200 W"
                                     << "40 V"
                                     << "34,255 dBu"
                                     << "3,56 dB";
    QTest::newRow("negative threshold") << 100.0 << 8.0 << 44.0 << 0.0 << "50 W"
                                        << "20 V"
                                        << "28,235 dBu"
                                        << "-15,77 dB";
    QTest::newRow("largest inputs") << 1000000.0 << 1000.0 << 1.0 << 0.0 << "500000 W"
                                    << "22360,68 V"
                                    << "89,204 dBu"
                                    << "88,2 dB";
}

void TestPageCalc::limiter()
{
    QFETCH(double, p);
    QFETCH(double, r);
    QFETCH(double, g);
    QFETCH(double, o);
    QFETCH(QString, rms);
    QFETCH(QString, umax);
    QFETCH(QString, level);
    QFETCH(QString, threshold);
    // Every result is shown with its own pattern. The dBu level is the only one printed with three
    // decimals.
    const kv::LimiterResults results = kv::limiterResults(p, r, g, o);
    QCOMPARE(shown("#0.## W", results.rms), rms);
    QCOMPARE(shown("#0.## V", results.umax), umax);
    QCOMPARE(shown("#0.### dBu", results.level), level);
    QCOMPARE(shown("#0.## dB", results.threshold), threshold);
}

void TestPageCalc::limiterTinyInputHasNoLevel()
{
    // P x R far below 1e-90: the voltage rounds to 0 in single precision.
    const kv::LimiterResults results = kv::limiterResults(1e-60, 1e-60, 1, 0);
    QCOMPARE(results.umax, 0.0f);
    QVERIFY(!std::isfinite(results.level));
}

// Rows 0–2 are series networks of two, three and four resistors. Rows 3–5 are parallel networks of
// the same sizes. The last row passes 1000 and −1 as third and fourth values to a two-resistor
// series row, and the result still comes out as 4 + 4.
void TestPageCalc::equivalentResistance_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<float>("r1");
    QTest::addColumn<float>("r2");
    QTest::addColumn<float>("r3");
    QTest::addColumn<float>("r4");
    QTest::addColumn<QString>("expected");

    QTest::newRow("series 4.7 + 3.3") << 0 << 4.7f << 3.3f << 0.f << 0.f << "8 ohm";
    QTest::newRow("series of three") << 1 << 2.f << 3.f << 5.f << 0.f << "10 ohm";
    QTest::newRow("series of four megohms") << 2 << 1e6f << 1e6f << 1e6f << 1e6f << "4000000 ohm";
    QTest::newRow("parallel 8 and 8") << 3 << 8.f << 8.f << 0.f << 0.f << "4 ohm";
    QTest::newRow("parallel three of 10") << 4 << 10.f << 10.f << 10.f << 0.f << "3,33 ohm";
    QTest::newRow("parallel four of 8") << 5 << 8.f << 8.f << 8.f << 8.f << "2 ohm";
    QTest::newRow("unused members are ignored") << 0 << 4.f << 4.f << 1000.f << -1.f << "8 ohm";
}

void TestPageCalc::equivalentResistance()
{
    QFETCH(int, row);
    QFETCH(float, r1);
    QFETCH(float, r2);
    QFETCH(float, r3);
    QFETCH(float, r4);
    QFETCH(QString, expected);
    // Parallel results print with two decimals: three 10 Ω resistors give 10/3 = 3.33. Large
    // series sums print in full, with no exponent.
    QCOMPARE(shown("##0.## ohm", kv::equivalentResistance(row, {r1, r2, r3, r4})), expected);
}

void TestPageCalc::networks()
{
    // There are six counts, one per network row. The loop indexes this array by row, so it depends
    // on `kv::NetworkCount` being at most six.
    const int counts[] = {2, 3, 4, 2, 3, 4};
    for (int row = 0; row < kv::NetworkCount; ++row) {
        QCOMPARE(kv::resistorCount(row), counts[row]);
        QCOMPARE(kv::isSeriesNetwork(row), row < 3);
    }
    // Rows outside 0–5 report no resistors, in both directions.
    QCOMPARE(kv::resistorCount(-1), 0);
    QCOMPARE(kv::resistorCount(6), 0);

    // The distribution examples, through the stored products and quotients.
    QCOMPARE(shown("###0.## V", kv::storedProduct(8, 2)), QStringLiteral("16 V"));
    QCOMPARE(shown("##0.## A", kv::storedQuotient(20, 8)), QStringLiteral("2,5 A"));
    QCOMPARE(shown("##0.## A", kv::storedQuotient(230, 10)), QStringLiteral("23 A"));
    QCOMPARE(shown("##0.## V", kv::storedProduct(3, 23)), QStringLiteral("69 V"));
    QCOMPARE(shown("###0.## V", kv::storedProduct(4e6f, 2000)), QStringLiteral("8000000000 V"));
    QCOMPARE(shown("##0.## V", kv::storedProduct(1e6f, 2000)), QStringLiteral("2000000000 V"));
    // Leaving the single-precision range gives an infinity, which the page refuses.
    QVERIFY(std::isinf(kv::storedQuotient(10000, 1e-40f)));
}

void TestPageCalc::presetTables()
{
    // The preset tables are checked by size and by a few chosen entries. Entry 0 of each list is
    // the free-choice row: a name for loudspeakers, and an empty offset for limiters.
    const auto speakers = kv::loudspeakerPresets();
    QCOMPARE(speakers.size(), std::size_t(28));
    QCOMPARE(speakers[0].name, std::string_view("Szabadon választott"));
    QCOMPARE(speakers[1].power, 400.0);
    QCOMPARE(speakers[14].name, std::string_view("Zavav TOP Live-XL"));
    QCOMPARE(speakers[14].impedance, 4.0);
    QCOMPARE(speakers[23].name, std::string_view("Zavav Hexa Low "));
    QCOMPARE(kv::amplifierPresets().size(), std::size_t(4));
    QCOMPARE(kv::amplifierPresets()[2].normal, std::optional<double>(31.4));
    QCOMPARE(kv::limiterPresets().size(), std::size_t(5));
    QVERIFY(!kv::limiterPresets()[0].offset);
}

// Each moment is a list of six integers, passed to `clockText` by position.
void TestPageCalc::clock_data()
{
    QTest::addColumn<QList<int>>("moment"); // year, month, day, hour, minute, second
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    // The expected text is year.month.day, two spaces, then time. Every field except the year is
    // padded to two digits. The separator given is used only inside the time.
    QTest::newRow("padded") << QList<int>{2026, 3, 5, 9, 7, 3} << ":"
                            << "2026.03.05  09:07:03";
    QTest::newRow("afternoon") << QList<int>{2026, 12, 31, 13, 0, 59} << ":"
                               << "2026.12.31  13:00:59";
    QTest::newRow("midnight") << QList<int>{2027, 1, 1, 0, 0, 0} << ":"
                              << "2027.01.01  00:00:00";
    QTest::newRow("other separator") << QList<int>{2026, 3, 5, 9, 7, 3} << "."
                                     << "2026.03.05  09.07.03";
}

void TestPageCalc::clock()
{
    QFETCH(QList<int>, moment);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    // Reads the six integers by index, so each row must supply all six.
    QCOMPARE(QString::fromStdString(kv::clockText(moment[0], moment[1], moment[2], moment[3],
                                                  moment[4], moment[5], separator.toStdString())),
             expected);
}

// --- Each page's click: the texts shown, or a refusal -----------------------

namespace
{

// A quiet NaN is used as an input that each page click must refuse.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

// Turns the `std::string` results of the clicks into `QString`, so they can be compared with the
// expected texts.
QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// Each click receives "1 dB" and "2 dB" as the texts shown before. When a row is refused, those
// old texts show up in its history line, while the distance comes from the new input. The "d 0"
// row shows this as "/0m".
void TestPageCalc::splClick_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("d");
    QTest::addColumn<QStringList>("shown"); // empty: refused
    QTest::addColumn<QString>("history");

    QTest::newRow("shown") << 100.0 << 90.0 << 10.0 << QStringList{"110 dB", "90 dB"}
                           << "Hall.....110 dB/1m.....90 dB/10m";
    // Refused: the history line keeps the texts shown before.
    QTest::newRow("P 0") << 0.0 << 90.0 << 10.0 << QStringList{} << "Hall.....1 dB/1m.....2 dB/10m";
    QTest::newRow("S negative") << 100.0 << -1.0 << 10.0 << QStringList{}
                                << "Hall.....1 dB/1m.....2 dB/10m";
    QTest::newRow("S 0") << 100.0 << 0.0 << 10.0 << QStringList{} << "Hall.....1 dB/1m.....2 dB/10m";
    QTest::newRow("d 0") << 100.0 << 90.0 << 0.0 << QStringList{} << "Hall.....1 dB/1m.....2 dB/0m";
    QTest::newRow("P NaN") << Nan << 90.0 << 10.0 << QStringList{}
                           << "Hall.....1 dB/1m.....2 dB/10m";
    // A distance of 1e-320 is positive, but the click still refuses it. The history of this row is
    // left empty, so it is not compared.
    QTest::newRow("level out of range") << 100.0 << 90.0 << 1e-320 << QStringList{} << "";
}

void TestPageCalc::splClick()
{
    QFETCH(double, p);
    QFETCH(double, s);
    QFETCH(double, d);
    QFETCH(QStringList, shown);
    QFETCH(QString, history);
    const kv::SplClick click = kv::splClick("Hall", p, s, d, {"1 dB", "2 dB"}, ",");
    // An empty expected list marks a refusal. Whether a result exists is checked first, and the
    // texts are compared only if it does.
    QCOMPARE(click.shown.has_value(), !shown.isEmpty());
    if (click.shown)
        QCOMPARE((QStringList{qs(click.shown->atOneMetre), qs(click.shown->atDistance)}), shown);
    // The history is compared only when the row gives one. This skips the out-of-range row.
    if (!history.isEmpty())
        QCOMPARE(qs(click.historyLine), history);
}

// Refusals cover a zero power, a zero or NaN input voltage, and a denormal input that puts the
// gain out of range. In each refusal the history line keeps the "7 dB" passed in as the earlier
// text.
void TestPageCalc::gainClick_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("uin");
    QTest::addColumn<QString>("shown"); // empty: refused
    QTest::addColumn<QString>("history");

    QTest::newRow("shown") << 1000.0 << 0.775 << "41,24 dB"
                           << "Amp1 erosítése: 41,24 dB";
    QTest::newRow("P 0") << 0.0 << 0.775 << ""
                         << "Amp1 erosítése: 7 dB";
    QTest::newRow("Uin 0") << 1000.0 << 0.0 << ""
                           << "Amp1 erosítése: 7 dB";
    QTest::newRow("Uin NaN") << 1000.0 << Nan << ""
                             << "Amp1 erosítése: 7 dB";
    QTest::newRow("gain out of range") << 1000.0 << 1e-320 << ""
                                       << "Amp1 erosítése: 7 dB";
}

void TestPageCalc::gainClick()
{
    QFETCH(double, p);
    QFETCH(double, uin);
    QFETCH(QString, shown);
    QFETCH(QString, history);
    const kv::GainClick click = kv::gainClick("Amp1", p, uin, "7 dB", ",");
    QCOMPARE(click.shown.has_value(), !shown.isEmpty());
    if (click.shown)
        QCOMPARE(qs(*click.shown), shown);
    // The history is compared on every row, refused or not.
    QCOMPARE(qs(click.historyLine), history);
}

// The first four texts are the same in every accepted row: P itself, P/2, Umax in volts and Umax
// in dBu. Only the threshold text changes. It carries " (Threshold)" only for limiter rows 1 and 4
// with a nonzero offset. Row 0, row −1 and a zero offset print the bare value.
void TestPageCalc::limiterClick_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("o");
    QTest::addColumn<int>("limiterRow");
    QTest::addColumn<QStringList>("shown"); // CPP, RMS, Umax V, Umax dBu, threshold; empty: refused

    const QStringList chain{"400 W", "200 W", "40 V", "34,255 dBu"};
    QTest::newRow("LEM DX 24 offset")
        << 400.0 << 8.0 << 31.2 << -1.8 << 1 << chain + QStringList{"1,26 dB (Threshold)"};
    QTest::newRow("LEM DX 26 Plus offset")
        << 400.0 << 8.0 << 31.2 << 0.5 << 4 << chain + QStringList{"3,56 dB (Threshold)"};
    QTest::newRow("model, offset 0")
        << 400.0 << 8.0 << 31.2 << 0.0 << 1 << chain + QStringList{"3,06 dB"};
    QTest::newRow("free choice, offset typed")
        << 400.0 << 8.0 << 31.2 << -1.8 << 0 << chain + QStringList{"1,26 dB"};
    QTest::newRow("no limiter row")
        << 400.0 << 8.0 << 31.2 << -1.8 << -1 << chain + QStringList{"1,26 dB"};
    QTest::newRow("P 0") << 0.0 << 8.0 << 31.2 << 0.0 << 0 << QStringList{};
    // Halving 5e-324, the smallest positive double, rounds to 0. The RMS power would be 0, so the
    // click is refused even though P > 0.
    QTest::newRow("P whose half is 0") << 5e-324 << 8.0 << 31.2 << 0.0 << 0 << QStringList{};
    QTest::newRow("R 0") << 400.0 << 0.0 << 31.2 << 0.0 << 0 << QStringList{};
    QTest::newRow("G negative") << 400.0 << 8.0 << -3.0 << 0.0 << 0 << QStringList{};
    QTest::newRow("G NaN") << 400.0 << 8.0 << Nan << 0.0 << 0 << QStringList{};
    // This is the same input as the tiny-input test: the voltage stores as 0, the dBu level is not
    // finite, and the click is refused.
    QTest::newRow("no level in dBu") << 1e-60 << 1e-60 << 1.0 << 0.0 << 0 << QStringList{};
}

void TestPageCalc::limiterClick()
{
    QFETCH(double, p);
    QFETCH(double, r);
    QFETCH(double, g);
    QFETCH(double, o);
    QFETCH(int, limiterRow);
    QFETCH(QStringList, shown);
    const std::optional<kv::LimiterShown> click = kv::limiterClick(p, r, g, o, limiterRow, ",");
    // A refusal here is an empty optional, with no texts at all.
    QCOMPARE(click.has_value(), !shown.isEmpty());
    if (click)
        QCOMPARE((QStringList{qs(click->cpp), qs(click->rms), qs(click->umaxV), qs(click->umaxDbu),
                              qs(click->threshold)}),
                 shown);
}

// Only the first `count` resistors of a row are checked. Unused ones may be 0, but a used one that
// is 0 or negative causes a refusal. 1e-50 is stored as 0 in single precision, which also refuses.
// 3e38 + 3e38 goes past the largest float, so the sum overflows and is refused. Row 6 uses no
// resistors at all.
void TestPageCalc::networkClick_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<double>>("r");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown"); // empty: refused

    QTest::newRow("series of two") << 0 << QList<double>{4, 4, 9, 9} << 2 << "8 ohm";
    QTest::newRow("parallel of four") << 5 << QList<double>{8, 8, 8, 8} << 4 << "2 ohm";
    QTest::newRow("unused resistors may be 0") << 1 << QList<double>{2, 3, 5, 0} << 3 << "10 ohm";
    QTest::newRow("one used resistor 0") << 4 << QList<double>{10, 0, 10, 10} << 3 << "";
    QTest::newRow("last used resistor negative") << 2 << QList<double>{1, 1, 1, -1} << 4 << "";
    QTest::newRow("stored as 0 in single precision")
        << 0 << QList<double>{1e-50, 4, 0, 0} << 2 << "";
    QTest::newRow("beyond single precision") << 0 << QList<double>{3e38, 3e38, 0, 0} << 2 << "";
    QTest::newRow("row outside the list") << 6 << QList<double>{4, 4, 4, 4} << 0 << "";
}

void TestPageCalc::networkClick()
{
    QFETCH(int, row);
    QFETCH(QList<double>, r);
    QFETCH(int, count);
    QFETCH(QString, shown);
    const kv::NetworkClick click = kv::networkClick(row, {r[0], r[1], r[2], r[3]}, ",");
    // The count the click reports must match the row's resistor count. It also bounds the loop
    // below, so at most four stored values are read.
    QCOMPARE(click.count, count);
    // The network's resistances are stored whether or not it is refused.
    for (int i = 0; i < count; ++i)
        QCOMPARE(click.stored[static_cast<std::size_t>(i)], static_cast<float>(r[i]));
    QCOMPARE(click.equivalent.has_value(), !shown.isEmpty());
    // The shown text is compared only when an equivalent resistance exists.
    if (click.equivalent)
        QCOMPARE(qs(click.shown), shown);
}

// Re is passed in rather than computed. In a series network the total is I·Re and each part is
// I·Rᵢ. For example, 2 A × 8 Ω gives 16 V, and 23 A × 2 Ω gives 46 V. In a parallel network the
// total is U/Re and each part is U/Rᵢ: 20 V / 4 Ω gives 5 A, and 20 V / 8 Ω gives 2.5 A.
void TestPageCalc::distributionClick_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("currentGiven");
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<float>>("r");
    QTest::addColumn<float>("re");
    QTest::addColumn<QStringList>("shown"); // total caption and text, then per part; empty: refused

    QTest::newRow("series, current given")
        << 0 << true << 2.0 << QList<float>{4, 4, 0, 0} << 8.f
        << QStringList{"U =", "16 V", "U1:", "8 V", "U2:", "8 V"};
    QTest::newRow("parallel, voltage given")
        << 3 << false << 20.0 << QList<float>{8, 8, 0, 0} << 4.f
        << QStringList{"I =", "5 A", "I1:", "2,5 A", "I2:", "2,5 A"};
    QTest::newRow("series of three, voltage given")
        << 1 << false << 230.0 << QList<float>{2, 3, 5, 0} << 10.f
        << QStringList{"I =", "23 A", "U1:", "46 V", "U2:", "69 V", "U3:", "115 V"};
    QTest::newRow("parallel of four, current given")
        << 5 << true << 10.0 << QList<float>{8, 8, 8, 8} << 2.f
        << QStringList{
               "U =", "20 V", "I1:", "2,5 A", "I2:", "2,5 A", "I3:", "2,5 A", "I4:", "2,5 A"};
    QTest::newRow("written in full")
        << 2 << true << 2000.0 << QList<float>{1e6f, 1e6f, 1e6f, 1e6f} << 4e6f
        << QStringList{"U =", "8000000000 V", "U1:", "2000000000 V", "U2:", "2000000000 V",
                       "U3:", "2000000000 V", "U4:", "2000000000 V"};
    QTest::newRow("row outside the list: totals only")
        << 6 << true << 2.0 << QList<float>{4, 4, 0, 0} << 8.f << QStringList{"U =", "16 V"};
    QTest::newRow("given 0") << 0 << true << 0.0 << QList<float>{4, 4, 0, 0} << 8.f
                             << QStringList{};
    QTest::newRow("given negative")
        << 3 << false << -5.0 << QList<float>{8, 8, 0, 0} << 4.f << QStringList{};
    QTest::newRow("given NaN") << 3 << false << Nan << QList<float>{8, 8, 0, 0} << 4.f
                               << QStringList{};
    // 1e-30 × 2e-20 = 2e-50, which stores as 0 in single precision, so the click is refused.
    QTest::newRow("total rounds to 0")
        << 0 << true << 1e-30 << QList<float>{1e-20f, 1e-20f, 0, 0} << 2e-20f << QStringList{};
    // 10000 / 1e-40 = 1e44 goes past the largest float. The part becomes infinite and the click is
    // refused.
    QTest::newRow("part beyond single precision")
        << 3 << false << 10000.0 << QList<float>{1e-40f, 1, 0, 0} << 1e-40f << QStringList{};
}

void TestPageCalc::distributionClick()
{
    QFETCH(int, row);
    QFETCH(bool, currentGiven);
    QFETCH(double, value);
    QFETCH(QList<float>, r);
    QFETCH(float, re);
    QFETCH(QStringList, shown);
    const kv::Given given = currentGiven ? kv::Given::Current : kv::Given::Voltage;
    const kv::DistributionClick click =
        kv::distributionClick(row, given, value, {r[0], r[1], r[2], r[3]}, re, ",");
    // The given value is stored as read, refused or not.
    if (std::isnan(value))
        QVERIFY(std::isnan(click.storedGiven));
    else
        QCOMPARE(click.storedGiven, static_cast<float>(value));
    QCOMPARE(click.shown.has_value(), !shown.isEmpty());
    if (!click.shown)
        return;
    // The total caption and value come first, then a caption and text for each part, for `count`
    // parts. This is the same order as the expected list.
    QStringList texts{qs(click.shown->totalCaption), qs(click.shown->total)};
    for (int i = 0; i < click.shown->count; ++i)
        texts << qs(click.shown->partCaptions[static_cast<std::size_t>(i)])
              << qs(click.shown->partTexts[static_cast<std::size_t>(i)]);
    QCOMPARE(texts, shown);
}

// The tests run without a `QApplication`, so no case may create widgets.
QTEST_APPLESS_MAIN(TestPageCalc)
#include "tst_pagecalc.moc"
