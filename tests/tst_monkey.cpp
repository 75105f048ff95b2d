// Seeded random user actions on the real main window. After every action:
// each field's value lies in its range, no result shows "INF" or "NAN",
// every calculate click on the SPL and gain pages adds exactly one history
// line, and each page's lock state is one its handlers can leave.
//
//   KV_MONKEY_SEED=N      run one seed (a failing seed is printed)
//   KV_MONKEY_ACTIONS=N   actions per seed (default 1500)
#include "widgets/calcpopup.h"
#include "widgets/historylist.h"
#include "widgets/radiogroup.h"
#include "widgets/skincontrols.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QToolButton>

using testing::WindowFixture;

namespace
{

// Collects every descendant of type T, at any depth, that is enabled, would be visible once the
// page is shown, and has an object name; unnamed children are skipped. The list keeps
// findChildren's order, so a seed's random index picks the same widget each run as long as the
// widget tree is unchanged.
template <class T> QList<T*> usable(const QWidget* page)
{
    QList<T*> result;
    for (T* w : page->findChildren<T*>()) {
        if (w->isVisibleTo(page) && w->isEnabled() && !w->objectName().isEmpty())
            result << w;
    }
    return result;
}

// Drives the window from one seeded generator, so the same seed replays the same actions. It also
// keeps the history line counts that checkInvariants expects, updating them in clickButton before
// each click.
class Monkey
{
public:
    Monkey(WindowFixture& f, quint32 seed) : f_(f), w_(f.window), random_(seed) {}

    // Performs one random action; returns a description of it.
    QString act()
    {
        // The page is read before the draw, so a page switch (case 0) only affects which widgets
        // the next action can reach.
        QWidget* page = w_.bsSkinPageControl1->currentWidget();
        // Draws 0 to 11. Typing and button clicks each own two values, so they come twice as often
        // as the other actions; 11 falls to the default branch.
        switch (random_.bounded(12)) {
        case 0: {
            // Any index from 0 to 3, whichever page is current.
            const int index = int(random_.bounded(4));
            w_.bsSkinPageControl1->setCurrentIndex(index);
            return QStringLiteral("page %1").arg(index);
        }
        case 1:
        case 2:
            return typeInto(usable<kv::NumericEdit>(page));
        case 3:
            return pasteInto(usable<kv::NumericEdit>(page));
        case 4:
        case 5:
            return clickButton(usable<kv::SpeedButton>(page));
        case 6:
            return pickRow(usable<QComboBox>(page));
        case 7: {
            const auto boxes = usable<QCheckBox>(page);
            if (boxes.isEmpty())
                return QStringLiteral("no check box");
            // Only the first usable check box is ever clicked, at a fixed point (8, 11) rather
            // than its centre.
            QTest::mouseClick(boxes.first(), Qt::LeftButton, {}, QPoint(8, 11));
            return QStringLiteral("bridge box");
        }
        case 8: {
            const auto items = usable<QRadioButton>(page);
            if (items.isEmpty())
                return QStringLiteral("no radio item");
            QRadioButton* item = items[int(random_.bounded(int(items.size())))];
            QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, 11));
            return QStringLiteral("radio %1").arg(item->text());
        }
        case 9: {
            const auto fields = usable<kv::NumericEdit>(page);
            if (fields.isEmpty())
                return QStringLiteral("no field to enter");
            kv::NumericEdit* field = fields[int(random_.bounded(int(fields.size())))];
            // A focusing click near the left edge, vertically centred, away from the calculator
            // button at the field's right end.
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(8, field->height() / 2));
            return QStringLiteral("enter %1").arg(field->objectName());
        }
        case 10:
            return useCalculator(usable<kv::NumericEdit>(page));
        // Finds the first writable line edit that is not a numeric field and replaces its whole
        // text with a name ending in a number from 0 to 99.
        default: {
            const auto names = usable<QLineEdit>(page);
            for (QLineEdit* edit : names) {
                if (!edit->isReadOnly() && !qobject_cast<kv::NumericEdit*>(edit)) {
                    edit->selectAll();
                    QTest::keyClicks(edit, QStringLiteral("Nev%1xyz").arg(random_.bounded(100)));
                    return QStringLiteral("name %1").arg(edit->objectName());
                }
            }
            return QStringLiteral("no name field");
        }
        }
    }

    // Public so checkInvariants can read them. Because usable() skips disabled buttons, only
    // clicks on an enabled calculate button are counted.
    int expectedSplLines = 0;
    int expectedGainLines = 0;

