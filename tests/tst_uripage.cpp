// The URI page: network choice, equivalent resistance, the two ways into the
// distribution, the distribution itself, refusals and the clear.
#include "widgets/circuitpicture.h"
#include "widgets/presetlist.h"
#include "widgets/radiogroup.h"
#include "widgets/skincontrols.h"
#include "widgets/textfit.h"
#include "windowfixture.h"

#include <QPainter>
#include <QRadioButton>

using testing::WindowFixture;

namespace
{

// The i-th resistance that enterNetwork types goes into the field at index i. Callers pass at most
// four resistances.
const char* const ResistanceFields[] = {"bsscER1", "bsscER2", "bsscER3", "bsscER4"};

// Picks the network and types the used resistances.
void enterNetwork(const WindowFixture& f, int row, const QStringList& resistances)
{
    // Makes page 3 current before picking and typing.
    f.window.bsSkinPageControl1->setCurrentIndex(3);
    // The pick is skipped when the network row is already current.
    if (f.window.bssCBkapcsT->currentIndex() != row)
        KV_STEP(f.pick("bssCBkapcsT", row));
    // Only the given fields are typed into; the other fields keep the values they held.
    for (int i = 0; i < resistances.size(); ++i)
        f.type(ResistanceFields[i], resistances[i]);
}

void clickInto(kv::NumericEdit* field)
{
    // Clicks 10 px from the left edge, halfway down the field, inside its text area.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(10, field->height() / 2));
}

// The whole page as the clear leaves it.
void verifyAfterClear(const WindowFixture& f)
{
    const TLimiter& w = f.window;
    QCOMPARE(w.bssCBkapcsT->currentIndex(), 0);
    QVERIFY(w.bssCBkapcsT->isEnabled());
    QCOMPARE(w.bsspR->caption(), QStringLiteral("Soros kapcsolás"));
    QCOMPARE(w.IE->pictureIndex(), 0);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(w.bsscERn[i]->value(), 0.0);
        QVERIFY(w.bsscERn[i]->isEnabled());
        // Row 0 uses two resistances, so only the first two fields and labels stay visible.
        QCOMPARE(w.bsscERn[i]->isHidden(), i >= 2);
        QCOMPARE(w.LRn[i]->isHidden(), i >= 2);
    }
    QVERIFY(w.bsssbEllenallas->isEnabled());
    QCOMPARE(f.text("bssEEeredo"), QString());
    QVERIFY(w.RGE->isHidden() && w.RGE->isEnabled());
    // -1 means that no item is chosen.
    QCOMPARE(w.RGE->itemIndex(), -1);
    QVERIFY(!w.RGE->item(0)->isChecked() && !w.RGE->item(1)->isChecked());
    for (kv::NumericEdit* field : {w.bsscEI, w.bsscEU}) {
        QVERIFY(field->isHidden());
        // After a clear both fields are disabled, while at start they are enabled; that is why the
        // two second-stage tests below differ.
        QVERIFY(!field->isEnabled());
        QCOMPARE(field->value(), 0.0);
    }
    QVERIFY(w.bsssbUI->isHidden() && w.bsssbUI->isEnabled());
    QVERIFY(w.bssEUI->isHidden());
    QCOMPARE(w.bssEUI->text(), QString());
    QVERIFY(w.bssLUI->isHidden());
    for (int i = 0; i < 4; ++i)
        QVERIFY(w.bssLUIn[i]->isHidden() && w.bssEUIn[i]->isHidden());
}

} // namespace

// Each slot builds its own fixture. enterNetwork or setCurrentIndex(3) brings the page into view
// where a slot needs it.
class TestUriPage : public QObject
{
    Q_OBJECT

private slots:
    void startState();
    void networkChoice_data();
    void networkChoice();
    void circuitPicturesDiffer();
    void equivalentResistance_data();
    void equivalentResistance();
    void hiddenFieldKeepsItsValue();
    void refusals_data();
    void refusals();
    void distribution_data();
    void distribution();
    void distributionRefusals_data();
    void distributionRefusals();
    void intoTheSecondStageBeforeTheFirstClear();
    void intoTheSecondStageAfterAClear();
    void clearFromEveryState_data();
    void clearFromEveryState();
    void resistanceAtItsMaximumIsShownWhole();
    void everyNetworkIsNamedWholeInTheClosedList();
};

