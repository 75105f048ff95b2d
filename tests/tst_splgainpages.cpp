// The SPL page and the amplifier gain page, driven by typing and clicking.
#include "rows.h"
#include "widgets/historylist.h"
#include "widgets/skin.h"
#include "widgets/skincontrols.h"
#include "windowfixture.h"

#include <QScrollBar>

using testing::WindowFixture;

// Each slot builds its own WindowFixture, so no input, lock or history line carries over from one
// test to the next.
class TestSplGainPages : public QObject
{
    Q_OBJECT

private slots:
    void splExamples_data();
    void splExamples();
    void splRefusalAtStart();
    void splClearButtons();
    void splTinyDistanceIsRefused();
    void nameFieldsTakeEightCharacters();
    void splTabOrder();
    void gainExamples_data();
    void gainExamples();
    void gainClearButtons();
    void gainTinyVoltageIsRefused();
    void newestHistoryLineIsInView_data();
    void newestHistoryLineIsInView();
    void everyHistoryLineCanBeReadWhole();
};

void TestSplGainPages::splExamples_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("atOneMetre");
    QTest::addColumn<QString>("atDistance");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("refused");

    // One example: the name, the inputs p, s and d, the expected result texts h and pl, the
    // expected history line and whether a refusal is expected. The expected texts use a decimal
    // comma and go through f.local before they are compared.
    struct Row {
        const char *name, *p, *s, *d, *h, *pl, *line;
        bool refused;
    };
    // The expected figures fit s + 10·log10(p) at 1 m, less 20·log10(d) at the distance d. For
    // example, 98 + 23.98 = 121.98, then 121.98 − 7.96 = 114.02 at 2.5 m.
    const Row rows[] = {
        {"100 W", "100", "90", "10", "110 dB", "90 dB", "Hall.....110 dB/1m.....90 dB/10m", false},
        {"250 W at 2.5 m", "250", "98", "2,5", "121,98 dB", "114,02 dB",
         "Hall.....121,98 dB/1m.....114,02 dB/2,5m", false},
        {"zero power refused", "0", "90", "10", "", "", "Hall...../1m...../10m", true},
    };
    for (const Row& r : rows) {
        // The lambda must push the values in the order of the addColumn calls above, because
        // QFETCH reads them by column type.
        testing::addLocaleRows(r.name, [&](QTestData& row, const char* locale, char) {
            row << QString::fromLatin1(locale) << r.p << r.s << r.d << r.h << r.pl << r.line
                << r.refused;
        });
    }
}

void TestSplGainPages::splExamples()
{
    QFETCH(QString, locale);
    QFETCH(QString, p);
    QFETCH(QString, s);
    QFETCH(QString, d);
    QFETCH(QString, atOneMetre);
    QFETCH(QString, atDistance);
    QFETCH(QString, line);
    QFETCH(bool, refused);

    WindowFixture f(testing::localeNamed(locale));
    f.typeText("bssEnev", QStringLiteral("Hall"));
    f.type("bsscEmaxP", p);
    f.type("bsscEE", s);
    f.type("bsscET", d);
    // The value is the number of refusal messages the click brought up: one for the zero-power row
    // and none for the others.
    QCOMPARE(f.clickCountingRefusals("bsssbSPLCal"), refused ? 1 : 0);

    QCOMPARE(f.text("bssEH"), f.local(atOneMetre));
    QCOMPARE(f.text("bssEPl"), f.local(atDistance));
    // Even a refused calculation appends one line; its result parts are empty.
    QCOMPARE(f.lines("bsslbSPL"), QStringList{f.local(line)});
    // After any calculation, accepted or refused, the history holds a line, so the clear-history
    // button shows the full bin.
    QCOMPARE(f.window.bsSkinSpeedButton1->imageIndex(), int(kv::ButtonImage::TrashFull));
    // A success locks the name, the inputs and the calculate button; a refusal leaves them enabled
    // so the inputs can be corrected.
    for (const char* name : {"bssEnev", "bsscEmaxP", "bsscEE", "bsscET", "bsssbSPLCal"})
        QCOMPARE(f.enabled(name), refused);
}

