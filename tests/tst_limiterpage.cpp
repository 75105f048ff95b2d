// The limiter page: presets, the bridge box, the threshold calculation, its
// locking and its clear, driven by picks, clicks and typing.
#include "core/presets.h"
#include "widgets/presetlist.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QItemSelectionModel>
#include <QListView>
#include <QVersionNumber>
#include <QCheckBox>

using testing::WindowFixture;

namespace
{

// Picks a loudspeaker, an amplifier and a limiter row, in that order.
void pickChain(const WindowFixture& f, int speaker, int amplifier, int limiter)
{
    KV_STEP(f.pick("bssCBHT", speaker));
    KV_STEP(f.pick("bssCBE", amplifier));
    KV_STEP(f.pick("bssCBL", limiter));
}

// Clicks the bridge box with the left mouse button, so the toggle goes through the widget's own
// click handling. Each call flips the tick, which is why amplifierAndBridge calls it twice to tick
// and then untick.
void tickBridge(const WindowFixture& f)
{
    QTest::mouseClick(f.window.bssCRBhid, Qt::LeftButton, {}, QPoint(8, 11));
}

// The page as it starts and as every clear leaves it.
void verifyStartState(const WindowFixture& f)
{
    const TLimiter& w = f.window;
    for (QComboBox* list : {w.bssCBHT, w.bssCBE, w.bssCBL})
        QCOMPARE(list->currentIndex(), 0);
    for (kv::NumericEdit* field : {w.bsscEP, w.bsscER, w.bsscEG, w.bssceOffset})
        QCOMPARE(field->value(), 0.0);
    QVERIFY(w.bssCRBhid->isHidden());
    QVERIFY(!w.bssCRBhid->isChecked());
    QCOMPARE(w.bridgeFlag, 0);
    QCOMPARE(f.text("bsslCPP"), QStringLiteral("W"));
    QCOMPARE(f.text("bsslRMS"), QStringLiteral("W"));
    QCOMPARE(f.text("bsslUmaxV"), QStringLiteral("V"));
    QCOMPARE(f.text("bsslUmaxdBu"), QStringLiteral("dBu"));
    QCOMPARE(f.text("bssELH"), QString());
    // These names are some of the controls a calculation locks, so a clear from the locked state
    // must enable them again. bsscER, bssCBE and bssCRBhid are not checked here.
    for (const char* name : {"bsspH", "bsspE", "bssceOffset", "bssCBL", "bsssbLimiter",
                             "bsssbClearLim", "bssCBHT", "bsscEP", "bsscEG"})
        QVERIFY2(f.find(name)->isEnabled(), name);
}

} // namespace

// Each slot builds its own WindowFixture, so no page state carries over from one test to the next.
// Slots that have a _data twin run once for each row the twin adds.
class TestLimiterPage : public QObject
{
    Q_OBJECT

private slots:
    void listTextsAreThePresetNames();
    void loudspeakerPresets_data();
    void loudspeakerPresets();
    void repickingTheShownRowAppliesNothing();
    void amplifierAndBridge_data();
    void amplifierAndBridge();
    void bridgedThenChangeAmplifier();
    void limiterOffset();
    void threshold_data();
    void threshold();
    void refusals_data();
    void refusals();
    void lockedAfterCalculation();
    void clearWhileBridged();
    void clearFromEveryState_data();
    void clearFromEveryState();
    void tabOrder();
    void resultsAreTabStopsOnceLocked();
    void closedListOffersItsRowToScreenReaders();
};

void TestLimiterPage::listTextsAreThePresetNames()
{
    WindowFixture f;
    const auto speakers = kv::loudspeakerPresets();
    // Each list row is compared with the preset at the same index in kv::loudspeakerPresets(). The
    // list order must therefore follow the preset order, and the list may hold no more rows than
    // there are presets.
    for (int row = 0; row < f.window.bssCBHT->count(); ++row)
        QCOMPARE(f.window.bssCBHT->itemText(row).toStdString(), std::string(speakers[row].name));
    // The expected text for row 23 ends in a space, so this also checks that names reach the list
    // unchanged, trailing space included.
    QCOMPARE(f.window.bssCBHT->itemText(23), QStringLiteral("Zavav Hexa Low "));
    QCOMPARE(f.window.bssCBE->itemText(1), QStringLiteral("PC1004MKII"));
    QCOMPARE(f.window.bssCBL->itemText(4), QStringLiteral("LEM DX 26 Plus"));

    // The drop-down part carries its caption line and shows 8 rows at a time.
    QCOMPARE(f.window.bssCBHT->maxVisibleItems(), 8);
    f.window.bssCBHT->showPopup();
    // The caption is looked up in the parent of the popup's view, the container the drop-down is
    // shown in, rather than in the combo box itself.
    auto* caption = f.window.bssCBHT->view()->parentWidget()->findChild<QLabel*>("dropDownCaption");
    QVERIFY(caption);
    QCOMPARE(caption->text(), QStringLiteral("A hangfal típusa"));
    // QTRY_VERIFY polls until the caption is visible or a timeout expires, so a popup that becomes
    // visible after showPopup returns still passes.
    QTRY_VERIFY(caption->isVisible());
    f.window.bssCBHT->hidePopup();
}

