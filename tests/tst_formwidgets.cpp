// What the main window's form sets on the project's own controls, set the
// way uic sets it (by property name), and set again.
#include "widgets/presetlist.h"
#include "widgets/radiogroup.h"
#include "widgets/skin.h"
#include "widgets/skincontrols.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// Each control is set through the meta-object system, as a form loader does, and then set a second
// time to see that the replacement holds.
class TestFormWidgets : public QObject
{
    Q_OBJECT

private slots:
    void radioItemsCanBeSetAgain();
    void presetListCaptionFollowsItsProperty();
    void presetRowsShowNoRow();
    void imagesByIndex();
};

void TestFormWidgets::radioItemsCanBeSetAgain()
{
    QWidget window;
    auto* group = new kv::RadioGroup(&window);
    group->setGeometry(8, 8, 150, 100);
    // Setting "items" by name goes through the registered property, not a direct call, so the
    // property must be declared.
    group->setProperty("items", QStringList{"I  =", "U ="});
    window.show();
    QCOMPARE(group->count(), 2);
    QCOMPARE(group->items(), (QStringList{"I  =", "U ="}));
    group->item(1)->click();
    QCOMPARE(group->itemIndex(), 1);

    // The QPointer turns null when its button is deleted, so the check below shows that setItems
    // removes the old buttons.
    QPointer<QRadioButton> old = group->item(0);
    // The spy starts before setItems, so replacing the items must emit no clicked signal.
    QSignalSpy clicked(group, &kv::RadioGroup::clicked);
    group->setItems({"A", "B", "C"});
    QVERIFY(old.isNull());
    QCOMPARE(group->items(), (QStringList{"A", "B", "C"}));
    // Replacing the items drops the earlier choice: the index goes back to -1.
    QCOMPARE(group->itemIndex(), -1);
    QCOMPARE(clicked.count(), 0);
    // The new items are shown, one column from the top, and work.
    group->layout()->activate();
    QVERIFY(group->item(2)->isVisible());
    // After the layout is activated, the buttons stand in one column, 25 pixels apart, starting 2
    // pixels from the top.
    QCOMPARE(group->item(0)->y(), 2);
    QCOMPARE(group->item(1)->y(), 27);
    QCOMPARE(group->item(2)->y(), 52);
    group->item(2)->click();
    QCOMPARE(group->itemIndex(), 2);
    // A single click on a new button emits clicked once, so the new buttons are connected.
    QCOMPARE(clicked.count(), 1);
}

void TestFormWidgets::presetListCaptionFollowsItsProperty()
{
    kv::PresetList list;
    // The property sets the list's accessible name and the caption line's text.
    list.setProperty("dropDownCaption", QStringLiteral("A hangfal típusa"));
    QCOMPARE(list.accessibleName(), QStringLiteral("A hangfal típusa"));
    QCOMPARE(list.dropDownCaptionLine()->text(), QStringLiteral("A hangfal típusa"));
    // Set again once the drop-down part is built.
    list.setDropDownCaption(QStringLiteral("Limiter típusa"));
    QCOMPARE(list.dropDownCaptionLine()->text(), QStringLiteral("Limiter típusa"));
    QCOMPARE(list.dropDownCaptionLine()->accessibleName(), QStringLiteral("Limiter típusa"));
    // Set once more after the caption line exists, the new caption reaches the line's text, the
    // line's accessible name and the list's accessible name.
    QCOMPARE(list.accessibleName(), QStringLiteral("Limiter típusa"));
}

void TestFormWidgets::presetRowsShowNoRow()
{
    kv::PresetList list;
    list.setRows({"Szabadon választott", "Zavav Lite 8"});
    QCOMPARE(list.count(), 2);
    // After setRows no row is current: the index is -1 and the text is empty.
    QCOMPARE(list.currentIndex(), -1);
    QCOMPARE(list.currentText(), QString());
    QSignalSpy changed(&list, &QComboBox::currentIndexChanged);
    list.setCurrentIndex(0);
    QCOMPARE(changed.count(), 1);
    // New rows replace the old ones, and again none is shown.
    list.setRows({"Soros -> 2 ellenállással"});
    QCOMPARE(list.count(), 1);
    // Replacing the rows leaves none current again, even though row 0 was chosen.
    QCOMPARE(list.currentIndex(), -1);
}

void TestFormWidgets::imagesByIndex()
{
    kv::SpeedButton button;
    QVERIFY(button.icon().isNull());
    button.setProperty("ImageIndex", static_cast<int>(kv::ButtonImage::Calculate));
    QCOMPARE(button.imageIndex(), static_cast<int>(kv::ButtonImage::Calculate));
    QVERIFY(!button.icon().isNull());
    // ButtonImageCount is one past the last image, so it is refused: the index becomes -1 and the
    // icon is cleared.
    button.setProperty("ImageIndex", kv::ButtonImageCount);
    QCOMPARE(button.imageIndex(), -1);
    QVERIFY(button.icon().isNull());

    kv::StatusButton maker;
    maker.setProperty("ImageIndex", static_cast<int>(kv::StatusImage::Info));
    QVERIFY(!maker.icon().isNull());
    maker.setProperty("ImageIndex", kv::StatusImageCount);
    // StatusButton follows the same rule, with StatusImageCount as its first out-of-range index.
    QVERIFY(maker.icon().isNull());
}

QTEST_MAIN(TestFormWidgets)
#include "tst_formwidgets.moc"