void TestSplGainPages::splRefusalAtStart()
{
    WindowFixture f;
    QCOMPARE(f.clickCountingRefusals("bsssbSPLCal"), 1);
    // With an empty name and every input at 0, the line still has its separators and units.
    QCOMPARE(f.lines("bsslbSPL"), QStringList{"...../1m...../0m"});
    QCOMPARE(f.window.bsSkinSpeedButton1->imageIndex(), int(kv::ButtonImage::TrashFull));
    QVERIFY(f.enabled("bsscEmaxP") && f.enabled("bsssbSPLCal"));
    // A second refusal appends a second line.
    QCOMPARE(f.clickCountingRefusals("bsssbSPLCal"), 1);
    QCOMPARE(f.lines("bsslbSPL").size(), 2);
}

void TestSplGainPages::splClearButtons()
{
    WindowFixture f;
    f.typeText("bssEnev", QStringLiteral("Hall"));
    f.type("bsscEmaxP", QStringLiteral("100"));
    f.type("bsscEE", QStringLiteral("90"));
    f.type("bsscET", QStringLiteral("10"));
    // The inputs are accepted, so they are now locked.
    QCOMPARE(f.clickCountingRefusals("bsssbSPLCal"), 0);

    // Clearing the history changes no lock.
    KV_STEP(f.click("bsSkinSpeedButton1"));
    QVERIFY(f.lines("bsslbSPL").isEmpty());
    QCOMPARE(f.window.bsSkinSpeedButton1->imageIndex(), int(kv::ButtonImage::TrashEmpty));
    QVERIFY(!f.enabled("bsscEmaxP"));
    QCOMPARE(f.text("bssEH"), QStringLiteral("110 dB"));

    // A new line, then clearing the inputs keeps it and the full-bin image.
    KV_STEP(f.click("bsSkinSpeedButton3"));
    QCOMPARE(f.clickCountingRefusals("bsssbSPLCal"), 1);
    KV_STEP(f.click("bsSkinSpeedButton3"));
    // The refused line is the only one, because the history was emptied before it.
    QCOMPARE(f.lines("bsslbSPL").size(), 1);
    QCOMPARE(f.window.bsSkinSpeedButton1->imageIndex(), int(kv::ButtonImage::TrashFull));
    QCOMPARE(f.text("bssEnev"), QString());
    for (const char* name : {"bsscEmaxP", "bsscEE", "bsscET"}) {
        QCOMPARE(f.field(name)->value(), 0.0);
        QCOMPARE(f.field(name)->text(), QStringLiteral("0,00"));
        QVERIFY(f.enabled(name));
    }
    QVERIFY(f.enabled("bssEnev") && f.enabled("bsssbSPLCal"));
    QCOMPARE(f.text("bssEH"), QString());
    QCOMPARE(f.text("bssEPl"), QString());
}

void TestSplGainPages::splTinyDistanceIsRefused()
{
    // 1e-320 m typed in full: the level at that distance is past any number.
    WindowFixture f;
    f.type("bsscEmaxP", QStringLiteral("100"));
    f.type("bsscEE", QStringLiteral("90"));
    // "0," followed by 319 zeros and then 1 puts the digit in the 320th decimal place, which is
    // 1e-320.
    f.type("bsscET", QStringLiteral("0,") + QString(319, QLatin1Char('0')) + QStringLiteral("1"));
    // The field holds a positive value, so the refusal comes from the result and not from a check
    // for zero.
    QVERIFY(f.field("bsscET")->value() > 0);
    QCOMPARE(f.clickCountingRefusals("bsssbSPLCal"), 1);
    QCOMPARE(f.text("bssEH"), QString());
    QVERIFY(f.enabled("bsssbSPLCal"));
    // The refused line holds no INF text: the out-of-range level is not written into it.
    QVERIFY(!f.lines("bsslbSPL").first().contains(QLatin1String("INF")));
}

void TestSplGainPages::nameFieldsTakeEightCharacters()
{
    WindowFixture f;
    // Ten characters are typed and only the first eight are kept.
    f.typeText("bssEnev", QStringLiteral("ABCDEFGHIJ"));
    QCOMPARE(f.text("bssEnev"), QStringLiteral("ABCDEFGH"));
    f.typeText("bssEEnev", QStringLiteral("Erosito123"));
    QCOMPARE(f.text("bssEEnev"), QStringLiteral("Erosito1"));

    // Results are written whole, whatever their length.
    f.type("bsscEmaxP", QStringLiteral("500"));
    f.type("bsscEE", QStringLiteral("97"));
    f.type("bsscET", QStringLiteral("4"));
    KV_STEP(f.click("bsssbSPLCal"));
    // 97 + 10·log10(500) = 97 + 26.99 = 123.99. "123,99 dB" is nine characters, one more than the
    // name fields take.
    QCOMPARE(f.text("bssEH"), QStringLiteral("123,99 dB"));
}