void TestUriPage::startState()
{
    WindowFixture f;
    const TLimiter& w = f.window;
    QCOMPARE(w.bsspR->caption(), QStringLiteral("Soros kapcsolás"));
    QCOMPARE(w.IE->pictureIndex(), 0);
    // The box is 213 × 121, which matches the 213 columns checked in circuitPicturesDiffer.
    QCOMPARE(w.IE->size(), QSize(213, 121));
    QCOMPARE(w.LRn[0]->text(), QStringLiteral("R1:"));
    QVERIFY(!w.bsscERn[1]->isHidden());
    QVERIFY(w.bsscERn[2]->isHidden());
    QCOMPARE(f.text("bssEEeredo"), QString());
    QCOMPARE(w.RGE->item(0)->text(), QStringLiteral("I  ="));
    QCOMPARE(w.RGE->item(1)->text(), QStringLiteral("U ="));
    // The second stage is hidden, its fields not yet locked.
    for (QWidget* control : {static_cast<QWidget*>(w.RGE), static_cast<QWidget*>(w.bsscEI),
                             static_cast<QWidget*>(w.bsscEU), static_cast<QWidget*>(w.bsssbUI),
                             static_cast<QWidget*>(w.bssLUI), static_cast<QWidget*>(w.bssEUI)})
        QVERIFY(control->isHidden());
    // At start both fields are enabled, unlike after a clear.
    QVERIFY(w.bsscEI->isEnabled() && w.bsscEU->isEnabled());
}

void TestUriPage::networkChoice_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("fields");
    // Rows 0 to 2 are series networks of 2 to 4 resistances and rows 3 to 5 parallel ones, so the
    // number of fields is 2 + row % 3.
    QTest::newRow("series of 2") << 0 << "Soros kapcsolás" << 2;
    QTest::newRow("series of 3") << 1 << "Soros kapcsolás" << 3;
    QTest::newRow("series of 4") << 2 << "Soros kapcsolás" << 4;
    QTest::newRow("parallel of 2") << 3 << "Párhuzamos kapcsolás" << 2;
    QTest::newRow("parallel of 3") << 4 << "Párhuzamos kapcsolás" << 3;
    QTest::newRow("parallel of 4") << 5 << "Párhuzamos kapcsolás" << 4;
}

void TestUriPage::networkChoice()
{
    QFETCH(int, row);
    QFETCH(QString, caption);
    QFETCH(int, fields);
    WindowFixture f;
    f.pick("bssCBkapcsT", 5 - row); // from another row, so the row's own handling shows
    KV_STEP(f.pick("bssCBkapcsT", row));
    QCOMPARE(f.window.bsspR->caption(), caption);
    // Each network row has the picture index equal to its row.
    QCOMPARE(f.window.IE->pictureIndex(), row);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(f.window.bsscERn[i]->isHidden(), i >= fields);
        QCOMPARE(f.window.LRn[i]->isHidden(), i >= fields);
    }
}

