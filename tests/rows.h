// Data rows that run once per decimal separator.
#pragma once

#include <QTest>

#include <functional>

namespace testing
{

// Adds the row NAME twice, as "NAME [comma]" and "NAME [point]"; `fill`
// writes the row's columns, given the locale's name ("comma" or "point",
// see localeNamed) and its separator.
inline void addLocaleRows(
    const char* name,
    const std::function<void(QTestData& row, const char* locale, char separator)>& fill)
{
    for (const char* locale : {"comma", "point"}) {
        QTestData& row = QTest::addRow("%s [%s]", name, locale);
        fill(row, locale, locale[0] == 'c' ? ',' : '.');
    }
}

} // namespace testing
