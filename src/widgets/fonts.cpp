/*
 * Picks font families from those installed. The interface and serif faces take the first name from
 * a preferred list that QFontDatabase reports; otherwise they ask QFontInfo which face the
 * platform's default resolves to. The narrow-face search filters a list of families by words in
 * their names, and it is memoised per family in a static hash, so QFontDatabase::families is read
 * once for each family asked about.
 */
#include "widgets/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

namespace kv
{
namespace
{

QString firstInstalled(const QStringList& wanted)
{
    for (const QString& family : wanted) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return {};
}

bool namedNarrow(const QString& family)
{
    // A word matches anywhere in the name, ignoring case, so both "Arial Narrow" and "DejaVu Sans
    // Condensed" count.
    for (const char* word : {"Narrow", "Condensed", "Compressed"}) {
        if (family.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QString interfaceFamily()
{
    const QString designed = firstInstalled({QStringLiteral("DejaVu Sans")});
    if (!designed.isEmpty())
        return designed;
    // The face the platform's interface font really is: Windows names it
    // by an alias ("MS Shell Dlg") that stands for another face.
    return QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
}

QString serifFamily()
{
    const QString metric =
        firstInstalled({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                        QStringLiteral("Tinos")});
    if (!metric.isEmpty())
        return metric;
    // When none of the preferred faces is installed, a font hinted as serif names the platform's
    // default serif family, and QFontInfo gives the face that family really resolves to.
    QFont serif;
    serif.setStyleHint(QFont::Serif);
    serif.setFamily(serif.defaultFamily());
    return QFontInfo(serif).family();
}

QStringList narrowFamilies(const QStringList& installed, const QString& family)
{
    QStringList own;
    QStringList others;
    for (const QString& candidate : installed) {
        // The family itself is skipped, even when its own name contains a narrow word.
        if (candidate == family || !namedNarrow(candidate))
            continue;
        // With an empty family every match goes to others, which keeps installed's order.
        if (!family.isEmpty() && candidate.startsWith(family, Qt::CaseInsensitive))
            own.append(candidate);
        else
            others.append(candidate);
    }
    return own + others;
}

QStringList installedNarrowFamilies(const QString& family)
{
    // The installed faces do not change while the program runs.
    static QHash<QString, QStringList> known;
    const auto found = known.constFind(family);
    if (found != known.cend())
        return *found;
    // insert returns an iterator to the stored list, so the first call both fills the cache and
    // returns the list from it.
    return *known.insert(family, narrowFamilies(QFontDatabase::families(), family));
}

} // namespace kv
