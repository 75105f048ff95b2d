// The version reader against Windows' own version API (GetFileVersionInfo,
// VerQueryValue), file by file: the program itself, its installer, the PE
// files the version tests build, and every PE file of the reader's fuzzing
// corpus. For each, the reader's eight values must be what the API gives
// when it is asked the same questions in the same order, and the fixed part
// and the first translation must be the same bytes.
#include "core/versionresource.h"
#include "resourcefiles.h"
#include "tools/versionbuilder.h"
#include "window/versioninfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

#include <optional>
#include <vector>

namespace
{

const char* const ValueNames[] = {"CompanyName",      "FileDescription", "FileVersion",
                                  "InternalName",     "LegalCopyright",  "OriginalFilename",
                                  "ProductName",      "ProductVersion"};

// What one read finds: the eight values (all empty when the read stops
// early), and the fixed part and first translation when they are there.
struct Reading {
    QStringList values = QStringList(8, QString());
    QByteArray fixed;
    std::optional<std::pair<quint16, quint16>> translation;
};

std::wstring wide(const QString& text)
{
    return text.toStdWString();
}

// Windows' answer, by the steps the reader takes.
Reading readWithWindows(const QString& path)
{
    Reading out;
    const std::wstring file = wide(QDir::toNativeSeparators(path));
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
    if (size == 0)
        return out;
    std::vector<BYTE> data(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, data.data()))
        return out;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\", &value, &length))
        return out;
    out.fixed = QByteArray(static_cast<const char*>(value), int(length));
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &value, &length) ||
        length < 4)
        return out;
    const auto* translation = static_cast<const WORD*>(value);
    out.translation = std::make_pair(quint16(translation[0]), quint16(translation[1]));
    const QString prefix = QStringLiteral("\\StringFileInfo\\%1%2\\")
                               .arg(translation[0], 4, 16, QLatin1Char('0'))
                               .arg(translation[1], 4, 16, QLatin1Char('0'))
                               .toUpper();
    for (int i = 0; i < 8; ++i) {
        const std::wstring key = wide(prefix + QLatin1String(ValueNames[i]));
        if (VerQueryValueW(data.data(), key.c_str(), &value, &length) && value) {
            const auto* text = static_cast<const wchar_t*>(value);
            UINT chars = 0;
            while (chars < length && text[chars] != 0)
                ++chars;
            out.values[i] = QString::fromWCharArray(text, int(chars));
        }
    }
    return out;
}

// The reader's answer: the component the about box uses, and the core
// queries under it for the fixed part and the translation.
Reading readWithReader(const QString& path)
{
    Reading out;
    TsxVersionInfo reader;
    reader.SetFileName(path);
    const QString values[] = {reader.CompanyName(),    reader.FileDescription(),
                              reader.FileVersion(),    reader.InternalName(),
                              reader.LegalCopyright(), reader.OriginalFilename(),
                              reader.ProductName(),    reader.ProductVersion()};
    for (int i = 0; i < 8; ++i)
        out.values[i] = values[i];
    const auto resource = kv::loadVersionResource(QFile::encodeName(path).toStdString());
    if (!resource)
        return out;
    const auto fixed = kv::queryVersionValue(*resource, "\\");
    if (!fixed)
        return out;
    out.fixed = QByteArray(reinterpret_cast<const char*>(fixed->bytes.data()),
                           int(fixed->bytes.size()));
    out.translation = kv::firstTranslation(*resource);
    return out;
}

} // namespace

class TestVersionApi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void agreesWithWindows_data();
    void agreesWithWindows();
    void installerCarriesTheProgramsVersion();

private:
    QTemporaryDir built_;
};

void TestVersionApi::initTestCase()
{
    QVERIFY(built_.isValid());
    // The PE files of the version tests: a whole resource, two
    // translations, a missing string, no translation table, a resource of
    // another type only, of another name only, two languages (US English
    // second), a resource section cut short by the end of the file.
    const auto write = [this](const char* name, const std::vector<std::uint8_t>& pe) {
        QFile file(built_.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(pe.data()), qint64(pe.size()));
    };
    const kv::VersionInfo whole = testing::sampleVersionInfo();
    write("whole.exe", testing::buildPe(kv::buildVersionResource(whole)));
    kv::VersionInfo two = whole;
    two.translations.insert(two.translations.begin(), {0x040E, 0x04E2});
    using Table = std::vector<std::pair<std::string, std::string>>;
    two.strings.insert(two.strings.begin(), Table{{"FileVersion", "2.0"}, {"CompanyName", "Első"}});
    write("two-translations.exe", testing::buildPe(kv::buildVersionResource(two)));
    kv::VersionInfo missing = whole;
    missing.strings[0].erase(missing.strings[0].begin() + 1);
    write("missing-string.exe", testing::buildPe(kv::buildVersionResource(missing)));
    kv::VersionInfo untranslated = whole;
    untranslated.translations.clear();
    write("untranslated.exe", testing::buildPe(kv::buildVersionResource(untranslated)));
    write("other-type.exe", testing::buildPe(kv::buildVersionResource(whole), 24));
    write("other-name.exe", testing::buildPe(kv::buildVersionResource(whole), 16, 2));
    write("english-second.exe", testing::buildPe({{0x040E, kv::buildVersionResource(two)},
                                                  {0x0409, kv::buildVersionResource(whole)}}));
    std::vector<std::uint8_t> cut = testing::buildPe(kv::buildVersionResource(whole));
    cut.resize(cut.size() - 16);
    write("cut-short.exe", cut);
}

void TestVersionApi::agreesWithWindows_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("kvintora.exe") << QStringLiteral(KV_APP_PATH);
    QTest::newRow("installer") << QStringLiteral(KV_INSTALLER_PATH);
    for (const QString& name : QDir(built_.path()).entryList(QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(QLatin1String("built/") + name)) << built_.filePath(name);
    const QDir corpus(QStringLiteral(KV_CORPUS_DIR));
    int found = 0;
    for (const QString& name : corpus.entryList(QDir::Files, QDir::Name)) {
        QFile file(corpus.filePath(name));
        if (file.open(QIODevice::ReadOnly) && file.read(2) == "MZ") {
            QTest::newRow(qPrintable(QLatin1String("corpus/") + name)) << corpus.filePath(name);
            ++found;
        }
    }
    QVERIFY2(found > 0, "no PE file in the corpus");
}

void TestVersionApi::agreesWithWindows()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path + QLatin1String(" is missing")));
    const Reading windows = readWithWindows(path);
    const Reading reader = readWithReader(path);
    QCOMPARE(reader.values, windows.values);
    QCOMPARE(reader.fixed.toHex(), windows.fixed.toHex());
    QCOMPARE(reader.translation, windows.translation);
}

void TestVersionApi::installerCarriesTheProgramsVersion()
{
    const QString installer = QStringLiteral(KV_INSTALLER_PATH);
    QVERIFY2(QFile::exists(installer), "the installer is made by the target windows-packages");
    const Reading program = readWithReader(QStringLiteral(KV_APP_PATH));
    QCOMPARE(program.values[2], QStringLiteral("1.4.3.25"));
    QCOMPARE(readWithReader(installer).values, program.values);
    // The same fixed version numbers (the structure's words 2 to 5).
    QCOMPARE(readWithWindows(installer).fixed.mid(8, 16).toHex(), program.fixed.mid(8, 16).toHex());
}

QTEST_GUILESS_MAIN(TestVersionApi)
#include "tst_versionapi.moc"
