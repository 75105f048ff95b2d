// The numeric entry field driven by real key events, under a comma and a
// point locale.
#include "fieldfixture.h"
#include "rows.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolButton>

namespace
{

using Fixture = testing::FieldFixture;

void addTypingRows(const char* name, const char* keys, const char* text, double value, int refused,
                   const std::function<void(QTestData&)>& extra = {})
{
    testing::addLocaleRows(name, [&](QTestData& row, const char* locale, char sep) {
        QByteArray k(keys), t(text);
        k.replace(',', sep);
        t.replace(',', sep);
        row << QString::fromLatin1(locale) << QString::fromLatin1(k) << QString::fromLatin1(t)
            << value << refused;
        if (extra)
            extra(row);
    });
}

} // namespace

class TestNumericEdit : public QObject
{
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void wrongSeparatorAndEnterBeep_data();
    void wrongSeparatorAndEnterBeep();
    void deletingAllKeepsValue();
    void changeEvents();
    void settingValues_data();
    void settingValues();
    void equalBoundsTakeAnything();
    void initialTextIsNotRead();
    void paste_data();
    void paste();
    void lockedFieldTakesNoKeys();
    void enteredOnFocus();
    void focusSelectsTheText_data();
    void focusSelectsTheText();
    void keypadDecimalKeyTypesTheSeparator_data();
    void keypadDecimalKeyTypesTheSeparator();
    void localeChangeIsFollowed();
    void propertiesByName();
    void narrowFieldShowsTheWholeNumber();
    void textThatIsNoNumberIsRewrittenOnLeaving_data();
    void textThatIsNoNumberIsRewrittenOnLeaving();
};

void TestNumericEdit::typing_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("refused");

    // Each row starts from Value 7 with its text selected, so the first key
    // replaces it.
    addTypingRows("number", "12,5", "12,5", 12.5, 0);
    addTypingRows("trailing separator", "12,", "12,", 12, 0);
    addTypingRows("minus alone keeps the value", "-", "-", 7, 0);
    addTypingRows("minus then digit is corrected", "-5", "0,00", 0, 0);
    addTypingRows("above the range on the fourth key", "5000", "1000,00", 1000, 0);
    addTypingRows("second separator beeps", "1,2,3", "1,23", 1.23, 1);
    addTypingRows("second minus beeps", "--", "-", 7, 1);
    addTypingRows("letters beep", "4a2b", "42", 42, 2);
    addTypingRows("minus after digits is ill-formed", "5-", "5-", 5, 0);
    addTypingRows("negative fraction", "-,5", "0,00", 0, 0);
}

void TestNumericEdit::typing()
{
    QFETCH(QString, locale);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, refused);

    Fixture f(testing::localeNamed(locale));
    f.field->setValue(7);
    f.field->selectAll();
    QSignalSpy beeps(f.field, &kv::NumericEdit::keyRefused);
    QTest::keyClicks(f.field, keys);
    QCOMPARE(f.field->text(), text);
    QCOMPARE(f.field->value(), value);
    QCOMPARE(beeps.count(), refused);
}

void TestNumericEdit::wrongSeparatorAndEnterBeep_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("wrongSeparator");
    QTest::newRow("comma locale") << "comma"
                                  << ".";
    QTest::newRow("point locale") << "point"
                                  << ",";
}