void TestUriPage::circuitPicturesDiffer()
{
    QList<QImage> pictures;
    for (int k = 0; k < kv::CircuitPictureCount; ++k) {
        QImage image(kv::CircuitPictureSize, QImage::Format_RGB32);
        // The image is filled with black, so any pixel left undrawn stays black and fails the
        // colour checks.
        image.fill(Qt::black);
        QPainter painter(&image);
        kv::drawCircuitPicture(painter, k);
        painter.end();
        // The whole 220 x 111 box is drawn (the yellow background reaches the corners).
        QCOMPARE(QColor(image.pixel(0, 0)).red(), 0xf5);
        // (219, 110) is the bottom-right pixel of the 220 × 111 box.
        QCOMPARE(QColor(image.pixel(219, 110)).green(), 0xdc);
        // The box shows the left 213 columns: everything drawn lies there,
        // the columns beyond are plain background.
        for (int x = 213; x < 220; ++x) {
            for (int y = 0; y < image.height(); ++y)
                QCOMPARE(image.pixel(x, y), image.pixel(219, 0));
        }
        int frameColumn = -1; // the green area's frame closes inside the box
        // Scans the middle row, y = 55, leftward from column 212 to column 151 for the first pixel
        // that is not background.
        for (int x = 212; x > 150 && frameColumn < 0; --x) {
            if (image.pixel(x, 55) != image.pixel(219, 0))
                frameColumn = x;
        }
        // The frame must close at column 205 or further right.
        QVERIFY2(frameColumn >= 205, qPrintable(QString::number(frameColumn)));
        // QImage equality compares pixels, so each picture must differ from every earlier one.
        QVERIFY(!pictures.contains(image));
        pictures << image;
    }
}

void TestUriPage::equivalentResistance_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("resistances");
    QTest::addColumn<QString>("expected");

    // Both locale rows type the same comma text and expect the same result after f.local.
    QTest::newRow("4.7 + 3.3 [comma]") << "comma" << 0 << QStringList{"4,7", "3,3"} << "8 ohm";
    QTest::newRow("4.7 + 3.3 [point]") << "point" << 0 << QStringList{"4,7", "3,3"} << "8 ohm";
    QTest::newRow("series of 3") << "comma" << 1 << QStringList{"2", "3", "5"} << "10 ohm";
    // 4 × 1000000 = 4000000, written in full without an exponent.
    QTest::newRow("four megohms in series")
        << "comma" << 2 << QStringList{"1000000", "1000000", "1000000", "1000000"} << "4000000 ohm";
    // Two 8 ohm resistances in parallel give 8 / 2 = 4 ohm.
    QTest::newRow("8 parallel 8") << "comma" << 3 << QStringList{"8", "8"} << "4 ohm";
    // 10 / 3 = 3.333… is shown with two decimals, 3,33.
    QTest::newRow("three of 10 [comma]")
        << "comma" << 4 << QStringList{"10", "10", "10"} << "3,33 ohm";
    QTest::newRow("three of 10 [point]")
        << "point" << 4 << QStringList{"10", "10", "10"} << "3,33 ohm";
    // Four 8 ohm resistances in parallel give 8 / 4 = 2 ohm.
    QTest::newRow("four of 8") << "comma" << 5 << QStringList{"8", "8", "8", "8"} << "2 ohm";
}

void TestUriPage::equivalentResistance()
{
    QFETCH(QString, locale);
    QFETCH(int, row);
    QFETCH(QStringList, resistances);
    QFETCH(QString, expected);

    WindowFixture f(testing::localeNamed(locale));
    KV_STEP(enterNetwork(f, row, resistances));
    QCOMPARE(f.clickCountingRefusals("bsssbEllenallas"), 0);
    QCOMPARE(f.text("bssEEeredo"), f.local(expected));

    // Locked: the list, the used fields, the button; the second stage shown.
    QVERIFY(!f.enabled("bssCBkapcsT") && !f.enabled("bsssbEllenallas"));
    for (int i = 0; i < resistances.size(); ++i)
        QVERIFY(!f.window.bsscERn[i]->isEnabled());
    QVERIFY(f.shown("RGE") && f.shown("bsscEI") && f.shown("bsscEU"));
    QVERIFY(f.enabled("bsscEI") && f.enabled("bsscEU")); // before the first clear
    // The distribution button stays hidden until a current or a voltage is chosen.
    QVERIFY(!f.shown("bsssbUI"));
    QVERIFY(f.enabled("bsssbURIClear"));
}

