// Version resources: building and querying one, finding it in PE files and
// in our own executable, the reader component, and hostile input.
#include "core/versionresource.h"
#include "resourcefiles.h"
#include "tools/versionbuilder.h"
#include "window/versioninfo.h"
#include "workingdirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace
{

QString text(const std::vector<std::uint8_t>& resource, const char* path)
{
    const auto value = kv::queryVersionValue(resource, path);
    return value ? QString::fromStdString(kv::versionText(*value)) : QStringLiteral("<none>");
}

// The path is returned whether or not the file could be opened, so a write that fails shows up
// only when the caller later loads the file.
QString writeFile(const QTemporaryDir& dir, const QString& name,
                  const std::vector<std::uint8_t>& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    return path;
}

// Made absolute while the working directory is the build's: under Wine a
// path without a drive is read on the working directory's drive.
const QString AppPath = QFileInfo(QStringLiteral(KV_APP_PATH)).absoluteFilePath();

} // namespace

// Each slot is one Qt Test case; the ones named with _data fill rows that QTest runs through the
// slot of the same name without the suffix.
class TestVersionInfo : public QObject
{
    Q_OBJECT

private slots:
    void buildAndQuery();
    void findsTheResourceInAPeFile();
    void takesTheResourceWindowsTakes_data();
    void takesTheResourceWindowsTakes();
    void findsTheResourceInElfFiles_data();
    void findsTheResourceInElfFiles();
    void ownExecutableCarriesItsResource();
    void readerByBareNameFromTheProgramsFolder();
    void readerFromAnotherFolderReadsNothing();
    void readerKeepsValuesOnFailure();
    void readerUsesTheFirstTranslation();
    void missingStringEmptiesOnlyItsProperty();
    void hostilePeFilesNeverReadOutOfBounds();
    void hostileResourcesNeverReadOutOfBounds();
};

void TestVersionInfo::buildAndQuery()
{
    // Builds the resource from the shared sample and reads it back by path, so building and
    // querying are checked together.
    const std::vector<std::uint8_t> resource = kv::buildVersionResource(testing::sampleVersionInfo());
    const auto fixed = kv::queryVersionValue(resource, "\\");
    QVERIFY(fixed);
    // The root path "\\" yields the fixed block: 13 little-endian 32-bit fields, 52 bytes.
    QCOMPARE(fixed->bytes.size(), std::size_t(52));
    // Little-endian, so byte 0 holds the signature's lowest byte and byte 3 its highest.
    QCOMPARE(fixed->bytes[0], std::uint8_t(0xBD)); // signature 0xFEEF04BD
    QCOMPARE(fixed->bytes[3], std::uint8_t(0xFE));
    // The file version's high double word starts at offset 8: its low word (4, the second number)
    // comes first and its high word (1) follows at byte 10.
    QCOMPARE(fixed->bytes[8], std::uint8_t(4)); // 1.4.2.25: the high double word is 1, 4
    QCOMPARE(fixed->bytes[10], std::uint8_t(1));
    // The pair becomes the table key used below, each number as four hex digits: 0x0409 and 0x04E4
    // give "040904E4".
    QCOMPARE(kv::firstTranslation(resource),
             (std::optional<std::pair<std::uint16_t, std::uint16_t>>({0x0409, 0x04E4})));
    QCOMPARE(text(resource, "\\StringFileInfo\\040904E4\\FileVersion"), QStringLiteral("1.4.3.25"));
    QCOMPARE(text(resource, "\\StringFileInfo\\040904E4\\FileDescription"),
             QStringLiteral("Hangtechnikai számítások"));
    // Same key and names in lower case: the lookup ignores case.
    QCOMPARE(text(resource, "\\stringfileinfo\\040904e4\\productname"),
             QStringLiteral("Kvintora kalkulátor"));
    QCOMPARE(text(resource, "\\StringFileInfo\\040904E4\\OriginalFilename"), QString());
    QCOMPARE(text(resource, "\\StringFileInfo\\040904E4\\Comments"), QStringLiteral("<none>"));
    // A key for a translation the resource does not have finds nothing, even though the same value
    // name exists under the right key.
    QCOMPARE(text(resource, "\\StringFileInfo\\040704E4\\FileVersion"), QStringLiteral("<none>"));
}

void TestVersionInfo::findsTheResourceInAPeFile()
{
    const std::vector<std::uint8_t> resource = kv::buildVersionResource(testing::sampleVersionInfo());
    const std::vector<std::uint8_t> pe = testing::buildPe(resource);
    // The search over bytes in memory and the load from a file on disk must both return the
    // resource's exact bytes.
    QCOMPARE(kv::findVersionResource(kv::MemorySource(pe)), resource);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(kv::loadVersionResource(writeFile(dir, "sample.exe", pe).toStdString()), resource);

    // Only the version type is taken.
    QVERIFY(!kv::findVersionResource(kv::MemorySource(testing::buildPe(resource, 24))));
}