void TestNumericEdit::wrongSeparatorAndEnterBeep()
{
    QFETCH(QString, locale);
    QFETCH(QString, wrongSeparator);

    Fixture f(testing::localeNamed(locale));
    f.field->selectAll();
    QTest::keyClicks(f.field, QStringLiteral("12"));
    QSignalSpy beeps(f.field, &kv::NumericEdit::keyRefused);
    QTest::keyClicks(f.field, wrongSeparator);
    QTest::keyClick(f.field, Qt::Key_Return);
    QTest::keyClick(f.field, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(beeps.count(), 3);
    QCOMPARE(f.field->text(), QStringLiteral("12"));
    QCOMPARE(f.field->value(), 12.0);
}

void TestNumericEdit::deletingAllKeepsValue()
{
    Fixture f(testing::commaLocale());
    f.field->selectAll();
    QTest::keyClicks(f.field, QStringLiteral("12"));
    f.field->selectAll();
    QTest::keyClick(f.field, Qt::Key_Backspace);
    QCOMPARE(f.field->text(), QString());
    QCOMPARE(f.field->value(), 12.0);
}

void TestNumericEdit::changeEvents()
{
    Fixture f(testing::commaLocale());
    f.field->selectAll();
    QSignalSpy changes(f.field, &kv::NumericEdit::changed);
    QTest::keyClicks(f.field, QStringLiteral("5000"));
    // One per key; the correction to 1000,00 raises none of its own.
    QCOMPARE(changes.count(), 4);
    QCOMPARE(f.field->text(), QStringLiteral("1000,00"));

    changes.clear();
    f.field->setValue(3);
    QCOMPARE(changes.count(), 1);
    f.field->setValue(3); // same text: nothing is written
    QCOMPARE(changes.count(), 1);
}

void TestNumericEdit::settingValues_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("0.775, 3 decimals [comma]") << "comma" << 3 << 0.775 << 0.775 << "0,775";
    QTest::newRow("0.775, 3 decimals [point]") << "point" << 3 << 0.775 << 0.775 << "0.775";
    QTest::newRow("zero [comma]") << "comma" << 2 << 0.0 << 0.0 << "0,00";
    QTest::newRow("zero [point]") << "point" << 2 << 0.0 << 0.0 << "0.00";
    QTest::newRow("1000 [comma]") << "comma" << 2 << 1000.0 << 1000.0 << "1000,00";
    QTest::newRow("below range [comma]") << "comma" << 2 << -5.0 << 0.0 << "0,00";
    QTest::newRow("above range [point]") << "point" << 2 << 5000.0 << 1000.0 << "1000.00";
    // The value keeps every digit; only the text is rounded.
    QTest::newRow("rounded text [comma]") << "comma" << 2 << 2.345678 << 2.345678 << "2,35";
}

void TestNumericEdit::settingValues()
{
    QFETCH(QString, locale);
    QFETCH(int, decimals);
    QFETCH(double, x);
    QFETCH(double, value);
    QFETCH(QString, text);

    Fixture f(testing::localeNamed(locale));
    f.field->setDecimals(decimals);
    f.field->setValue(x);
    QCOMPARE(f.field->value(), value);
    QCOMPARE(f.field->text(), text);
}

void TestNumericEdit::equalBoundsTakeAnything()
{
    Fixture f(testing::commaLocale());
    f.field->setMaxValue(0);
    f.field->selectAll();
    QTest::keyClicks(f.field, QStringLiteral("-123,5"));
    QCOMPARE(f.field->value(), -123.5);
    QCOMPARE(f.field->text(), QStringLiteral("-123,5"));
    f.field->setValue(1e9);
    QCOMPARE(f.field->value(), 1e9);
}

void TestNumericEdit::initialTextIsNotRead()
{
    Fixture f(testing::commaLocale());
    f.field->setInitialText(QStringLiteral("0,00"));
    f.field->setValue(0); // same text: nothing written
    f.field->setInitialText(QStringLiteral("55"));
    QCOMPARE(f.field->text(), QStringLiteral("55"));
    QCOMPARE(f.field->value(), 0.0);
}

// A paste obeys the typed keys' rules: what keys could not type is refused
// whole, with a beep, and the field keeps its text (pasted letters used to
// stay shown while the field computed with the old value).
void TestNumericEdit::paste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("refused");

    // The field starts at 7 with its text selected.
    QTest::newRow("number") << "12,5" << 12.5 << false;
    QTest::newRow("letters") << "abc" << 7.0 << true;
    QTest::newRow("several separators") << "1,2,3" << 7.0 << true;
    QTest::newRow("point under a comma locale") << "1.5" << 7.0 << true;
    QTest::newRow("10000 digits") << QString(10000, QLatin1Char('9')) << 1000.0 << false;
    QTest::newRow("10000 letters") << QString(10000, QLatin1Char('x')) << 7.0 << true;
    QTest::newRow("negative") << "-3" << 0.0 << false;
    QTest::newRow("blank and digits") << " 42" << 7.0 << true;
    QTest::newRow("digit group blank") << "1 000" << 7.0 << true;
}

