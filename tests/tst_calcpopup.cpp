// The drop-down calculator of a numeric entry field: opening, placement,
// mouse and keyboard use, OK and the ways of closing it unchanged.
#include "accessibilityon.h"
#include "fieldfixture.h"
#include "widgets/calcpopup.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace
{

struct Fixture : testing::FieldFixture {
    using FieldFixture::FieldFixture;

    bool open()
    {
        QTest::mouseClick(field->calculatorButton(), Qt::LeftButton);
        return field->isCalculatorOpen();
    }

    // Opens the calculator as a keyboard user does.
    bool openFromTheKeyboard()
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Down, Qt::AltModifier);
        return field->isCalculatorOpen();
    }

    kv::CalcPopup* popup() const { return field->calculator(); }

    // Types where the application sends the keys: to an open popup, else to
    // the focused widget.
    static void typeHere(const QString& keys)
    {
        for (const QChar c : keys)
            QTest::keyClick(target(), c.toLatin1());
    }
    static void pressHere(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(target(), key, modifiers);
    }
    static QWidget* target()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        return QApplication::focusWidget();
    }

    void click(const char* key) const
    {
        auto* button = popup()->findChild<QPushButton*>(QString::fromLatin1(key));
        QVERIFY2(button, key);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void clickAll(std::initializer_list<const char*> keys) const
    {
        for (const char* key : keys)
            click(key);
    }

    QString display() const { return popup()->findChild<QLabel*>("display")->text(); }

    // The display shows its whole text in a legible font.
    bool displayShowsWhole() const
    {
        auto* label = popup()->findChild<QLabel*>("display");
        const int room = label->contentsRect().width() - 2 * label->indent();
        return QFontMetrics(label->font()).horizontalAdvance(label->text()) <= room &&
               QFontInfo(label->font()).pixelSize() >= 8;
    }
    QString mark() const { return popup()->findChild<QLabel*>("memoryMark")->text(); }
    bool okEnabled() const { return popup()->findChild<QPushButton*>("okButton")->isEnabled(); }
};

} // namespace

class TestCalcPopup : public QObject
{
    Q_OBJECT

private slots:
    void opensUnderTheField();
    void placement_data();
    void placement();
    void startsFromTheValue();
    void okSetsTheClampedValue_data();
    void okSetsTheClampedValue();
    void errorDisablesOk();
    void memoryMark();
    void closesUnchanged_data();
    void closesUnchanged();
    void typingIntoTheFieldClosesItFirst();
    void keyboardInsideThePopup();
    void focusOnTheDisplayWhileOpenedFromTheKeyboard();
    void clickOutsideGoesOnToWhatItHits();
    void altF4ClosesTheWindow_data();
    void altF4ClosesTheWindow();
    void reopenedOnZeroStartsANewNumber();
    void reopenedWhileClosingForAScreenReader();
};

void TestCalcPopup::opensUnderTheField()
{
    Fixture f;
    QVERIFY(f.open());
    QCOMPARE(f.popup()->width(), kv::CalcPopup::Width);
    QVERIFY(f.popup()->windowFlags().testFlag(Qt::Popup));
    const QPoint fieldBottomLeft = f.field->mapToGlobal(QPoint(0, f.field->height()));
    QCOMPARE(f.popup()->pos(), fieldBottomLeft);
    QCOMPARE(f.display(), QStringLiteral("0"));
    QCOMPARE(f.mark(), QString());
    QVERIFY(f.okEnabled());
}

void TestCalcPopup::placement_data()
{
    QTest::addColumn<QRect>("field");
    QTest::addColumn<QPoint>("expected");

    // A popup of 220 x 200 on an 800 x 600 screen.
    QTest::newRow("room below") << QRect(100, 100, 150, 24) << QPoint(100, 124);
    QTest::newRow("no room below: above") << QRect(100, 500, 150, 24) << QPoint(100, 300);
    QTest::newRow("just fits below") << QRect(100, 376, 150, 24) << QPoint(100, 400);
    QTest::newRow("kept on screen at the right") << QRect(700, 100, 90, 24) << QPoint(580, 124);
    QTest::newRow("kept on screen at the left") << QRect(-50, 100, 90, 24) << QPoint(0, 124);
}

void TestCalcPopup::placement()
{
    QFETCH(QRect, field);
    QFETCH(QPoint, expected);
    QCOMPARE(kv::CalcPopup::placement(field, QSize(220, 200), QRect(0, 0, 800, 600)), expected);
}

