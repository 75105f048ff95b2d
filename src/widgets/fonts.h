// The faces the calculator draws with, chosen from what the platform has
// installed: Linux desktops have DejaVu and Liberation, Windows has its own
// (Segoe UI or Tahoma, Times New Roman, perhaps Arial Narrow).
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace kv
{

// The face of the whole interface: DejaVu Sans, the face it was laid out
// in, where it is installed; otherwise the platform's own interface face.
QString interfaceFamily();

// A serif face with the metrics of Times New Roman, in which the about box
// was laid out: Times New Roman itself where installed (Windows), else a
// metric-compatible one (Liberation Serif, Tinos); else the platform's
// default serif.
QString serifFamily();

// The installed faces narrower than `family`, best first: those whose
// names say so ("Narrow", "Condensed", "Compressed"), of `family`'s own
// kind first (DejaVu Sans Condensed for DejaVu Sans, Arial Narrow for
// Arial), then the rest in `installed`'s order. Pure: `installed` is the
// list of installed families.
QStringList narrowFamilies(const QStringList& installed, const QString& family);

// The same for the faces installed here.
QStringList installedNarrowFamilies(const QString& family);

} // namespace kv