private:
    // Draws count characters uniformly from a 22-character set. Duplicates raise their odds: ','
    // '.' '-' and backspace each come up 2 times in 22, and so does '5'. Both separators are
    // present, so each locale also gets its wrong one, and 'e', 'x' and the blank test refused
    // keys.
    QString randomKeys(int count)
    {
        static const QString keys = QStringLiteral("0123456789,,..--5e x\b\b");
        QString text;
        for (int i = 0; i < count; ++i)
            text += keys[int(random_.bounded(int(keys.size())))];
        return text;
    }

    // Half the time the whole text is selected first, so the keys replace the value; otherwise
    // they go in at the caret. Between 1 and 12 keys are typed, and Return follows 1 time in 8.
    QString typeInto(const QList<kv::NumericEdit*>& fields)
    {
        if (fields.isEmpty())
            return QStringLiteral("no field to type into");
        kv::NumericEdit* field = fields[int(random_.bounded(int(fields.size())))];
        if (random_.bounded(2))
            field->selectAll();
        const QString keys = randomKeys(1 + int(random_.bounded(12)));
        for (const QChar c : keys) {
            // '\b' is sent as the Backspace key; any other character is sent as its Latin-1 key.
            if (c == QLatin1Char('\b'))
                QTest::keyClick(field, Qt::Key_Backspace);
            else
                QTest::keyClick(field, c.toLatin1());
        }
        if (random_.bounded(8) == 0)
            QTest::keyClick(field, Qt::Key_Return);
        return QStringLiteral("type \"%1\" into %2").arg(keys, field->objectName());
    }

    QString pasteInto(const QList<kv::NumericEdit*>& fields)
    {
        if (fields.isEmpty())
            return QStringLiteral("no field to paste into");
        kv::NumericEdit* field = fields[int(random_.bounded(int(fields.size())))];
        // Starts with 0 to 39 random keys. One time in 10 this becomes a run of 1 to 1999 nines.
        // Another time in 10, independently and winning if both apply, it becomes "0," with 300 to
        // 329 zeros and a final 1, which is 1e-301 down to 1e-330; the smallest of these are below
        // what a double can hold.
        QString text = randomKeys(int(random_.bounded(40)));
        if (random_.bounded(10) == 0)
            text = QString(int(random_.bounded(1, 2000)), QLatin1Char('9'));
        if (random_.bounded(10) == 0)
            text = QStringLiteral("0,") +
                   QString(int(random_.bounded(300, 330)), QLatin1Char('0')) + QStringLiteral("1");
        // The whole field is selected first, so Ctrl+V replaces its text.
        QApplication::clipboard()->setText(text);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        return QStringLiteral("paste %1 chars into %2").arg(text.size()).arg(field->objectName());
    }

    // The expected history counts change by which button was clicked: each SPL or gain calculate
    // click adds one line, and bsSkinSpeedButton1 or bsSkinSpeedButton2 resets its history to zero
    // lines.
    QString clickButton(const QList<kv::SpeedButton*>& buttons)
    {
        if (buttons.isEmpty())
            return QStringLiteral("no button");
        kv::SpeedButton* button = buttons[int(random_.bounded(int(buttons.size())))];
        if (button == w_.bsssbSPLCal)
            ++expectedSplLines;
        if (button == w_.bsssbCalcEr)
            ++expectedGainLines;
        if (button == w_.bsSkinSpeedButton1)
            expectedSplLines = 0;
        if (button == w_.bsSkinSpeedButton2)
            expectedGainLines = 0;
        QTest::mouseClick(button, Qt::LeftButton);
        return QStringLiteral("click %1").arg(button->objectName());
    }

    QString pickRow(const QList<QComboBox*>& lists)
    {
        if (lists.isEmpty())
            return QStringLiteral("no list");
        QComboBox* list = lists[int(random_.bounded(int(lists.size())))];
        const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End};
        // bounded(4) gives 0 to 3, one index into the four navigation keys.
        const Qt::Key key = keys[random_.bounded(4)];
        QTest::keyClick(list, key);
        return QStringLiteral("key %1 in %2").arg(int(key)).arg(list->objectName());
    }

    // Opens the calculator of a random field and presses 1 to 10 random push buttons in its popup.
    // It reports and stops if no popup became visible. The calculator is closed at the end, so the
    // next action starts without it.
    QString useCalculator(const QList<kv::NumericEdit*>& fields)
    {
        if (fields.isEmpty())
            return QStringLiteral("no calculator");
        kv::NumericEdit* field = fields[int(random_.bounded(int(fields.size())))];
        field->openCalculator();
        kv::CalcPopup* popup = field->calculator();
        if (!popup || !popup->isVisible())
            return QStringLiteral("calculator did not open");
        const auto keys = popup->findChildren<QPushButton*>();
        QString pressed;
        for (int i = 0, n = 1 + int(random_.bounded(10)); i < n; ++i) {
            QPushButton* key = keys[int(random_.bounded(int(keys.size())))];
            // A key can close the popup, so visibility is checked before every press.
            if (!popup->isVisible())
                break;
            pressed += key->objectName() + QLatin1Char(' ');
            QTest::mouseClick(key, Qt::LeftButton);
        }
        field->closeCalculator();
        return QStringLiteral("calculator of %1: %2").arg(field->objectName(), pressed);
    }

    WindowFixture& f_;
    TLimiter& w_;
    // The only source of randomness. Every decision draws from it in order, so changing the order
    // or number of draws changes what a given seed does.
    QRandomGenerator random_;
};