void TestLimiterPage::loudspeakerPresets_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("power");
    QTest::addColumn<double>("impedance");
    // Each row gives the list row to pick, and the power and impedance that this pick must write.
    QTest::newRow("Zavav Lite 8") << 1 << 400.0 << 8.0;
    QTest::newRow("Zavav PR Stroke-600") << 10 << 600.0 << 4.0;
    QTest::newRow("Zavav TOP Live-XL") << 14 << 1200.0 << 4.0;
    QTest::newRow("Zavav CINEMA SUB") << 27 << 600.0 << 8.0;
}

void TestLimiterPage::loudspeakerPresets()
{
    QFETCH(int, row);
    QFETCH(double, power);
    QFETCH(double, impedance);
    WindowFixture f;
    KV_STEP(f.pick("bssCBHT", row));
    QCOMPARE(f.field("bsscEP")->value(), power);
    QCOMPARE(f.field("bsscER")->value(), impedance);
    // The power field shows two decimals with a comma: 400.0 must read "400,00".
    // QString::number(400.0) gives "400", and the literal supplies the rest.
    QCOMPARE(f.field("bsscEP")->text(), QString::number(power) + QStringLiteral(",00"));

    // The free choice discards typed values.
    f.type("bsscER", QStringLiteral("16"));
    // Row 0 is the free choice. Picking it clears both fields to 0, even after 16 was typed over
    // the preset impedance.
    KV_STEP(f.pick("bssCBHT", 0));
    QCOMPARE(f.field("bsscEP")->value(), 0.0);
    QCOMPARE(f.field("bsscER")->value(), 0.0);
}

void TestLimiterPage::repickingTheShownRowAppliesNothing()
{
    WindowFixture f;
    KV_STEP(f.pick("bssCBHT", 1));
    f.type("bsscEP", QStringLiteral("500"));
    // Setting the index that is already current emits no index-change signal in Qt, so no preset
    // is applied and the typed 500 stays. Only picking another row and then row 1 again writes the
    // preset's 400 back.
    f.window.bssCBHT->setCurrentIndex(1); // the row already shown
    QCOMPARE(f.field("bsscEP")->value(), 500.0);
    KV_STEP(f.pick("bssCBHT", 2));
    KV_STEP(f.pick("bssCBHT", 1));
    QCOMPARE(f.field("bsscEP")->value(), 400.0);
}

void TestLimiterPage::amplifierAndBridge_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("chosen");
    QTest::addColumn<double>("bridged");
    QTest::addColumn<double>("unbridged");
    // The bridged gain is 6 dB above the unticked one in every row. After an untick the gain is
    // the value in this table, which is not always the value the pick wrote: 32.0 against 31.2 for
    // PC1004MKII, and 31.4 against 31.2 for PC1504.
    QTest::newRow("PC1004MKII") << 1 << 31.2 << 38.0 << 32.0;
    QTest::newRow("PC1504") << 2 << 31.2 << 37.4 << 31.4;
    QTest::newRow("PC2008") << 3 << 38.0 << 44.0 << 38.0;
}

