// The faces are chosen from what is installed: the interface face, the
// about box's serif and the narrow faces for long results.
#include "widgets/fonts.h"
#include "widgets/skin.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

// Rows that give narrowFamilies its own installed list check the choice by itself, on any machine;
// facesInUseAreInstalled goes by the fonts installed where the test runs.
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void narrowFamilies_data();
    void narrowFamilies();
    void facesInUseAreInstalled();
};

void TestFonts::narrowFamilies_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("narrow");

    // Segoe UI has no narrow kind of its own here, so the narrow faces come in the installed
    // list's order; Tahoma and Times New Roman are left out.
    QTest::newRow("Windows with Office")
        << QStringList{"Arial", "Arial Narrow", "Bahnschrift", "Bahnschrift Condensed", "Segoe UI",
                       "Tahoma", "Times New Roman"}
        << "Segoe UI" << QStringList{"Arial Narrow", "Bahnschrift Condensed"};
    // Arial Narrow comes first although Bahnschrift Condensed is listed before it, because it is
    // the narrow kind of the asked-for Arial.
    QTest::newRow("the face's own narrow kind first")
        << QStringList{"Bahnschrift Condensed", "Arial", "Arial Narrow"} << "Arial"
        << QStringList{"Arial Narrow", "Bahnschrift Condensed"};
    // DejaVu Sans Condensed jumps ahead of Liberation Sans Narrow; the other two keep their
    // installed order, and URW Gothic is left out.
    QTest::newRow("Debian")
        << QStringList{"DejaVu Sans", "Liberation Sans Narrow", "DejaVu Sans Condensed",
                       "Liberation Sans", "Nimbus Sans Narrow", "URW Gothic"}
        << "DejaVu Sans"
        << QStringList{"DejaVu Sans Condensed", "Liberation Sans Narrow", "Nimbus Sans Narrow"};
    // "CONDENSED" and "Compressed" both count, so the narrow words are matched whatever their
    // case.
    QTest::newRow("names in any case") << QStringList{"Tahoma", "PT Sans CONDENSED", "Foo Compressed"}
                                       << "Tahoma"
                                       << QStringList{"PT Sans CONDENSED", "Foo Compressed"};
    QTest::newRow("no narrow face installed")
        << QStringList{"Segoe UI", "Tahoma", "Arial", "Times New Roman"} << "Tahoma"
        << QStringList{};
    // The asked-for family is left out of its own list even when it is a narrow face itself.
    QTest::newRow("a narrow face is not narrower than itself")
        << QStringList{"Arial Narrow", "Liberation Sans Narrow"} << "Arial Narrow"
        << QStringList{"Liberation Sans Narrow"};
}

void TestFonts::narrowFamilies()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, family);
    QFETCH(QStringList, narrow);
    // QCOMPARE on the lists checks order as well as content.
    QCOMPARE(kv::narrowFamilies(installed, family), narrow);
}

// What the program draws with is installed here, so no face falls back to
// whatever the platform substitutes (under Wine that was a serif for the
// whole window).
void TestFonts::facesInUseAreInstalled()
{
    const QString face = kv::interfaceFamily();
    QVERIFY2(QFontDatabase::hasFamily(face), qPrintable(face));
    // Where DejaVu Sans is installed, it must be the face that is chosen.
    if (QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
        QCOMPARE(face, QStringLiteral("DejaVu Sans"));
    kv::applySkin(*qApp);
    // QFontInfo names the family actually matched, so a face the platform substituted would show
    // up here as a different name.
    QCOMPARE(QFontInfo(QApplication::font()).family(), face);

    const QString serif = kv::serifFamily();
    QVERIFY2(QFontDatabase::hasFamily(serif), qPrintable(serif));
    QFont font(serif);
    // The serif is checked the same way: the matched family must equal the requested one.
    QCOMPARE(QFontInfo(font).family(), serif);
    for (const QString& narrow : kv::installedNarrowFamilies(face))
        QVERIFY2(QFontDatabase::hasFamily(narrow), qPrintable(narrow));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
