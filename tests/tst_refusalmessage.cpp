// The refusal message: its texts, its one OK button and the ways to close it.
#include "modalwatch.h"
#include "widgets/refusalmessage.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>

// Each slot shows the refusal message over a visible parent widget and inspects it inside the
// callback given to testing::ModalWatch, which receives the open dialog. Every callback ends by
// closing the dialog with Return, Esc or a click, so that kv::showRefusalMessage can return and
// the checks can run.
class TestRefusalMessage : public QObject
{
    Q_OBJECT

private slots:
    void showsTwoLinesAndOneButton();
    void closes_data();
    void closes();
    void captionTextIsCentredInItsBand();
};

void TestRefusalMessage::showsTwoLinesAndOneButton()
{
    QWidget parent;
    parent.show();
    QString title, text;
    QList<QPushButton*> buttons;
    // The start value -1 separates a callback that never ran from one that found no pictures, so
    // the comparison with 0 below fails in the first case.
    int imageLabels = -1;
    testing::ModalWatch watch([&](QWidget* dialog) {
        title = dialog->windowTitle();
        const auto labels = dialog->findChildren<QLabel*>();
        // Counts the labels that hold a non-null pixmap; an icon label would make this 1 or more.
        imageLabels = 0;
        for (QLabel* label : labels) {
            if (!label->pixmap().isNull())
                ++imageLabels;
        }
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("text")))
            text = label->text();
        buttons = dialog->findChildren<QPushButton*>();
        // Everything is copied out before Return closes the dialog, because the dialog and its
        // children cannot be used once showRefusalMessage has returned.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    kv::showRefusalMessage(&parent);
    // Unless the callback ran, the comparisons below would only test the start values of the local
    // variables.
    QVERIFY(watch.seen());

    QCOMPARE(title, QStringLiteral("Kvintora üzenet"));
    QCOMPARE(text, QStringLiteral(
                       "Message:\t\t\t\nA muvelet 0-val és negatív számmal nem hajtható végre!"));
    // Exactly one newline, so the text is two lines: the tab-padded heading and the sentence.
    QCOMPARE(text.split(QLatin1Char('\n')).size(), 2);
    QCOMPARE(imageLabels, 0);
    // findChildren counts every push button in the dialog, so a size of 1 rules out any second
    // button.
    QCOMPARE(buttons.size(), 1);
}

// The caption's text sits in the middle of its band's height, as the main
// window's caption text does.
void TestRefusalMessage::captionTextIsCentredInItsBand()
{
    QWidget parent;
    parent.show();
    // The two start values differ, so the final check fails when the band or the title was not
    // found.
    int bandMiddle = -1, textMiddle = -100;
    testing::ModalWatch watch([&](QWidget* dialog) {
        QWidget* band = dialog->findChild<QWidget*>(QStringLiteral("captionBar"));
        auto* title = dialog->findChild<QLabel*>(QStringLiteral("captionTitle"));
        if (band && title) {
            // Integer middle of the band in its own coordinates; for example, a band 30 px high
            // gives 15.
            bandMiddle = band->height() / 2;
            // Where the label draws its one line, in the band's coordinates.
            const QRect line = QStyle::alignedRect(
                title->layoutDirection(), title->alignment(),
                QSize(title->width(), title->fontMetrics().height()), title->contentsRect());
            // line.center() is in the label's coordinates; mapTo moves it into the band's
            // coordinates so that both middles can be compared. For example, a label at y=5 whose
            // line centre is at 10 gives 15.
            textMiddle = title->mapTo(band, line.center()).y();
        }
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    kv::showRefusalMessage(&parent);
    QVERIFY(watch.seen());
    QVERIFY(bandMiddle > 0);
    // The one-pixel slack absorbs the integer rounding of the two halvings.
    QVERIFY2(qAbs(textMiddle - bandMiddle) <= 1,
             qPrintable(QStringLiteral("text middle %1, band middle %2").arg(textMiddle).arg(bandMiddle)));
}

void TestRefusalMessage::closes_data()
{
    // Every Qt::Key value is nonzero, so 0 can mean the mouse click.
    QTest::addColumn<int>("key"); // 0: click the button
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("esc") << int(Qt::Key_Escape);
    QTest::newRow("click") << 0;
}

void TestRefusalMessage::closes()
{
    QFETCH(int, key);
    QWidget parent;
    parent.show();
    bool isDefault = false;
    testing::ModalWatch watch([&](QWidget* dialog) {
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("okButton"));
        // Only true when the button exists, is the default button and reads exactly OK.
        isDefault = ok && ok->isDefault() && ok->text() == QLatin1String("OK");
        if (key == 0 && ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            QTest::keyClick(dialog, Qt::Key(key));
    });
    // Closed by the key, not by the watchdog's time-out.
    QElapsedTimer clock;
    clock.start();
    kv::showRefusalMessage(&parent);
    // The time is measured around the whole modal showing, from before it opens until the dialog
    // has been closed.
    QVERIFY(clock.elapsed() < 4000);
    QVERIFY(isDefault);
    // Created per showing: nothing of it is left.
    QVERIFY(!parent.findChild<QDialog*>());
}

QTEST_MAIN(TestRefusalMessage)
#include "tst_refusalmessage.moc"