void TestLimiterPage::amplifierAndBridge()
{
    QFETCH(int, row);
    QFETCH(double, chosen);
    QFETCH(double, bridged);
    QFETCH(double, unbridged);

    WindowFixture f;
    KV_STEP(f.pick("bssCBE", row));
    QCOMPARE(f.field("bsscEG")->value(), chosen);
    QVERIFY(!f.window.bssCRBhid->isHidden());

    tickBridge(f);
    QVERIFY(f.window.bssCRBhid->isChecked());
    QCOMPARE(f.window.bridgeFlag, 1);
    QCOMPARE(f.field("bsscEG")->value(), bridged);

    tickBridge(f);
    QVERIFY(!f.window.bssCRBhid->isChecked());
    QCOMPARE(f.window.bridgeFlag, 0);
    QCOMPARE(f.field("bsscEG")->value(), unbridged);

    // The keyboard flips it as well.
    f.window.bssCRBhid->setFocus();
    // With the box focused, Space toggles it just as a mouse click does, setting bridgeFlag to 1
    // and the bridged gain.
    QTest::keyClick(f.window.bssCRBhid, Qt::Key_Space);
    QCOMPARE(f.window.bridgeFlag, 1);
    QCOMPARE(f.field("bsscEG")->value(), bridged);

    // The free choice hides the box and keeps the gain.
    KV_STEP(f.pick("bssCBE", 0));
    QVERIFY(f.window.bssCRBhid->isHidden());
    QCOMPARE(f.field("bsscEG")->value(), bridged);
}

void TestLimiterPage::bridgedThenChangeAmplifier()
{
    WindowFixture f;
    KV_STEP(f.pick("bssCBE", 1));
    tickBridge(f);
    QCOMPARE(f.field("bsscEG")->value(), 38.0);
    // Changing the amplifier while bridged keeps the tick and bridgeFlag. The field still reads
    // 38.0, and after the untick 38.0 is PC2008's own unticked gain. Ticking again gives its
    // bridged 44.0.
    KV_STEP(f.pick("bssCBE", 3));
    QCOMPARE(f.field("bsscEG")->value(), 38.0);
    QVERIFY(f.window.bssCRBhid->isChecked());
    QCOMPARE(f.window.bridgeFlag, 1);
    tickBridge(f); // unticks: normal PC2008 gain
    QVERIFY(!f.window.bssCRBhid->isChecked());
    QCOMPARE(f.field("bsscEG")->value(), 38.0);
    tickBridge(f);
    QCOMPARE(f.field("bsscEG")->value(), 44.0);

    // Hidden and shown again, a ticked box comes back ticked.
    KV_STEP(f.pick("bssCBE", 0));
    KV_STEP(f.pick("bssCBE", 2));
    QVERIFY(f.window.bssCRBhid->isChecked());
    // The box comes back ticked, yet the field shows PC1504's picked gain of 31.2, not its bridged
    // 37.4. A pick writes the preset gain without applying the tick.
    QCOMPARE(f.field("bsscEG")->value(), 31.2);
}

void TestLimiterPage::limiterOffset()
{
    WindowFixture f;
    // For each of the four limiter rows, 5 is typed first, so the written -1.8 is seen replacing a
    // typed value. Going back to row 0 between rows makes every pick a real change of row.
    for (int row = 1; row <= 4; ++row) {
        f.type("bssceOffset", QStringLiteral("5"));
        KV_STEP(f.pick("bssCBL", row));
        QCOMPARE(f.field("bssceOffset")->value(), -1.8);
        QCOMPARE(f.field("bssceOffset")->text(), QStringLiteral("-1,80"));
        KV_STEP(f.pick("bssCBL", 0));
        QCOMPARE(f.field("bssceOffset")->value(), -1.8); // the free choice writes nothing
    }
}

