#include "window/historypages.h"

#include "widgets/historylist.h"
#include "widgets/skin.h"
#include "widgets/skincontrols.h"
#include "window/form.h"

#include <QLabel>

namespace historypages
{

namespace
{
// Where the columns of an input row start, and their widths.
constexpr int CaptionX = 8, CaptionW = 138;
constexpr int EntryX = 150, EntryW = 120;
constexpr int UnitX = 276, UnitW = 96;
} // namespace

void placeNumberRows(TLimiter& w, QWidget* panel, std::initializer_list<NumberRow> rows)
{
    using form::place;
    for (const NumberRow& row : rows) {
        auto* caption = place<kv::FramedLabel>(panel, row.caption.name,
                                               QRect(CaptionX, row.top, CaptionW, RowH),
                                               QString::fromUtf8(row.captionText));
        const QString zero =
            row.zeroWithDecimals ? form::zeroText(panel, row.decimals) : QStringLiteral("0");
        auto* field = form::numberField(panel, row.field.name, QRect(EntryX, row.top, EntryW, RowH),
                                        0, row.max, row.decimals, zero);
        auto* unit = place<QLabel>(panel, row.unit.name, QRect(UnitX, row.top, UnitW, RowH),
                                   QString::fromUtf8(row.unitText));
        form::name(field, caption);
        form::unit(caption, unit);
        w.*row.caption.member = caption;
        w.*row.field.member = field;
        w.*row.unit.member = unit;
    }
}

QLineEdit* placeNameRow(QWidget* panel, const char* captionName, kv::FramedLabel*& caption,
                        const char* fieldName)
{
    caption = form::place<kv::FramedLabel>(panel, captionName, QRect(CaptionX, 25, CaptionW, RowH),
                                           QStringLiteral("Név:"));
    auto* field = form::place<QLineEdit>(panel, fieldName, QRect(EntryX, 25, EntryW, RowH));
    field->setMaxLength(8);
    form::name(field, caption);
    return field;
}

void placeOutputParts(TLimiter& w, QWidget* panel, const OutputParts& parts)
{
    using form::place;
    auto* calculate = place<kv::SpeedButton>(panel, parts.calculate.name, QRect(8, 25, 42, 42),
                                             kv::ButtonImage::Calculate);
    auto* clear = place<kv::SpeedButton>(panel, parts.clear.name, QRect(54, 25, 42, 42),
                                         kv::ButtonImage::TrashEmpty);
    auto* history = place<kv::HistoryList>(panel, parts.history.name, QRect(8, 72, 326, 74));
    auto* clearHistory = place<kv::SpeedButton>(
        panel, parts.clearHistory.name, QRect(338, 72, 34, 74), kv::ButtonImage::TrashEmpty);
    calculate->setAccessibleName(QStringLiteral("Számítás"));
    clear->setAccessibleName(QStringLiteral("Bemenetek törlése"));
    history->setAccessibleName(QStringLiteral("Előzmények"));
    clearHistory->setAccessibleName(QStringLiteral("Előzmények törlése"));
    QObject::connect(calculate, &QToolButton::clicked, &w, parts.calculateClick);
    QObject::connect(clear, &QToolButton::clicked, &w, parts.clearClick);
    QObject::connect(clearHistory, &QToolButton::clicked, &w, parts.clearHistoryClick);
    // Delete in the list, or its menu's entry, is a click of the trash button.
    QObject::connect(history, &kv::HistoryList::clearRequested, clearHistory,
                     &QToolButton::click);
    w.*parts.calculate.member = calculate;
    w.*parts.clear.member = clear;
    w.*parts.history.member = history;
    w.*parts.clearHistory.member = clearHistory;
}

} // namespace historypages