// As Windows' version functions find it (tst_versionapi compares the two on
// every PE file of the tests): the resource named 1, in its first language,
// and only from a resource section that is wholly in the file.
void TestVersionInfo::takesTheResourceWindowsTakes_data()
{
    QTest::addColumn<QByteArray>("pe");
    // The test slot maps "no resource found" to an empty QString, so an empty cell here means
    // nothing was found.
    QTest::addColumn<QString>("version"); // empty: none found

    const auto withVersion = [](const char* version) {
        kv::VersionInfo info = testing::sampleVersionInfo();
        // The slot reads FileVersion, so the third string of the first table must be that value
        // for each row to show its label.
        info.strings[0][2].second = version;
        return kv::buildVersionResource(info);
    };
    const auto bytes = [](const std::vector<std::uint8_t>& pe) {
        return QByteArray(reinterpret_cast<const char*>(pe.data()), qsizetype(pe.size()));
    };
    const auto hungarian = withVersion("hu");
    const auto english = withVersion("en");
    const auto german = withVersion("de");
    QTest::newRow("named 1") << bytes(testing::buildPe(english)) << "en";
    // Type 16 with the name 2 instead of 1 is skipped, as the comment above the data function
    // says.
    QTest::newRow("named 2 only") << bytes(testing::buildPe(english, 16, 2)) << "";
    // The first language in the order given wins, even when English comes second.
    QTest::newRow("two languages: the first")
        << bytes(testing::buildPe({{0x040E, hungarian}, {0x0409, english}})) << "hu";
    QTest::newRow("two languages, English first")
        << bytes(testing::buildPe({{0x0409, english}, {0x0407, german}})) << "en";
    // The resource's own bytes are all there, but the section they belong
    // to ends past the end of the file.
    std::vector<std::uint8_t> cut = testing::buildPe(english);
    // Dropping the last 16 bytes leaves the resource's own bytes whole but cuts off the section
    // that holds them.
    cut.resize(cut.size() - 16);
    QTest::newRow("section cut short") << bytes(cut) << "";
}

void TestVersionInfo::takesTheResourceWindowsTakes()
{
    QFETCH(QByteArray, pe);
    QFETCH(QString, version);
    // A view over the QByteArray's bytes, with no copy; pe outlives every use of it in this
    // function.
    const std::span<const std::uint8_t> file(reinterpret_cast<const std::uint8_t*>(pe.data()),
                                             std::size_t(pe.size()));
    const auto resource = kv::findVersionResource(kv::MemorySource(file));
    QCOMPARE(resource ? text(*resource, "\\StringFileInfo\\040904E4\\FileVersion") : QString(),
             version);
}

void TestVersionInfo::findsTheResourceInElfFiles_data()
{
    QTest::addColumn<bool>("wide");
    QTest::addColumn<bool>("bigEndian");
    QTest::newRow("64-bit little-endian") << true << false;
    QTest::newRow("64-bit big-endian") << true << true;
    QTest::newRow("32-bit little-endian") << false << false;
    QTest::newRow("32-bit big-endian") << false << true;
}

void TestVersionInfo::findsTheResourceInElfFiles()
{
    QFETCH(bool, wide);
    QFETCH(bool, bigEndian);
    const std::vector<std::uint8_t> resource = kv::buildVersionResource(testing::sampleVersionInfo());
    const auto elf = testing::buildElf(resource, wide, bigEndian);
    // The same resource, placed in an ELF section, must come back byte for byte for each width and
    // byte order.
    QCOMPARE(kv::findVersionResource(kv::MemorySource(elf)), resource);
    // Another section name, or one that only starts with ours, is not it.
    QVERIFY(!kv::findVersionResource(
        kv::MemorySource(testing::buildElf(resource, wide, bigEndian, ".data"))));
    QVERIFY(!kv::findVersionResource(
        kv::MemorySource(testing::buildElf(resource, wide, bigEndian, ".kvversion2"))));
    // Every truncation is handled: found only while what is read is whole.
    for (std::size_t length = 0; length < elf.size(); ++length) {
        const std::span<const std::uint8_t> cut(elf.data(), length);
        const auto found = kv::findVersionResource(kv::MemorySource(cut));
        if (found)
            QCOMPARE(*found, resource);
    }
}