void TestLimiterPage::threshold_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<int>>("rows");      // loudspeaker, amplifier, limiter
    QTest::addColumn<QStringList>("typed");    // power, impedance, gain, offset; empty: keep
    QTest::addColumn<QStringList>("expected"); // CPP, RMS, Umax V, Umax dBu, threshold

    // The first two rows run under both locales, so the same results are checked with a comma and
    // with a point as the decimal sign.
    for (const char* locale : {"comma", "point"}) {
        // The expected values fit these steps. RMS is half the power: 400 W gives 200 W. The
        // voltage is the square root of RMS times impedance: √(200·8) = 40 V. The dBu value is
        // 20·log10(V/0.775) = 34,255. The threshold is dBu minus gain plus offset: 34,255 − 31,2 −
        // 1,8 = 1,26.
        QTest::addRow("Zavav Lite 8, PC1004MKII, LEM DX 24 [%s]", locale)
            << locale << QList<int>{1, 1, 1} << QStringList{"", "", "", ""}
            << QStringList{"400 W", "200 W", "40 V", "34,255 dBu", "1,26 dB (Threshold)"};
        // With the offset typed to 0, the threshold is 34,255 − 31,2 = 3,055, shown as 3,06 and
        // without the "(Threshold)" suffix. The suffix is expected only in rows where a limiter
        // row is picked and the offset is not 0.
        QTest::addRow("offset typed to 0 [%s]", locale)
            << locale << QList<int>{1, 1, 1} << QStringList{"", "", "", "0"}
            << QStringList{"400 W", "200 W", "40 V", "34,255 dBu", "3,06 dB"};
    }
    QTest::newRow("offset typed, free limiter")
        << "comma" << QList<int>{1, 1, 0} << QStringList{"", "", "", "-1,8"}
        << QStringList{"400 W", "200 W", "40 V", "34,255 dBu", "1,26 dB"};
    // The -1,8 that the limiter pick writes is typed over with 0,5, giving 3,055 + 0,5 = 3,555,
    // shown as 3,56.
    QTest::newRow("positive offset, LEM DX 26")
        << "comma" << QList<int>{1, 1, 3} << QStringList{"", "", "", "0,5"}
        << QStringList{"400 W", "200 W", "40 V", "34,255 dBu", "3,56 dB (Threshold)"};
    // With free choices and typed values, 100 W into 8 Ω gives √(50·8) = 20 V and 28,235 dBu. A
    // gain of 44 then drives the threshold below zero: 28,235 − 44 = -15,765, shown as -15,77.
    QTest::newRow("negative threshold")
        << "comma" << QList<int>{0, 0, 0} << QStringList{"100", "8", "44", ""}
        << QStringList{"100 W", "50 W", "20 V", "28,235 dBu", "-15,77 dB"};
    // 1000000 W into 1000 Ω gives √(500000·1000) ≈ 22360,68 V and 89,204 dBu. With a gain of 1 the
    // threshold 88,204 is shown as "88,2", and the labels must still show these long texts whole.
    QTest::newRow("largest inputs")
        << "comma" << QList<int>{0, 0, 0} << QStringList{"1000000", "1000", "1", ""}
        << QStringList{"1000000 W", "500000 W", "22360,68 V", "89,204 dBu", "88,2 dB"};
    // 2,5 W into 8 Ω gives 1,25 W, √10 ≈ 3,16 V and 12,214 dBu. With a gain of 1 the threshold is
    // 11,21, so a fractional power is checked through the whole chain.
    QTest::newRow("fractional power")
        << "point" << QList<int>{0, 0, 0} << QStringList{"2,5", "8", "1", ""}
        << QStringList{"2,5 W", "1,25 W", "3,16 V", "12,214 dBu", "11,21 dB"};
}

void TestLimiterPage::threshold()
{
    QFETCH(QString, locale);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);

    WindowFixture f(testing::localeNamed(locale));
    KV_STEP(pickChain(f, rows[0], rows[1], rows[2]));
    const char* fields[] = {"bsscEP", "bsscER", "bsscEG", "bssceOffset"};
    for (int i = 0; i < 4; ++i) {
        // An empty entry keeps whatever the picks wrote, so rows can test presets alone or presets
        // with typed overrides.
        if (!typed[i].isEmpty())
            f.type(fields[i], typed[i]);
    }
    // No refusal is expected, since every row ends with non-zero impedance, gain and voltage.
    QCOMPARE(f.clickCountingRefusals("bsssbLimiter"), 0);
    const char* results[] = {"bsslCPP", "bsslRMS", "bsslUmaxV", "bsslUmaxdBu", "bssELH"};
    for (int i = 0; i < 5; ++i) {
        // Expected texts are written in comma form and passed through f.local before comparing, so
        // one table serves both locales.
        QCOMPARE(f.text(results[i]), f.local(expected[i]));
        QVERIFY2(f.showsWhole(results[i]), results[i]);
    }
    // The page is locked, but its results are drawn in the normal text
    // colour, not greyed out like the locked inputs.
    QVERIFY(!f.enabled("bsspH"));
    for (int i = 0; i < 4; ++i) {
        // Each of the first four result labels is grabbed as an image, and its darkest pixel must
        // have a lightness under 80 on the 0–255 scale, which greyed text would not reach. The
        // threshold field is left out because it stays enabled.
        const QImage image = f.find(results[i])->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                darkest = std::min(darkest, image.pixelColor(x, y).lightness());
        }
        QVERIFY2(darkest < 80, results[i]);
    }
}