void TestUriPage::hiddenFieldKeepsItsValue()
{
    WindowFixture f;
    KV_STEP(enterNetwork(f, 2, {"1", "2", "3", "4"}));
    KV_STEP(f.pick("bssCBkapcsT", 0));
    // After the switch to a two-field row and back, the hidden third and fourth fields still hold
    // 3 and 4.
    KV_STEP(f.pick("bssCBkapcsT", 2));
    QCOMPARE(f.field("bsscER3")->value(), 3.0);
    QCOMPARE(f.field("bsscER4")->value(), 4.0);

    // A 0 in a field the network does not use is never tested.
    KV_STEP(f.pick("bssCBkapcsT", 0));
    // R1 becomes 4 and R2 still holds 2, so the series result is 6 ohm.
    f.type("bsscER1", QStringLiteral("4"));
    // The value is set directly on the third field, which is hidden in row 0.
    f.window.bsscERn[2]->setValue(0);
    QCOMPARE(f.clickCountingRefusals("bsssbEllenallas"), 0);
    QCOMPARE(f.text("bssEEeredo"), QStringLiteral("6 ohm"));
    QCOMPARE(f.window.R3, 0.0f); // not read
}

void TestUriPage::refusals_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("resistances");
    // The empty list leaves every field at its start value of 0.
    QTest::newRow("at start") << 0 << QStringList{};
    QTest::newRow("row 5 with R4 = 0") << 5 << QStringList{"8", "8", "8", "0"};
    // Smaller than any single-precision number: stored as 0.
    const QString tiny = QStringLiteral("0,") + QString(47, QLatin1Char('0')) + QStringLiteral("1");
    // The digit 1 is in the 48th decimal place, 1e-48, which is below the smallest positive float
    // of about 1.4e-45.
    QTest::newRow("rounds to 0 in single precision") << 3 << QStringList{"8", tiny};
}

void TestUriPage::refusals()
{
    QFETCH(int, row);
    QFETCH(QStringList, resistances);
    WindowFixture f;
    KV_STEP(enterNetwork(f, row, resistances));
    QCOMPARE(f.clickCountingRefusals("bsssbEllenallas"), 1);
    QCOMPARE(f.text("bssEEeredo"), QString());
    // A refusal leaves the list, the button and the first field enabled.
    QVERIFY(f.enabled("bssCBkapcsT") && f.enabled("bsssbEllenallas") && f.enabled("bsscER1"));
    QVERIFY(!f.shown("RGE"));
    if (row == 5) // the members hold what was read, the failing value included
        QCOMPARE((QList<float>{f.window.R1, f.window.R2, f.window.R3, f.window.R4}),
                 (QList<float>{8, 8, 8, 0}));
}

void TestUriPage::distribution_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("resistances");
    QTest::addColumn<int>("given"); // 0: current, 1: voltage
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("totalCaption");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("partCaptions");
    QTest::addColumn<QStringList>("parts");

    // Series 4 + 4 = 8 ohm; 2 A gives 16 V in total and 8 V across each. Given a current, the
    // total caption is "U ="; a series network lists voltages.
    QTest::newRow("series 4 + 4, 2 A")
        << "comma" << 0 << QStringList{"4", "4"} << 0 << "2"
        << "U ="
        << "16 V" << QStringList{"U1:", "U2:"} << QStringList{"8 V", "8 V"};
    for (const char* locale : {"comma", "point"}) {
        // Parallel 8 | 8 = 4 ohm; 20 V gives 5 A in total and 2.5 A through each branch. A
        // parallel network lists currents.
        QTest::addRow("parallel 8 | 8, 20 V [%s]", locale)
            << locale << 3 << QStringList{"8", "8"} << 1 << "20"
            << "I ="
            << "5 A" << QStringList{"I1:", "I2:"} << QStringList{"2,5 A", "2,5 A"};
    }
    // 2 + 3 + 5 = 10 ohm; 230 V gives 23 A, so the parts are 2·23 = 46, 3·23 = 69 and 5·23 = 115
    // V.
    QTest::newRow("series 2 + 3 + 5, 230 V")
        << "comma" << 1 << QStringList{"2", "3", "5"} << 1 << "230"
        << "I ="
        << "23 A" << QStringList{"U1:", "U2:", "U3:"} << QStringList{"46 V", "69 V", "115 V"};
    // Four 8 ohm resistances in parallel give 2 ohm; 10 A gives 20 V, and 20 / 8 = 2.5 A through
    // each.
    QTest::newRow("four parallel 8 ohm, 10 A")
        << "comma" << 5 << QStringList{"8", "8", "8", "8"} << 0 << "10"
        << "U ="
        << "20 V" << QStringList{"I1:", "I2:", "I3:", "I4:"}
        << QStringList{"2,5 A", "2,5 A", "2,5 A", "2,5 A"};
    // 4 Mohm at 2000 A gives 8e9 V, or 2e9 V across each resistance, written in full.
    QTest::newRow("four megohms, 2000 A")
        << "comma" << 2 << QStringList{"1000000", "1000000", "1000000", "1000000"} << 0 << "2000"
        << "U ="
        << "8000000000 V" << QStringList{"U1:", "U2:", "U3:", "U4:"}
        << QStringList{"2000000000 V", "2000000000 V", "2000000000 V", "2000000000 V"};
}