void TestSplGainPages::splTabOrder()
{
    WindowFixture f;
    f.window.activateWindow();
    // The window must be active so that the Tab key presses move the keyboard focus.
    QVERIFY(testing::waitActive(&f.window));
    f.field("bsscEmaxP")->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    // Six Tab presses after the first field give seven names in visited.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // The three inputs come first, then the name, the history list and the two result fields.
    QCOMPARE(visited, (QStringList{"bsscEmaxP", "bsscEE", "bsscET", "bssEnev", "bsslbSPL", "bssEH",
                                   "bssEPl"}));
}

void TestSplGainPages::gainExamples_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("uin"); // empty: keep the start value 0.775
    QTest::addColumn<QString>("gain");
    QTest::addColumn<bool>("refused");

    struct Row {
        const char *name, *p, *uin, *gain;
        bool refused;
    };
    // The same power with a larger input voltage gives less gain: 25.22 dB at 1.55 V against 41.24
    // dB at the start voltage.
    const Row rows[] = {
        {"1000 W at the start voltage", "1000", "", "41,24 dB", false},
        {"100 W, 1.55 V", "100", "1,55", "25,22 dB", false},
        {"zero power refused", "0", "", "", true},
    };
    for (const Row& r : rows) {
        testing::addLocaleRows(r.name, [&](QTestData& row, const char* locale, char) {
            row << QString::fromLatin1(locale) << r.p << r.uin << r.gain << r.refused;
        });
    }
}

void TestSplGainPages::gainExamples()
{
    QFETCH(QString, locale);
    QFETCH(QString, p);
    QFETCH(QString, uin);
    QFETCH(QString, gain);
    QFETCH(bool, refused);

    WindowFixture f(testing::localeNamed(locale));
    f.typeText("bssEEnev", QStringLiteral("Amp1"));
    f.type("bsscEEP", p);
    // Leaving uin empty skips the typing, so the field keeps its start value.
    if (!uin.isEmpty())
        f.type("bsscEEU", uin);
    QCOMPARE(f.clickCountingRefusals("bsssbCalcEr"), refused ? 1 : 0);
    QCOMPARE(f.text("bssEEE"), f.local(gain));
    // The line is the name, the text and the gain. For the refused row the gain is empty, so the
    // line ends after the colon and a space.
    QCOMPARE(f.lines("bsslbErosites"), QStringList{f.local("Amp1 erosítése: " + gain)});
    for (const char* name : {"bssEEnev", "bsscEEP", "bsscEEU", "bsssbCalcEr"})
        QCOMPARE(f.enabled(name), refused);
    // This page's clear-history image never changes.
    QCOMPARE(f.window.bsSkinSpeedButton2->imageIndex(), int(kv::ButtonImage::TrashEmpty));
}

void TestSplGainPages::gainClearButtons()
{
    WindowFixture f;
    QCOMPARE(f.clickCountingRefusals("bsssbCalcEr"), 1); // P is 0 at start
    // With the empty name the line begins with a space.
    QCOMPARE(f.lines("bsslbErosites"), QStringList{" erosítése: "});

    f.type("bsscEEP", QStringLiteral("1000"));
    f.type("bsscEEU", QStringLiteral("1"));
    KV_STEP(f.click("bsssbCalcEr"));
    // The fifth speed button clears this page's inputs and unlocks them.
    KV_STEP(f.click("bsSkinSpeedButton5"));
    QCOMPARE(f.field("bsscEEU")->value(), 0.775); // not 0
    // The voltage field shows three decimals here, while the power field shows two.
    QCOMPARE(f.field("bsscEEU")->text(), QStringLiteral("0,775"));
    QCOMPARE(f.field("bsscEEP")->text(), QStringLiteral("0,00"));
    QCOMPARE(f.text("bssEEE"), QString());
    QVERIFY(f.enabled("bsscEEP") && f.enabled("bsscEEU") && f.enabled("bssEEnev") &&
            f.enabled("bsssbCalcEr"));
    // Clearing the inputs keeps both history lines: the refusal and the 1000 W result.
    QCOMPARE(f.lines("bsslbErosites").size(), 2);

    // The second speed button empties this page's history.
    KV_STEP(f.click("bsSkinSpeedButton2"));
    QVERIFY(f.lines("bsslbErosites").isEmpty());
    QCOMPARE(f.window.bsSkinSpeedButton2->imageIndex(), int(kv::ButtonImage::TrashEmpty));
}