void TestNumericEdit::paste()
{
    QFETCH(QString, clipboard);
    QFETCH(double, value);
    QFETCH(bool, refused);

    Fixture f(testing::commaLocale());
    f.field->setValue(7);
    f.field->selectAll();
    QSignalSpy beeps(f.field, &kv::NumericEdit::keyRefused);
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(f.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(beeps.count(), refused ? 1 : 0);
    if (refused)
        QCOMPARE(f.field->text(), QStringLiteral("7,00"));

    QCOMPARE(f.field->value(), value);
    QVERIFY(f.field->value() >= f.field->minValue() && f.field->value() <= f.field->maxValue());
    // A text that reads as a number always agrees with the value.
    const std::optional<double> shown = kv::parseNumber(f.field->text().toStdString(), ",");
    if (shown)
        QCOMPARE(*shown, f.field->value());
}

void TestNumericEdit::lockedFieldTakesNoKeys()
{
    Fixture f(testing::commaLocale());
    f.field->setValue(5);
    f.field->setEnabled(false);
    QTest::keyClicks(f.field, QStringLiteral("9"));
    QCOMPARE(f.field->text(), QStringLiteral("5,00"));
    QTest::mouseClick(f.field->calculatorButton(), Qt::LeftButton);
    QVERIFY(!f.field->isCalculatorOpen());
    f.field->setEnabled(true);
    QTest::mouseClick(f.field->calculatorButton(), Qt::LeftButton);
    QVERIFY(f.field->isCalculatorOpen());
    f.field->closeCalculator();
}

void TestNumericEdit::enteredOnFocus()
{
    Fixture f(testing::commaLocale());
    QVERIFY(f.activate());
    f.other->setFocus();
    QSignalSpy entered(f.field, &kv::NumericEdit::entered);
    QTest::keyClick(f.other, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(f.field->hasFocus());
    QCOMPARE(entered.count(), 1);

    // Opening and closing the calculator is not a new entry.
    f.field->openCalculator();
    QTRY_VERIFY(f.field->isCalculatorOpen());
    f.field->closeCalculator();
    QTRY_VERIFY(f.field->hasFocus());
    QCOMPARE(entered.count(), 1);
}

// Put into the field by the program or the keyboard, what the user types
// replaces the text. The first click into a text the program wrote selects
// it all, so typing replaces it too (it used to put the caret at the end:
// 0,00 and 5 made 0,005); a second click, or a click into what the user
// typed, places the caret where it lands. A double click selects the whole
// number, not the part before the separator.
void TestNumericEdit::focusSelectsTheText_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("before"); // typed into the field first
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("by the program") << "program" << "" << "230" << "230";
    QTest::newRow("by Tab") << "tab" << "" << "230" << "230";
    QTest::newRow("by a click at the end") << "click" << "" << "5" << "5";
    QTest::newRow("by a second click at the end") << "click twice" << "" << "5" << "0,005";
    QTest::newRow("by a click into typed text") << "click" << "12" << "5" << "125";
    QTest::newRow("by a double click") << "double click" << "12,5" << "7" << "7";
}

void TestNumericEdit::focusSelectsTheText()
{
    QFETCH(QString, how);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    Fixture f(testing::commaLocale());
    QVERIFY(f.activate());
    f.field->setValue(0);
    if (!before.isEmpty()) {
        f.field->setFocus();
        f.field->selectAll();
        QTest::keyClicks(f.field, before);
    }
    f.other->setFocus();
    const QPoint end(f.field->width() - f.field->height() - 6, // past the text, before the button
                     f.field->height() / 2);
    if (how == QLatin1String("program")) {
        f.field->setFocus(Qt::OtherFocusReason);
    } else if (how == QLatin1String("tab")) {
        QTest::keyClick(f.other, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (how == QLatin1String("double click")) {
        QTest::mouseClick(f.field, Qt::LeftButton, {}, QPoint(6, f.field->height() / 2));
        QTest::mouseDClick(f.field, Qt::LeftButton, {}, QPoint(6, f.field->height() / 2));
    } else {
        QTest::mouseClick(f.field, Qt::LeftButton, {}, end);
        if (how == QLatin1String("click twice"))
            QTest::mouseClick(f.field, Qt::LeftButton, {}, end, 300); // not a double click
    }
    QTRY_VERIFY(f.field->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(f.field->text(), text);
}

void TestNumericEdit::keypadDecimalKeyTypesTheSeparator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    // A US layout's keypad gives ".", a Hungarian one ",".
    QTest::newRow("comma locale, point key") << "comma" << int(Qt::Key_Period) << ".";
    QTest::newRow("comma locale, comma key") << "comma" << int(Qt::Key_Comma) << ",";
    QTest::newRow("point locale, comma key") << "point" << int(Qt::Key_Comma) << ",";
    QTest::newRow("point locale, point key") << "point" << int(Qt::Key_Period) << ".";
}

void TestNumericEdit::keypadDecimalKeyTypesTheSeparator()
{
    QFETCH(QString, locale);
    QFETCH(int, key);
    QFETCH(QString, keyText);
    Fixture f(testing::localeNamed(locale));
    f.field->selectAll();
    QTest::keyClicks(f.field, QStringLiteral("12"));
    QSignalSpy beeps(f.field, &kv::NumericEdit::keyRefused);
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeypadModifier, keyText);
    QApplication::sendEvent(f.field, &press);
    QTest::keyClicks(f.field, QStringLiteral("5"));
    QCOMPARE(beeps.count(), 0);
    QCOMPARE(f.field->text(), QStringLiteral("12") + f.field->decimalSeparator() + "5");
    QCOMPARE(f.field->value(), 12.5);
    // A second separator from the keypad beeps like any other.
    QApplication::sendEvent(f.field, &press);
    QCOMPARE(beeps.count(), 1);
}

void TestNumericEdit::localeChangeIsFollowed()
{
    Fixture f(testing::commaLocale());
    QCOMPARE(f.field->decimalSeparator(), QStringLiteral(","));
    f.window.setLocale(testing::pointLocale()); // announced to the children as a change
    QCOMPARE(f.field->decimalSeparator(), QStringLiteral("."));
    f.field->selectAll();
    QTest::keyClicks(f.field, QStringLiteral("2.5"));
    QCOMPARE(f.field->value(), 2.5);
}

void TestNumericEdit::propertiesByName()
{
    Fixture f(testing::commaLocale());
    QVERIFY(f.field->setProperty("MaxValue", 100.0));
    QVERIFY(f.field->setProperty("Decimal", 3));
    QVERIFY(f.field->setProperty("Value", 250.0)); // runs the setter: clamped and shown
    QCOMPARE(f.field->property("Value").toDouble(), 100.0);
    QCOMPARE(f.field->text(), QStringLiteral("100,000"));
    QCOMPARE(f.field->property("MinValue").toDouble(), 0.0);
    QCOMPARE(f.field->property("Precision").toInt(), 15);
    QVERIFY(f.field->property("ButtonMode").toBool());
    QVERIFY(f.field->setProperty("ButtonMode", false));
    QVERIFY(f.field->calculatorButton()->isHidden());
}

// A number too long for a narrow field is drawn smaller while the field has
// not the focus, from its start (it showed its end, 000000,00 for
// 1000000,00, read as zero); with the focus it is edited at its own size.
void TestNumericEdit::narrowFieldShowsTheWholeNumber()
{
    Fixture f(testing::commaLocale());
    f.field->setMaxValue(1000000);
    f.field->setFixedWidth(80);
    QVERIFY(f.activate());
    const QFont natural = f.field->font();
    const auto showsWhole = [&f] {
        // Between the frame (with the line edit's 2 px) and the calculator's button.
        const int frame = f.field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const int room = f.field->calculatorButton()->x() - frame - 2 - 2;
        return QFontMetrics(f.field->font()).horizontalAdvance(f.field->text()) <= room &&
               f.field->cursorPosition() == 0;
    };
    f.other->setFocus();
    f.field->setValue(1000000);
    QCOMPARE(f.field->text(), QStringLiteral("1000000,00"));
    QVERIFY(showsWhole());

    f.field->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.field->font(), natural);
    QTest::keyClicks(f.field, QStringLiteral("999999"));
    f.other->setFocus();
    QCOMPARE(f.field->text(), QStringLiteral("999999"));
    QCOMPARE(f.field->value(), 999999.0);
    QVERIFY(showsWhole());
}

// What the field shows is what it computes with: left holding a text that
// is no number ("12-5" computed with 12 and stayed shown), the field shows
// the number it computes with; a number stays as typed.
void TestNumericEdit::textThatIsNoNumberIsRewrittenOnLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    QTest::newRow("minus after digits") << "12-5" << "12,00" << 12.0;
    QTest::newRow("minus alone") << "-" << "7,00" << 7.0;
    QTest::newRow("nothing") << "" << "7,00" << 7.0;
    QTest::newRow("number") << "12,5" << "12,5" << 12.5;
}

void TestNumericEdit::textThatIsNoNumberIsRewrittenOnLeaving()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, value);
    Fixture f(testing::commaLocale());
    f.field->setValue(7);
    QVERIFY(f.activate());
    f.field->setFocus(Qt::TabFocusReason);
    f.field->selectAll();
    QTest::keyClick(f.field, Qt::Key_Backspace);
    QTest::keyClicks(f.field, typed);
    QTest::keyClick(f.field, Qt::Key_Tab);
    QTRY_VERIFY(f.other->hasFocus());
    QCOMPARE(f.field->text(), shown);
    QCOMPARE(f.field->value(), value);
}

QTEST_MAIN(TestNumericEdit)
#include "tst_numericedit.moc"