void TestCalcPopup::startsFromTheValue()
{
    Fixture f;
    f.field->setValue(2.0 / 3.0);
    f.field->setPrecision(6);
    QVERIFY(f.open());
    QCOMPARE(f.display(), QStringLiteral("0,666667"));
    f.popup()->close();

    // A field at 0 shows what the calculator showed when it was last closed.
    f.field->setValue(0);
    QVERIFY(f.open());
    f.clickAll({"key4", "key2"});
    f.popup()->close();
    QVERIFY(f.open());
    QCOMPARE(f.display(), QStringLiteral("42"));
    QCOMPARE(f.field->value(), 0.0);
}

void TestCalcPopup::okSetsTheClampedValue_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("sum [comma]") << "comma" << QStringList{"key1", "key2", "keyAdd", "key3"} << 15.0
                                 << "15,00";
    QTest::newRow("sum [point]") << "point" << QStringList{"key1", "key2", "keyAdd", "key3"} << 15.0
                                 << "15.00";
    QTest::newRow("fraction [point]")
        << "point"
        << QStringList{"key2", "keySeparator", "key5", "keyMultiply", "key3", "keyEquals"} << 7.5
        << "7.50";
    QTest::newRow("clamped above")
        << "comma" << QStringList{"key5", "key0", "key0", "key0"} << 1000.0 << "1000,00";
    QTest::newRow("clamped below") << "comma" << QStringList{"key3", "keySign"} << 0.0 << "0,00";
    QTest::newRow("rounded text, exact value")
        << "comma" << QStringList{"key1", "keyDivide", "key3"} << 1.0 / 3.0 << "0,33";
}

void TestCalcPopup::okSetsTheClampedValue()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, keys);
    QFETCH(double, value);
    QFETCH(QString, text);

    Fixture f(testing::localeNamed(locale));
    QVERIFY(f.open());
    for (const QString& key : keys)
        KV_STEP(f.click(key.toLatin1().constData()));
    KV_STEP(f.click("okButton"));
    QVERIFY(!f.field->isCalculatorOpen());
    QCOMPARE(f.field->value(), value);
    QCOMPARE(f.field->text(), text);
}

void TestCalcPopup::errorDisablesOk()
{
    Fixture f;
    f.field->setValue(9);
    QVERIFY(f.open());
    f.clickAll({"keyDivide", "key0", "keyEquals"});
    QCOMPARE(f.display(), QString::fromUtf8(kv::CalcEngine::DivisionByZeroText.data()));
    QVERIFY(f.displayShowsWhole());
    QVERIFY(!f.okEnabled());
    f.popup()->findChild<QPushButton*>("okButton")->click(); // does nothing
    QVERIFY(f.field->isCalculatorOpen());

    f.clickAll({"keyClear", "key4", "keySign", "keySqrt"});
    QCOMPARE(f.display(), QString::fromUtf8(kv::CalcEngine::InvalidInputText.data()));
    QVERIFY(f.displayShowsWhole());
    f.clickAll({"keyClear", "key0", "keyReciprocal"});
    QCOMPARE(f.display(), QString::fromUtf8(kv::CalcEngine::DivisionByZeroText.data()));
    KV_STEP(f.click("cancelButton"));
    QCOMPARE(f.field->value(), 9.0);
}

void TestCalcPopup::memoryMark()
{
    Fixture f;
    QVERIFY(f.open());
    f.clickAll({"key5", "keyMS"});
    QCOMPARE(f.mark(), QStringLiteral("M"));
    f.clickAll({"key3", "keyMP", "keyClear", "keyMR"});
    QCOMPARE(f.display(), QStringLiteral("8"));
    KV_STEP(f.click("keyMC"));
    QCOMPARE(f.mark(), QString());

    KV_STEP(f.click("keyMS"));
    f.popup()->close();
    QVERIFY(f.open()); // the memory is empty again at each opening
    QCOMPARE(f.mark(), QString());
}

void TestCalcPopup::closesUnchanged_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("esc in the popup") << "esc popup";
    QTest::newRow("esc in the field") << "esc field";
    QTest::newRow("second button click") << "button";
    QTest::newRow("click outside") << "outside";
    QTest::newRow("focus loss") << "focus";
}