void TestVersionInfo::ownExecutableCarriesItsResource()
{
    // AppPath is absolute, so this works whatever the working directory is.
    const auto resource = kv::loadVersionResource(AppPath.toStdString());
    QVERIFY(resource);
    QCOMPARE(text(*resource, "\\StringFileInfo\\040904E4\\FileVersion"),
             QStringLiteral("1.4.3.25"));
    QCOMPARE(text(*resource, "\\StringFileInfo\\040904E4\\CompanyName"),
             QStringLiteral("Bravonix"));
    const auto fixed = kv::queryVersionValue(*resource, "\\");
    // At least 16 bytes are needed before bytes 12 and 14 are read.
    QVERIFY(fixed && fixed->bytes.size() >= 16);
    // The fixed version is 1.4.2.25: the third number differs from the text's.
    QCOMPARE(fixed->bytes[12], std::uint8_t(25));
    QCOMPARE(fixed->bytes[14], std::uint8_t(2));
}

void TestVersionInfo::readerByBareNameFromTheProgramsFolder()
{
    const QFileInfo app(AppPath);
    // The bare file name set below is resolved against this folder.
    testing::WorkingDirectory cwd(app.absolutePath());
    TsxVersionInfo reader;
    // FileName then reads back the name as it was given, not made absolute.
    reader.setProperty("FileName", app.fileName()); // through the property: runs SetFileName
    QCOMPARE(reader.FileName(), app.fileName());
    QCOMPARE(reader.FileVersion(), QStringLiteral("1.4.3.25"));
    QCOMPARE(reader.ProductName(), QStringLiteral("Kvintora kalkulátor"));
    // In the program's resource the internal name equals the product name.
    QCOMPARE(reader.InternalName(), QStringLiteral("Kvintora kalkulátor"));
    QCOMPARE(reader.FileDescription(), QStringLiteral("Hangtechnikai számítások"));
    QCOMPARE(reader.CompanyName(), QStringLiteral("Bravonix"));
    QCOMPARE(reader.ProductVersion(), QStringLiteral("1.4.3.25"));
    QVERIFY(!reader.LegalCopyright().isEmpty());
    QCOMPARE(reader.OriginalFilename(), QString());
    // The values are also reachable as Qt properties, by name.
    QCOMPARE(reader.property("FileVersion").toString(), QStringLiteral("1.4.3.25"));
}

void TestVersionInfo::readerFromAnotherFolderReadsNothing()
{
    QTemporaryDir elsewhere;
    testing::WorkingDirectory cwd(elsewhere.path());
    TsxVersionInfo reader;
    reader.SetFileName(QFileInfo(AppPath).fileName());
    // Set from a folder without that file, the name stays empty and, with nothing read before, so
    // do the values.
    QCOMPARE(reader.FileName(), QString());
    QCOMPARE(reader.FileVersion(), QString());
    // The full path reads it from anywhere.
    reader.SetFileName(AppPath);
    QCOMPARE(reader.FileVersion(), QStringLiteral("1.4.3.25"));
}

void TestVersionInfo::readerKeepsValuesOnFailure()
{
    QTemporaryDir dir;
    // Six bytes of text, too short to be any executable format.
    const QString plain = writeFile(dir, "notes.txt", {'n', 'o', ' ', 'r', 'e', 's'});
    kv::VersionInfo noTranslation = testing::sampleVersionInfo();
    // With the translation table gone, there is no key to choose a string table by.
    noTranslation.translations.clear();
    const QString untranslated = writeFile(
        dir, "untranslated.exe", testing::buildPe(kv::buildVersionResource(noTranslation)));

    TsxVersionInfo reader;
    reader.SetFileName(AppPath);
    QCOMPARE(reader.FileVersion(), QStringLiteral("1.4.3.25"));

    reader.SetFileName(dir.filePath("missing.exe")); // no such file
    // A name that is not a file leaves FileName empty but keeps the values read earlier.
    QCOMPARE(reader.FileName(), QString());
    QCOMPARE(reader.FileVersion(), QStringLiteral("1.4.3.25"));

    reader.SetFileName(dir.path()); // a folder
    QCOMPARE(reader.FileName(), QString());

    reader.SetFileName(plain); // a file without a resource
    // A file that exists keeps its name even when it has no resource, and the earlier values stay.
    QCOMPARE(reader.FileName(), plain);
    QCOMPARE(reader.FileVersion(), QStringLiteral("1.4.3.25"));
    QCOMPARE(reader.CompanyName(), QStringLiteral("Bravonix"));

    reader.SetFileName(untranslated); // a resource without a translation table
    // A resource without translations is treated as a failure too, so the old values stay.
    QCOMPARE(reader.FileVersion(), QStringLiteral("1.4.3.25"));
}