void TestUriPage::distribution()
{
    QFETCH(QString, locale);
    QFETCH(int, row);
    QFETCH(QStringList, resistances);
    QFETCH(int, given);
    QFETCH(QString, value);
    QFETCH(QString, totalCaption);
    QFETCH(QString, total);
    QFETCH(QStringList, partCaptions);
    QFETCH(QStringList, parts);

    WindowFixture f(testing::localeNamed(locale));
    KV_STEP(enterNetwork(f, row, resistances));
    KV_STEP(f.click("bsssbEllenallas"));
    // Clicks at a fixed point inside the chosen item.
    QTest::mouseClick(f.window.RGE->item(given), Qt::LeftButton, {}, QPoint(6, 11));
    QCOMPARE(f.window.RGE->itemIndex(), given);
    QVERIFY(f.shown("bsssbUI"));
    // The choice puts the focus into the field with its text selected: what
    // the user types replaces it.
    const char* field = given == 0 ? "bsscEI" : "bsscEU";
    // QTRY waits, because the focus arrives only after the click's events have been processed.
    QTRY_COMPARE(QApplication::focusWidget(), f.field(field));
    // The text is selected, so the typed value replaces it; the next check confirms that nothing
    // else is left.
    QTest::keyClicks(QApplication::focusWidget(), value);
    QCOMPARE(f.text(field), value);
    QCOMPARE(f.clickCountingRefusals("bsssbUI"), 0);
    QVERIFY(f.showsWhole("bssEEeredo"));
    QVERIFY(f.showsWhole("bssEUI"));

    QCOMPARE(f.text("bssLUI"), totalCaption);
    QCOMPARE(f.text("bssEUI"), f.local(total));
    const int n = int(parts.size());
    for (int i = 0; i < 4; ++i) {
        // Only the first n caption and value rows are shown.
        QCOMPARE(f.window.bssLUIn[i]->isHidden(), i >= n);
        QCOMPARE(f.window.bssEUIn[i]->isHidden(), i >= n);
        if (i < n) {
            QCOMPARE(f.window.bssLUIn[i]->text(), partCaptions[i]);
            QCOMPARE(f.window.bssEUIn[i]->text(), f.local(parts[i]));
            QVERIFY(f.showsWhole(qPrintable(f.window.bssEUIn[i]->objectName())));
        }
    }
    // After a success the button and the given field are locked.
    QVERIFY(!f.enabled("bsssbUI"));
    QVERIFY(!f.enabled(given == 0 ? "bsscEI" : "bsscEU"));
}

void TestUriPage::distributionRefusals_data()
{
    QTest::addColumn<QStringList>("resistances");
    QTest::addColumn<QString>("voltage");
    QTest::newRow("zero voltage") << QStringList{"8", "8"} << "0";
    // 1e-40 ohm in full: the current through it leaves the single-precision range.
    const QString tiny = QStringLiteral("0,") + QString(39, QLatin1Char('0')) + QStringLiteral("1");
    // 1e-40 ohm is still a float, so the resistance step succeeds. Two in parallel give 5e-41 ohm,
    // and 230 V / 5e-41 ≈ 4.6e42 A, which is above the largest float of about 3.4e38.
    QTest::newRow("current past the number range") << QStringList{tiny, tiny} << "230";
}