void TestCalcPopup::closesUnchanged()
{
    QFETCH(QString, how);

    Fixture f;
    f.field->setValue(12);
    f.window.activateWindow();
    QVERIFY(testing::waitActive(&f.window));
    f.field->setFocus();
    QVERIFY(f.open());
    f.clickAll({"key7", "keyAdd", "key1"});

    if (how == "cancel") {
        KV_STEP(f.click("cancelButton"));
    } else if (how == "esc popup") {
        QTest::keyClick(f.popup(), Qt::Key_Escape);
    } else if (how == "esc field") {
        QTest::keyClick(f.field, Qt::Key_Escape);
    } else if (how == "button") {
        // Through the window system, as a real click: the press closes the
        // popup and must not be replayed to the button, which would reopen it.
        QToolButton* button = f.field->calculatorButton();
        const QPoint onButton = button->mapTo(&f.window, button->rect().center());
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, onButton);
        QCoreApplication::processEvents(); // where a replayed press would reopen it
    } else if (how == "outside") {
        const QPoint onOther = f.other->mapTo(&f.window, QPoint(f.other->width() - 5, 5));
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, onOther);
    } else if (how == "focus") {
        f.field->closeCalculator(); // the popup holds the keyboard; move focus from the field
        QVERIFY(f.open());
        f.other->setFocus(Qt::TabFocusReason);
    }
    QTRY_VERIFY(!f.field->isCalculatorOpen());
    QCOMPARE(f.field->value(), 12.0);
    QCOMPARE(f.field->text(), QStringLiteral("12,00"));
}

// Opened by its button, the calculator leaves typing to the field: an
// accepted key closes it and goes into the field, a refused one beeps, Esc
// closes it.
void TestCalcPopup::typingIntoTheFieldClosesItFirst()
{
    Fixture f;
    QVERIFY(f.activate());
    f.field->setFocus();
    f.field->setValue(1);
    f.field->setCursorPosition(f.field->text().size());
    QVERIFY(f.open());
    Fixture::typeHere(QStringLiteral("7"));
    QTRY_VERIFY(!f.field->isCalculatorOpen());
    QCOMPARE(f.field->text(), QStringLiteral("1,007"));
    QCOMPARE(f.display(), QStringLiteral("1"));

    // A refused key beeps and leaves it open.
    QSignalSpy beeps(f.field, &kv::NumericEdit::keyRefused);
    QVERIFY(f.open());
    Fixture::typeHere(QStringLiteral("x"));
    QCOMPARE(beeps.count(), 1);
    QVERIFY(f.field->isCalculatorOpen());
    Fixture::pressHere(Qt::Key_Escape);
    QTRY_VERIFY(!f.field->isCalculatorOpen());
    QCOMPARE(f.field->text(), QStringLiteral("1,007"));
}

void TestCalcPopup::keyboardInsideThePopup()
{
    Fixture f;
    QVERIFY(f.activate());
    QVERIFY(f.openFromTheKeyboard());
    Fixture::typeHere(QStringLiteral("12+3"));
    QCOMPARE(f.display(), QStringLiteral("3"));
    Fixture::pressHere(Qt::Key_Return);
    QCOMPARE(f.display(), QStringLiteral("15"));
    Fixture::typeHere(QStringLiteral("*2,5"));
    Fixture::pressHere(Qt::Key_Backspace);
    QCOMPARE(f.display(), QStringLiteral("2,"));
    Fixture::typeHere(QStringLiteral("4/2"));
    Fixture::pressHere(Qt::Key_Return, Qt::ControlModifier); // OK
    QTRY_VERIFY(!f.field->isCalculatorOpen());
    QCOMPARE(f.field->value(), 18.0); // (15 * 2.4) / 2
    QCOMPARE(f.field->text(), QStringLiteral("18,00"));

    QVERIFY(f.openFromTheKeyboard());
    Fixture::typeHere(QStringLiteral("7"));
    Fixture::pressHere(Qt::Key_Delete); // clear
    QCOMPARE(f.display(), QStringLiteral("0"));
    Fixture::pressHere(Qt::Key_Escape);
    QTRY_VERIFY(!f.field->isCalculatorOpen());
}

// On a field at 0 the calculator shows what it showed when last closed, but
// the next digit starts a new number.
void TestCalcPopup::reopenedOnZeroStartsANewNumber()
{
    Fixture f;
    QVERIFY(f.activate());
    QVERIFY(f.openFromTheKeyboard());
    Fixture::typeHere(QStringLiteral("42"));
    Fixture::pressHere(Qt::Key_Escape);
    QTRY_VERIFY(!f.field->isCalculatorOpen());
    QCOMPARE(f.field->value(), 0.0);
    QVERIFY(f.openFromTheKeyboard());
    QCOMPARE(f.display(), QStringLiteral("42"));
    Fixture::typeHere(QStringLiteral("5"));
    QCOMPARE(f.display(), QStringLiteral("5"));
}