// The invariants; returns what is wrong, or an empty text.
QString checkInvariants(const WindowFixture& f, const Monkey& monkey)
{
    const TLimiter& w = f.window;
    // The test is written as a negated conjunction so a NaN value, which fails both comparisons,
    // counts as outside the range.
    for (kv::NumericEdit* field : w.findChildren<kv::NumericEdit*>()) {
        const double v = field->value();
        if (!(v >= field->minValue() && v <= field->maxValue()))
            return QStringLiteral("%1 holds %2 outside its range").arg(field->objectName()).arg(v);
    }
    // "INF" and "NAN" are the texts the number formatting produces for infinite and not-a-number
    // values. The check covers every line edit, every label and both history lists.
    QStringList texts;
    for (const QLineEdit* edit : w.findChildren<QLineEdit*>())
        texts << edit->text();
    for (const QLabel* label : w.findChildren<QLabel*>())
        texts << label->text();
    texts << f.lines("bsslbSPL") << f.lines("bsslbErosites");
    for (const QString& text : texts) {
        if (text.contains(QLatin1String("INF")) || text.contains(QLatin1String("NAN")))
            return QStringLiteral("a result shows \"%1\"").arg(text);
    }
    // Each enabled calculate click must have added exactly one line, and each reset must have
    // emptied its list.
    if (w.bsslbSPL->count() != monkey.expectedSplLines)
        return QStringLiteral("SPL history has %1 lines, expected %2")
            .arg(w.bsslbSPL->count())
            .arg(monkey.expectedSplLines);
    if (w.bsslbErosites->count() != monkey.expectedGainLines)
        return QStringLiteral("gain history has %1 lines, expected %2")
            .arg(w.bsslbErosites->count())
            .arg(monkey.expectedGainLines);

    // SPL and gain: the calculate button is locked exactly with the inputs,
    // and then the results are shown.
    const bool splDone = !w.bsssbSPLCal->isEnabled();
    // Each SPL input must be enabled exactly when the calculate button is. For example, after a
    // calculate click the button is disabled, so any input that is still enabled fails here.
    for (const QWidget* c :
         {static_cast<const QWidget*>(w.bssEnev), static_cast<const QWidget*>(w.bsscEmaxP),
          static_cast<const QWidget*>(w.bsscEE), static_cast<const QWidget*>(w.bsscET)})
        if (c->isEnabled() == splDone)
            return QStringLiteral("SPL lock state mixed at %1").arg(c->objectName());
    // The result text must be empty while the page is open and filled once it is locked.
    if (splDone == w.bssEH->text().isEmpty())
        return QStringLiteral("SPL results and lock disagree");
    const bool gainDone = !w.bsssbCalcEr->isEnabled();
    for (const QWidget* c :
         {static_cast<const QWidget*>(w.bssEEnev), static_cast<const QWidget*>(w.bsscEEP),
          static_cast<const QWidget*>(w.bsscEEU)})
        if (c->isEnabled() == gainDone)
            return QStringLiteral("gain lock state mixed at %1").arg(c->objectName());
    if (gainDone == w.bssEEE->text().isEmpty())
        return QStringLiteral("gain result and lock disagree");

    // Limiter: locked panels go with the locked button; the box shows the flag.
    const bool limiterDone = !w.bsssbLimiter->isEnabled();
    // The limiter's four panels follow the same rule as the SPL inputs, against bsssbLimiter.
    for (const QWidget* c :
         {static_cast<const QWidget*>(w.bsspH), static_cast<const QWidget*>(w.bsspE),
          static_cast<const QWidget*>(w.bssceOffset), static_cast<const QWidget*>(w.bssCBL)})
        if (c->isEnabled() == limiterDone)
            return QStringLiteral("limiter lock state mixed at %1").arg(c->objectName());
    // The box is checked exactly when bridgeFlag equals 1; any other flag value means unchecked.
    if (w.bssCRBhid->isChecked() != (w.bridgeFlag == 1))
        return QStringLiteral("bridge box and flag disagree");
    if (limiterDone == w.bssELH->text().isEmpty())
        return QStringLiteral("threshold and lock disagree");

    // URI: the second stage is shown exactly while the network is locked.
    const bool resistanceDone = !w.bsssbEllenallas->isEnabled();
    // The network list is locked together with the resistance button.
    if (w.bssCBkapcsT->isEnabled() == resistanceDone)
        return QStringLiteral("network list and button disagree");
    if (w.RGE->isHidden() == resistanceDone)
        return QStringLiteral("second stage shown while the network is open, or hidden after");
    if (resistanceDone == w.bssEEeredo->text().isEmpty())
        return QStringLiteral("equivalent resistance and lock disagree");
    // This check runs one way only: a shown distribution requires a disabled button, but a
    // disabled button does not require it to be shown.
    if (!w.bssEUI->isHidden() && w.bsssbUI->isEnabled())
        return QStringLiteral("distribution shown with its button usable");
    // An empty text means every invariant holds.
    return {};
}

