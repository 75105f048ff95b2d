#include "widgets/radiogroup.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kv
{

RadioGroup::RadioGroup(QWidget* parent) : QWidget(parent)
{
    // One column from the top: items 22 pixels high, 25 apart.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 2, 0, 0);
    column->setSpacing(3);
    column->addStretch();
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    for (const QRadioButton* button : items_)
        texts << button->text();
    return texts;
}

void RadioGroup::setItems(const QStringList& items)
{
    setItemIndex(-1);
    qDeleteAll(items_);
    items_.clear();
    auto* column = static_cast<QVBoxLayout*>(layout());
    for (int i = 0; i < items.size(); ++i) {
        // Auto-exclusive items: Qt keeps one Tab stop for the group, and a
        // click on the selected item leaves it selected.
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(QStringLiteral("item%1").arg(i));
        button->setAutoExclusive(true);
        button->installEventFilter(this);
        connect(button, &QAbstractButton::clicked, this, [this, i] {
            if (i != index_)
                select(i);
        });
        button->setFixedHeight(22);
        column->insertWidget(i, button, 0, Qt::AlignLeft);
        if (isVisible())
            button->show();
        items_.push_back(button);
    }
}

QRadioButton* RadioGroup::item(int index) const
{
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

void RadioGroup::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        index_ = -1;
        // An auto-exclusive item cannot be unticked while it is the one.
        for (QRadioButton* button : items_) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
        return;
    }
    if (index != index_)
        select(index);
}

// Every arrow key moves the focus to the item before or after, in one
// column; from the selected item it selects the next one too, as Qt's
// radio buttons do.
bool RadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int step = key == Qt::Key_Up || key == Qt::Key_Left      ? -1
                     : key == Qt::Key_Down || key == Qt::Key_Right ? 1
                                                                   : 0;
    const auto from = std::find(items_.begin(), items_.end(), watched);
    if (step == 0 || from == items_.end())
        return QWidget::eventFilter(watched, event);
    for (int i = static_cast<int>(from - items_.begin()) + step; i >= 0 && i < count(); i += step) {
        QRadioButton* next = item(i);
        if (next->isHidden() || !next->isEnabled())
            continue;
        const bool choose = (*from)->isChecked();
        next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        if (choose)
            next->click();
        break;
    }
    return true;
}

void RadioGroup::select(int index)
{
    index_ = index;
    item(index)->setChecked(true);
    emit clicked();
}

} // namespace kv