void TestUriPage::distributionRefusals()
{
    QFETCH(QStringList, resistances);
    QFETCH(QString, voltage);
    WindowFixture f;
    KV_STEP(enterNetwork(f, 3, resistances));
    QCOMPARE(f.clickCountingRefusals("bsssbEllenallas"), 0);
    // Item 1 chooses the voltage.
    QTest::mouseClick(f.window.RGE->item(1), Qt::LeftButton, {}, QPoint(6, 11));
    f.type("bsscEU", voltage);
    QCOMPARE(f.clickCountingRefusals("bsssbUI"), 1);
    // The refusal leaves the total, its caption and the first part hidden.
    QVERIFY(!f.shown("bssEUI") && !f.shown("bssLUI") && !f.shown("bssEUI1"));
    QVERIFY(f.enabled("bsssbUI") && f.enabled("bsscEU"));
    // The choice group stays disabled once an item has been chosen, refusal or not.
    QVERIFY(!f.enabled("RGE"));
    // No part field writes INF text.
    for (QLineEdit* field : f.window.bssEUIn)
        QVERIFY(!field->text().contains(QLatin1String("INF")));
}

void TestUriPage::intoTheSecondStageBeforeTheFirstClear()
{
    WindowFixture f;
    // The window must be active for the focus checks that follow the click.
    QVERIFY(f.active);
    KV_STEP(enterNetwork(f, 0, {"4", "4"}));
    KV_STEP(f.click("bsssbEllenallas"));
    // Clicking straight into the voltage field chooses "U =".
    clickInto(f.window.bsscEU);
    QTRY_VERIFY(f.window.bsscEU->hasFocus());
    // Clicking the voltage field chooses item 1.
    QCOMPARE(f.window.RGE->itemIndex(), 1);
    QVERIFY(f.window.bsscEI->isHidden());
    QVERIFY(!f.window.RGE->isEnabled());
    QVERIFY(f.shown("bsssbUI"));
    f.type("bsscEU", QStringLiteral("16"));
    KV_STEP(f.click("bsssbUI"));
    // 4 + 4 = 8 ohm, and 16 V / 8 ohm = 2 A.
    QCOMPARE(f.text("bssEUI"), QStringLiteral("2 A"));
}

void TestUriPage::intoTheSecondStageAfterAClear()
{
    WindowFixture f;
    QVERIFY(f.active);
    // Clearing first makes the second stage open locked after the resistance step.
    KV_STEP(f.click("bsssbURIClear"));
    KV_STEP(enterNetwork(f, 3, {"8", "8"}));
    KV_STEP(f.click("bsssbEllenallas"));
    QVERIFY(f.shown("bsscEI") && f.shown("bsscEU"));
    QVERIFY(!f.enabled("bsscEI") && !f.enabled("bsscEU")); // locked until an item is chosen

    // Item 0 chooses the current.
    QTest::mouseClick(f.window.RGE->item(0), Qt::LeftButton, {}, QPoint(6, 11));
    QCOMPARE(f.window.RGE->itemIndex(), 0);
    QVERIFY(f.enabled("bsscEI"));
    QVERIFY(f.window.bsscEU->isHidden());
    QTRY_VERIFY(f.window.bsscEI->hasFocus()); // the focus move ends after one level
    QVERIFY(!f.window.RGE->isEnabled());
    f.type("bsscEI", QStringLiteral("3"));
    KV_STEP(f.click("bsssbUI"));
    // 8 | 8 = 4 ohm, so 3 A gives 12 V, and 12 V / 8 ohm = 1.5 A through the second branch.
    QCOMPARE(f.text("bssEUI"), QStringLiteral("12 V"));
    QCOMPARE(f.text("bssEUI2"), QStringLiteral("1,5 A"));
}