// Used when KV_MONKEY_SEED is unset or is not a number. Each seed becomes one test row.
QList<quint32> defaultSeeds()
{
    // Regression rows: add a seed here when it has found a fault.
    return {20261211, 1, 4242};
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void randomActions_data();
    void randomActions();
};

void TestMonkey::randomActions_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("locale");
    bool ok = false;
    // toUInt leaves ok false for an empty or non-numeric value, which selects the default seeds.
    const quint32 chosen = qEnvironmentVariable("KV_MONKEY_SEED").toUInt(&ok);
    const QList<quint32> seeds = ok ? QList<quint32>{chosen} : defaultSeeds();
    for (int i = 0; i < seeds.size(); ++i) {
        // Locales alternate by row index: the defaults run 20261211 with a comma, 1 with a point
        // and 4242 with a comma. A single chosen seed always runs with a comma.
        const char* locale = i % 2 ? "point" : "comma";
        QTest::addRow("seed %u [%s]", seeds[i], locale) << seeds[i] << QString::fromLatin1(locale);
    }
}

void TestMonkey::randomActions()
{
    QFETCH(quint32, seed);
    QFETCH(QString, locale);
    bool ok = false;
    // Falls back to 1500 when the variable is unset, not a number, zero or negative.
    int actions = qEnvironmentVariable("KV_MONKEY_ACTIONS").toInt(&ok);
    if (!ok || actions <= 0)
        actions = 1500;

    WindowFixture f(testing::localeNamed(locale));
    f.window.activateWindow();
    // The window must be active so the simulated keys and clicks reach its widgets.
    QVERIFY(testing::waitActive(&f.window));
    QString wrongDialog;
    // Each modal dialog is answered with Return so the run goes on; any title other than the
    // expected one is recorded and fails the test after the current action.
    testing::ModalWatch watch(
        [&](QWidget* dialog) {
            if (dialog->windowTitle() != QStringLiteral("Kvintora üzenet"))
                wrongDialog = dialog->windowTitle();
            QTest::keyClick(dialog, Qt::Key_Return);
        },
        60000);

    Monkey monkey(f, seed);
    QStringList recent;
    // The last 8 action descriptions are kept for the failure message. An unexpected dialog is
    // reported ahead of the invariants, and the first failure stops the run with its seed and
    // action index, ready to replay through KV_MONKEY_SEED.
    for (int i = 0; i < actions; ++i) {
        recent << monkey.act();
        if (recent.size() > 8)
            recent.removeFirst();
        const QString wrong = wrongDialog.isEmpty()
                                  ? checkInvariants(f, monkey)
                                  : QStringLiteral("unexpected dialog ") + wrongDialog;
        if (!wrong.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\nlast actions: %4")
                                 .arg(seed)
                                 .arg(i)
                                 .arg(wrong, recent.join(QLatin1String(" | ")))));
        }
    }
    // watch.count() is the number of dialogs answered during the run.
    qInfo("seed %u: %d actions, %d refusal messages answered", seed, actions, watch.count());
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