void TestLimiterPage::refusals_data()
{
    // Each row leaves a needed input at 0: every field at the start, then only the impedance, then
    // only the gain.
    QTest::addColumn<QStringList>("typed"); // power, impedance, gain
    QTest::newRow("at start") << QStringList{"", "", ""};
    QTest::newRow("impedance 0") << QStringList{"400", "", "30"};
    QTest::newRow("gain 0") << QStringList{"400", "8", ""};
    // P x R so small that the voltage rounds to 0 in single precision.
    const QString tiny = QStringLiteral("0,") + QString(59, QLatin1Char('0')) + QStringLiteral("1");
    QTest::newRow("voltage rounds to 0") << QStringList{tiny, tiny, "30"};
}

void TestLimiterPage::refusals()
{
    QFETCH(QStringList, typed);
    WindowFixture f;
    const char* fields[] = {"bsscEP", "bsscER", "bsscEG"};
    for (int i = 0; i < 3; ++i) {
        if (!typed[i].isEmpty())
            f.type(fields[i], typed[i]);
    }
    // A refusal leaves the result labels and the threshold field as they were, and it locks
    // nothing.
    QCOMPARE(f.clickCountingRefusals("bsssbLimiter"), 1);
    QCOMPARE(f.text("bsslCPP"), QStringLiteral("W"));
    QCOMPARE(f.text("bsslUmaxdBu"), QStringLiteral("dBu"));
    QCOMPARE(f.text("bssELH"), QString());
    QVERIFY(f.enabled("bsssbLimiter") && f.enabled("bsspH") && f.enabled("bssCBL"));
}

void TestLimiterPage::lockedAfterCalculation()
{
    WindowFixture f;
    KV_STEP(pickChain(f, 1, 1, 1));
    KV_STEP(f.click("bsssbLimiter"));
    // After a calculation, all eleven listed controls are disabled, including the bridge box and
    // the calculate button itself.
    for (const char* name : {"bsspH", "bsspE", "bssceOffset", "bssCRBhid", "bssCBL", "bsssbLimiter",
                             "bssCBHT", "bsscEP", "bsscER", "bssCBE", "bsscEG"})
        QVERIFY2(!f.find(name)->isEnabled(), name);
    QVERIFY(f.enabled("bsssbClearLim"));
    QVERIFY(f.enabled("bssELH")); // the result field is never locked

    // Locked controls take no picks or keys.
    QTest::keyClick(f.window.bssCBHT, Qt::Key_Down);
    QCOMPARE(f.window.bssCBHT->currentIndex(), 1);
    QTest::keyClicks(f.field("bsscEG"), QStringLiteral("9"));
    QCOMPARE(f.field("bsscEG")->value(), 31.2);
}

void TestLimiterPage::clearWhileBridged()
{
    WindowFixture f;
    KV_STEP(f.pick("bssCBE", 1));
    tickBridge(f);
    QCOMPARE(f.field("bsscEG")->value(), 38.0);
    KV_STEP(f.click("bsssbClearLim"));
    KV_STEP(verifyStartState(f));
    // After the clear, picking PC1004MKII shows the box unticked with the plain 31.2, and one tick
    // gives 38.0 again, so no bridged state survives a clear.
    KV_STEP(f.pick("bssCBE", 1));
    QVERIFY(!f.window.bssCRBhid->isHidden());
    QVERIFY(!f.window.bssCRBhid->isChecked());
    QCOMPARE(f.field("bsscEG")->value(), 31.2);
    tickBridge(f);
    QCOMPARE(f.field("bsscEG")->value(), 38.0);
}

void TestLimiterPage::clearFromEveryState_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("start") << "start";
    QTest::newRow("presets chosen") << "presets";
    QTest::newRow("refused") << "refused";
    QTest::newRow("calculated and locked") << "locked";
    QTest::newRow("calculated while bridged") << "bridged";
}

void TestLimiterPage::clearFromEveryState()
{
    QFETCH(QString, state);
    WindowFixture f;
    // Every state except the start picks the same chain (loudspeaker 14, amplifier 2, limiter 4),
    // so the clear always starts from filled fields.
    if (state != "start")
        KV_STEP(pickChain(f, 14, 2, 4));
    if (state == "refused") {
        // Typing a gain of 0 makes the calculation refuse, which gives a state with presets but no
        // results and no lock.
        f.type("bsscEG", QStringLiteral("0"));
        QCOMPARE(f.clickCountingRefusals("bsssbLimiter"), 1);
    }
    // The tick comes before the calculation, so the locked state is reached with bridgeFlag set.
    if (state == "bridged")
        tickBridge(f);
    if (state == "locked" || state == "bridged")
        QCOMPARE(f.clickCountingRefusals("bsssbLimiter"), 0);
    KV_STEP(f.click("bsssbClearLim"));
    KV_STEP(verifyStartState(f));
}