void TestUriPage::clearFromEveryState_data()
{
    QTest::addColumn<QString>("state");
    // Seven states, each reached in one fixture by chaining the steps below in order.
    for (const char* state : {"start", "network chosen", "refused", "resistance computed",
                              "current given", "distributed", "after a clear"})
        QTest::newRow(state) << QString::fromLatin1(state);
}

void TestUriPage::clearFromEveryState()
{
    QFETCH(QString, state);
    WindowFixture f;
    // The "after a clear" state clears first, then continues like "network chosen".
    if (state == "after a clear")
        KV_STEP(f.click("bsssbURIClear"));
    if (state != "start")
        KV_STEP(enterNetwork(f, 5, {"1", "2", "3", state == "refused" ? "0" : "4"}));
    if (state == "refused")
        QCOMPARE(f.clickCountingRefusals("bsssbEllenallas"), 1);
    if (state == "resistance computed" || state == "current given" || state == "distributed")
        KV_STEP(f.click("bsssbEllenallas"));
    if (state == "current given" || state == "distributed")
        QTest::mouseClick(f.window.RGE->item(0), Qt::LeftButton, {}, QPoint(6, 11));
    if (state == "distributed") {
        f.type("bsscEI", QStringLiteral("1"));
        QCOMPARE(f.clickCountingRefusals("bsssbUI"), 0);
        // Row 5 has four resistances, so the fourth part field is shown.
        QVERIFY(f.shown("bssEUI4"));
    }
    // Copied before the clear so that they can be compared with the values after it.
    const float members[] = {f.window.R1, f.window.Re, f.window.I};
    KV_STEP(f.click("bsssbURIClear"));
    KV_STEP(verifyAfterClear(f));
    // The members keep their values.
    QCOMPARE(f.window.R1, members[0]);
    QCOMPARE(f.window.Re, members[1]);
    QCOMPARE(f.window.I, members[2]);
}

// R1's field is narrow: at its maximum its number is drawn smaller, from its
// start, once the focus has moved on (it showed 000000,00, read as zero).
void TestUriPage::resistanceAtItsMaximumIsShownWhole()
{
    WindowFixture f;
    f.window.bsSkinPageControl1->setCurrentIndex(3);
    QVERIFY(f.active);
    // The focus starts in the first field, so moving it to the second field below triggers the
    // display on focus-out.
    f.field("bsscER1")->setFocus();
    // 2000000 is above the range, so the field holds its maximum of 1000000.
    f.type("bsscER1", QStringLiteral("2000000")); // above the range: the maximum
    f.field("bsscER2")->setFocus();
    kv::NumericEdit* r1 = f.field("bsscER1");
    QCOMPARE(r1->text(), f.local("1000000,00"));
    // Cursor position 0 means that the text is shown from its start.
    QCOMPARE(r1->cursorPosition(), 0);
    // The text's advance in the field's current font fits the room given by lineEditTextRoom.
    QVERIFY(QFontMetrics(r1->font()).horizontalAdvance(r1->text()) <= kv::lineEditTextRoom(r1));
}

// The closed network list draws the chosen row smaller where it does not
// fit ("Párhuzamos -> 2 ellenállásso" was cut).
void TestUriPage::everyNetworkIsNamedWholeInTheClosedList()
{
    WindowFixture f;
    f.window.bsSkinPageControl1->setCurrentIndex(3);
    auto* list = f.find<kv::PresetList>("bssCBkapcsT");
    // Checks every row of the list, the long parallel names included.
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentIndex(row);
        // shownFont is the font the closed list draws the current row in.
        const QFont shown = list->shownFont();
        QVERIFY2(QFontMetrics(shown).horizontalAdvance(list->currentText()) <= list->textRoom(),
                 qPrintable(list->currentText()));
        // The row is shrunk to fit, but never below MinimumTextPixels.
        QVERIFY(QFontInfo(shown).pixelSize() >= kv::MinimumTextPixels);
    }
}

QTEST_MAIN(TestUriPage)
#include "tst_uripage.moc"
