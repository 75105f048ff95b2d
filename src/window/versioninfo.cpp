/*
 * Checks a file name, loads that file's version resource and fills the eight text values from the
 * string table of the resource's first translation. SetFileName calls ReadFileVersionInfo only for
 * an existing file that is not a directory. ReadFileVersionInfo builds one key path per value and
 * asks ReadStringName for each. The values change only when the resource loads, is not empty, has
 * a root block and names a translation.
 */
#include "window/versioninfo.h"

#include "core/versionresource.h"

#include <QFileInfo>

TsxVersionInfo::TsxVersionInfo(QObject* parent) : QObject(parent) {}

void TsxVersionInfo::SetFileName(const QString& name)
{
    const QFileInfo file(name);
    // A rejected name clears only fileName_, so the text values keep whatever the previous read
    // stored.
    if (!name.isEmpty() && file.exists() && !file.isDir()) {
        fileName_ = name;
        ReadFileVersionInfo();
    } else {
        fileName_.clear();
    }
}

void TsxVersionInfo::ReadFileVersionInfo()
{
    const std::optional<std::vector<std::uint8_t>> resource =
        kv::loadVersionResource(QFile::encodeName(fileName_).toStdString());
    if (!resource || resource->empty())
        return;
    // The root path must resolve before any string is read; if it does not, the values from an
    // earlier read stay.
    if (!kv::queryVersionValue(*resource, "\\"))
        return;
    const auto translation = kv::firstTranslation(*resource);
    if (!translation)
        return;
    // Four upper-case hex digits, zero-padded: 0x0409 gives "0409" and 0x04E4 gives "04E4", so the
    // prefix becomes \StringFileInfo\040904E4.
    const auto hex4 = [](std::uint16_t v) {
        return QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0')).toUpper();
    };
    const QString prefix =
        QStringLiteral("\\StringFileInfo\\") + hex4(translation->first) + hex4(translation->second);
    const struct {
        const char* name;
        QString* value;
    } values[] = {
        {"CompanyName", &companyName_},       {"FileDescription", &fileDescription_},
        {"FileVersion", &fileVersion_},       {"InternalName", &internalName_},
        {"LegalCopyright", &legalCopyright_}, {"OriginalFilename", &originalFilename_},
        {"ProductName", &productName_},       {"ProductVersion", &productVersion_},
    };
    // Every value is overwritten, so a key missing from this resource leaves that value empty even
    // if an earlier file set it.
    for (const auto& v : values)
        *v.value = ReadStringName(*resource, prefix + QLatin1Char('\\') + QLatin1String(v.name));
}

QString TsxVersionInfo::ReadStringName(std::span<const std::uint8_t> resource, const QString& key)
{
    const std::optional<kv::VersionValue> value =
        kv::queryVersionValue(resource, key.toStdString());
    if (!value)
        return {};
    return QString::fromStdString(kv::versionText(*value));
}