// With a screen reader listening, a calculator closed by a key may stay a
// moment longer (where the running Qt would outrun the reader). Opened again
// by its button within that moment (clicked twice: the first click closes
// it), it stays open and passes typing on to the field as ever.
void TestCalcPopup::reopenedWhileClosingForAScreenReader()
{
    const testing::AccessibilityOn accessibility;
    QVERIFY(QAccessible::isActive());
    Fixture f;
    QVERIFY(f.activate());
    f.field->setValue(1);
    const auto closeByKeyAndReopen = [&f] {
        Fixture::pressHere(Qt::Key_Escape);
        if (f.field->isCalculatorOpen())
            QVERIFY(!f.open());
        QVERIFY(f.open());
    };
    QVERIFY(f.openFromTheKeyboard());
    KV_STEP(closeByKeyAndReopen());
    QElapsedTimer sinceOpened;
    sinceOpened.start();
    const bool closed = QTest::qWaitFor([&f] { return !f.field->isCalculatorOpen(); }, 1000);
    QVERIFY2(!closed, qPrintable(QStringLiteral("closed %1 ms after it opened again")
                                     .arg(sinceOpened.elapsed())));

    KV_STEP(closeByKeyAndReopen());
    Fixture::typeHere(QStringLiteral("7"));
    QTRY_VERIFY(!f.field->isCalculatorOpen());
    QVERIFY2(f.field->text().contains(QLatin1Char('7')), qPrintable(f.field->text()));
}

// Opened from the keyboard the calculator's display has the focus (where a
// screen reader reads it as it changes) while the keys work the calculator;
// closed, the focus is back in the field. Opened by the mouse the field
// keeps the focus.
void TestCalcPopup::focusOnTheDisplayWhileOpenedFromTheKeyboard()
{
    Fixture f;
    QVERIFY(f.activate());
    QVERIFY(f.openFromTheKeyboard());
    QTRY_COMPARE(QApplication::focusWidget(), f.popup()->display());
    Fixture::typeHere(QStringLiteral("12"));
    QVERIFY(f.field->isCalculatorOpen());
    QCOMPARE(f.display(), QStringLiteral("12"));
    Fixture::pressHere(Qt::Key_Escape);
    QTRY_VERIFY(!f.field->isCalculatorOpen());
    QTRY_COMPARE(QApplication::focusWidget(), f.field);

    QVERIFY(f.open());
    QCOMPARE(QApplication::focusWidget(), f.field);
    Fixture::pressHere(Qt::Key_Escape);
}

// A click outside the open calculator closes it and goes on to what it
// hits, a button of the window such as its caption's close button (on X
// the click used to end with the calculator); a click on the field's own
// button only closes the calculator.
void TestCalcPopup::clickOutsideGoesOnToWhatItHits()
{
    Fixture f;
    auto* button = new QPushButton(QStringLiteral("Bezárás"), &f.window);
    f.window.layout()->addWidget(button);
    QVERIFY(f.activate());
    QSignalSpy clicked(button, &QPushButton::clicked);

    QVERIFY(f.open());
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(!f.field->isCalculatorOpen());
    QTRY_COMPARE(clicked.count(), 1);

    QVERIFY(f.open());
    QTest::mouseClick(f.field->calculatorButton(), Qt::LeftButton);
    QTRY_VERIFY(!f.field->isCalculatorOpen());
    QCoreApplication::processEvents(); // where a replayed press would reopen it
    QVERIFY(!f.field->isCalculatorOpen()); // not opened again
    QCOMPARE(clicked.count(), 1);
}

// Alt+F4 closes the window whatever holds the keys: the field, or the open
// calculator opened by the mouse (keys go on to the field) or by the
// keyboard (the calculator takes them). F4 alone stays the calculator's.
void TestCalcPopup::altF4ClosesTheWindow_data()
{
    QTest::addColumn<int>("calculator"); // 0 closed, 1 by the mouse, 2 by the keyboard
    QTest::newRow("calculator closed") << 0;
    QTest::newRow("opened by the mouse") << 1;
    QTest::newRow("opened by the keyboard") << 2;
}

void TestCalcPopup::altF4ClosesTheWindow()
{
    QFETCH(int, calculator);
    Fixture f;
    QVERIFY(f.activate());
    f.field->setFocus();
    if (calculator == 1)
        QVERIFY(f.open());
    if (calculator == 2)
        QVERIFY(f.openFromTheKeyboard());
    Fixture::pressHere(Qt::Key_F4, Qt::AltModifier);
    QTRY_VERIFY(!f.window.isVisible());
    QVERIFY(!f.field->isCalculatorOpen());
}

QTEST_MAIN(TestCalcPopup)
#include "tst_calcpopup.moc"