void TestLimiterPage::tabOrder()
{
    WindowFixture f;
    f.window.bsSkinPageControl1->setCurrentIndex(2);
    // An amplifier is picked so that the bridge box is shown and takes its place in the order.
    f.pick("bssCBE", 1); // the bridge box is shown
    f.window.activateWindow();
    // The test waits for the window to become active before reading QApplication::focusWidget and
    // pressing Tab.
    QVERIFY(testing::waitActive(&f.window));
    f.window.bssCBHT->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    // Twelve Tabs from the loudspeaker list visit thirteen widgets. The result labels are tab
    // stops even before a calculation, placed between the threshold field and the offset field.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"bssCBHT", "bsscEP", "bsscER", "bssCBE", "bsscEG", "bssCRBhid",
                                   "bssCBL", "bssELH", "bsslCPP", "bsslRMS", "bsslUmaxV",
                                   "bsslUmaxdBu", "bssceOffset"}));
}

// After a calculation the inputs are locked, and the focus is on the
// threshold; Tab goes on through the four results, so a keyboard (and a
// screen reader's) user reaches each of them.
void TestLimiterPage::resultsAreTabStopsOnceLocked()
{
    WindowFixture f;
    f.window.bsSkinPageControl1->setCurrentIndex(2);
    f.window.activateWindow();
    QVERIFY(testing::waitActive(&f.window));
    KV_STEP(pickChain(f, 1, 1, 1));
    // F9 runs the calculation, as the disabled bsspH shows, and leaves the focus on the threshold
    // field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    QVERIFY(!f.enabled("bsspH"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("bssELH"));
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Each stop is recorded as its name plus its shown text, so the check covers both the
        // order and each result's value.
        visited << QApplication::focusWidget()->objectName() + QLatin1Char(' ') + f.text(
                       QApplication::focusWidget()->objectName().toLatin1().constData());
    }
    QCOMPARE(visited, (QStringList{f.local("bsslCPP 400 W"), f.local("bsslRMS 200 W"),
                                   f.local("bsslUmaxV 40 V"), f.local("bsslUmaxdBu 34,255 dBu")}));
}

void TestLimiterPage::closedListOffersItsRowToScreenReaders()
{
    WindowFixture f;
    // The fixture's window must be active for the focus and key checks below.
    QVERIFY(f.active);
    f.window.bsSkinPageControl1->setCurrentIndex(2);
    kv::PresetList* list = f.window.bssCBHT;
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    // Two Down presses from row 0 move the closed list to row 2 without opening it.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), 2);

    // The closed list's drop-down part has the shown row selected, and no
    // current row: a hidden list's current row would claim the focus.
    QItemSelectionModel* selection = list->dropDownList()->selectionModel();
    QCOMPARE(selection->selectedRows(list->modelColumn()).size(), 1);
    QCOMPARE(selection->selectedRows(list->modelColumn()).first().row(), 2);
    QVERIFY(!selection->currentIndex().isValid());

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    QVERIFY(face);
    // The accessible name is the caption shown in the drop-down part, and the value is the shown
    // row's text.
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("A hangfal típusa"));
    QCOMPARE(face->text(QAccessible::Value), list->currentText());
    // Qt 6.5 gave a closed list the selection interface: where this test was
    // built with it and runs with it, the row is read through it.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (QVersionNumber::fromString(QString::fromLatin1(qVersion())) >= QVersionNumber(6, 5)) {
        // Read through the selection interface: the row is the one item.
        QAccessibleSelectionInterface* chosen = face->selectionInterface();
        QVERIFY(chosen);
        QCOMPARE(chosen->selectedItemCount(), 1);
        QCOMPARE(chosen->selectedItems().first()->text(QAccessible::Name), list->currentText());
        // On this path the text interface reports no selection, so the row is exposed only once,
        // as the single selected item.
        QCOMPARE(face->textInterface()->selectionCount(), 0);
        return;
    }
#endif
    // Before Qt 6.5: the row is the closed list's selected text.
    QAccessibleTextInterface* text = face->textInterface();
    QVERIFY(text);
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    // This reads the start and end offsets of the first selection, and the text between them must
    // be the shown row.
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), list->currentText());
}

QTEST_MAIN(TestLimiterPage)
#include "tst_limiterpage.moc"
