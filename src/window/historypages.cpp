#include "window/historypages.h"

#include "window/form.h"

namespace historypages
{

void nameNumberRow(kv::FramedLabel* caption, kv::NumericEdit* field, const QLabel* unit)
{
    form::name(field, caption);
    form::unit(caption, unit);
}

void connectOutputParts(TLimiter& w, const OutputParts& parts)
{
    QObject::connect(parts.calculate, &QToolButton::clicked, &w, parts.calculateClick);
    QObject::connect(parts.clear, &QToolButton::clicked, &w, parts.clearClick);
    QObject::connect(parts.clearHistory, &QToolButton::clicked, &w, parts.clearHistoryClick);
    // Delete in the list, or its menu's entry, is a click of the trash button.
    QObject::connect(parts.history, &kv::HistoryList::clearRequested, parts.clearHistory,
                     &QToolButton::click);
}

} // namespace historypages