void TestSplGainPages::gainTinyVoltageIsRefused()
{
    // 1e-320 V typed in full: the gain is past any number.
    WindowFixture f;
    f.type("bsscEEP", QStringLiteral("1000"));
    // 320th decimal place: 1e-320 V.
    f.type("bsscEEU", QStringLiteral("0,") + QString(319, QLatin1Char('0')) + QStringLiteral("1"));
    QVERIFY(f.field("bsscEEU")->value() > 0);
    QCOMPARE(f.clickCountingRefusals("bsssbCalcEr"), 1);
    QCOMPARE(f.text("bssEEE"), QString());
    QVERIFY(f.enabled("bsssbCalcEr") && f.enabled("bsscEEU"));
    // Only the refusal line is left, with an empty name and an empty gain.
    QCOMPARE(f.lines("bsslbErosites"), QStringList{" erosítése: "});
}

// Once a history list is full, each click still shows its newest line.
void TestSplGainPages::newestHistoryLineIsInView_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("calculate");
    QTest::addColumn<QString>("list");
    QTest::newRow("SPL") << 0 << "bsssbSPLCal"
                         << "bsslbSPL";
    QTest::newRow("gain") << 1 << "bsssbCalcEr"
                          << "bsslbErosites";
}

void TestSplGainPages::newestHistoryLineIsInView()
{
    QFETCH(int, page);
    QFETCH(QString, calculate);
    QFETCH(QString, list);
    WindowFixture f;
    // The page holding the list is made current, so the list is laid out in view.
    f.window.bsSkinPageControl1->setCurrentIndex(page);
    auto* history = f.find<kv::HistoryList>(qPrintable(list));
    // A history longer than the list lays out in steps: the newest line
    // is in view all the same.
    for (int i = 0; i < 250; ++i)
        history->appendLine(QStringLiteral("Hall.....110 dB/1m.....90 dB/10m"));
    // Twelve clicks are made after the 250 lines appended above.
    for (int i = 0; i < 12; ++i) {
        // Every input at its start value: refused, yet a line each time.
        QCOMPARE(f.clickCountingRefusals(qPrintable(calculate)), 1);
        // Lets the list run its layout and scrolling before the item's rectangle is read.
        QApplication::processEvents();
        const QRect newest = history->visualItemRect(history->item(history->count() - 1));
        // The message gives the number of the click that failed.
        QVERIFY2(history->viewport()->rect().contains(newest), qPrintable(QString::number(i)));
    }
    // 250 appended lines plus 12 refused clicks, each of which added one line, give 262.
    QCOMPARE(history->count(), 262);
}

// A line longer than the list is as wide as its text, so the list scrolls to
// its end, whichever line came first.
void TestSplGainPages::everyHistoryLineCanBeReadWhole()
{
    WindowFixture f;
    kv::HistoryList* history = f.window.bsslbSPL;
    // Twice as wide as the list, whatever the platform's font.
    QString longLine = QStringLiteral("ABCDEFGH");
    // Grows the line by the suffix until its advance passes twice the viewport width. For example,
    // a 200 px viewport needs more than 400 px.
    while (history->fontMetrics().horizontalAdvance(longLine) <= 2 * history->viewport()->width())
        longLine += QStringLiteral(".....-123456,78 dB/1m");
    history->appendLine(QStringLiteral("Hall.....110 dB/1m.....90 dB/10m"));
    // The long line sits in the middle of the list, at item(1).
    history->appendLine(longLine);
    history->appendLine(QStringLiteral("Hall.....1 dB/1m.....2 dB/10m"));
    QApplication::processEvents();
    const int textWidth = history->fontMetrics().horizontalAdvance(longLine);
    QVERIFY(textWidth > history->viewport()->width());
    // The item is at least as wide as its text, so the long line is not cut to the list's width.
    QVERIFY(history->visualItemRect(history->item(1)).width() >= textWidth);
    // The scroll range reaches the end of the line, so scrolling right shows all of it.
    QVERIFY(history->horizontalScrollBar()->maximum() >= textWidth - history->viewport()->width());
}

QTEST_MAIN(TestSplGainPages)
#include "tst_splgainpages.moc"