void TestVersionInfo::readerUsesTheFirstTranslation()
{
    kv::VersionInfo info = testing::sampleVersionInfo();
    // strings[i] goes with translations[i], so the first table, 040E04E2, is the one the reader
    // must choose.
    info.translations = {{0x040E, 0x04E2}, {0x0409, 0x04E4}};
    info.strings = {{{"FileVersion", "2.0 magyar"}, {"CompanyName", "Első"}},
                    {{"FileVersion", "2.0 english"}, {"CompanyName", "Second"}}};
    QTemporaryDir dir;
    const QString path =
        writeFile(dir, "two.exe", testing::buildPe(kv::buildVersionResource(info)));
    TsxVersionInfo reader;
    reader.SetFileName(path);
    QCOMPARE(reader.FileVersion(), QStringLiteral("2.0 magyar"));
    QCOMPARE(reader.CompanyName(), QStringLiteral("Első"));
}

void TestVersionInfo::missingStringEmptiesOnlyItsProperty()
{
    kv::VersionInfo info = testing::sampleVersionInfo();
    auto& strings = info.strings[0];
    // The sample's first string is CompanyName; removing it leaves the rest of the table.
    strings.erase(strings.begin()); // no CompanyName
    QTemporaryDir dir;
    const QString path =
        writeFile(dir, "partial.exe", testing::buildPe(kv::buildVersionResource(info)));
    TsxVersionInfo reader;
    // Reading the program first sets CompanyName to a non-empty value, so the check below proves
    // that a missing string clears it rather than keeping the old value.
    reader.SetFileName(AppPath);
    reader.SetFileName(path);
    QCOMPARE(reader.CompanyName(), QString());
    // These come from partial.exe, whose sample values equal the program's.
    QCOMPARE(reader.FileVersion(), QStringLiteral("1.4.3.25"));
    QCOMPARE(reader.ProductName(), QStringLiteral("Kvintora kalkulátor"));
}

void TestVersionInfo::hostilePeFilesNeverReadOutOfBounds()
{
    const std::vector<std::uint8_t> resource = kv::buildVersionResource(testing::sampleVersionInfo());
    const std::vector<std::uint8_t> pe = testing::buildPe(resource);
    // Every truncation: found only when the resource is whole.
    for (std::size_t length = 0; length < pe.size(); ++length) {
        // Each prefix is copied into a vector of exactly that length, so any read past its end
        // leaves the allocation.
        const std::vector<std::uint8_t> cut(pe.begin(), pe.begin() + std::ptrdiff_t(length));
        const auto found = kv::findVersionResource(kv::MemorySource(cut));
        if (found)
            QCOMPARE(*found, resource);
    }
    // Seeded corruption of single bytes and of 32-bit fields.
    QRandomGenerator random(20261211);
    for (int round = 0; round < 4000; ++round) {
        std::vector<std::uint8_t> bad = pe;
        // Bounding by size − 4 keeps a 32-bit write at at..at+3 inside the buffer; for example,
        // for a size of 1000, at is at most 995 and the last byte written is 998.
        const std::size_t at = random.bounded(quint32(bad.size() - 4));
        if (round % 2 == 0)
            bad[at] = static_cast<std::uint8_t>(random.bounded(256));
        else
            testing::put32(bad, at, random.generate());
        const auto found = kv::findVersionResource(kv::MemorySource(bad));
        if (found) {
            // Any resource found must respect the size limit, and querying it must not fail.
            QVERIFY(found->size() <= kv::MaxResourceSize);
            (void)kv::queryVersionValue(*found, "\\StringFileInfo\\040904E4\\FileVersion");
        }
    }
}

void TestVersionInfo::hostileResourcesNeverReadOutOfBounds()
{
    const std::vector<std::uint8_t> resource = kv::buildVersionResource(testing::sampleVersionInfo());
    const char* paths[] = {"\\", "\\VarFileInfo\\Translation",
                           "\\StringFileInfo\\040904E4\\ProductVersion"};
    // <= includes the whole resource along with every shorter prefix.
    for (std::size_t length = 0; length <= resource.size(); ++length) {
        const std::span<const std::uint8_t> cut(resource.data(), length);
        for (const char* path : paths) {
            const auto value = kv::queryVersionValue(cut, path);
            if (value) {
                // A value that is found must point inside the prefix it was read from, start and
                // end.
                QVERIFY(value->bytes.data() >= cut.data());
                QVERIFY(value->bytes.data() + value->bytes.size() <= cut.data() + cut.size());
            }
        }
    }
    // A node whose length is below its header, and one far past the data.
    std::vector<std::uint8_t> bad = resource;
    // The first 16-bit field of the root node is its length; 2 is smaller than the node's own
    // header.
    testing::put16(bad, 0, 2);
    QVERIFY(!kv::queryVersionValue(bad, "\\"));
    testing::put16(bad, 0, 0xFFFF);
    QVERIFY(!kv::queryVersionValue(bad, "\\"));
}

// No application object is created, so the reader and the lookups run without one.
QTEST_APPLESS_MAIN(TestVersionInfo)
#include "tst_versioninfo.moc"
