#include "widgets/historylist.h"

#include "widgets/accessibility.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace kv
{

HistoryList::HistoryList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    // Laid out without measuring every line at each new one, so a new line
    // costs little more in a long history than in a short one. Qt sizes
    // every line as the last, so the last carries the size of the widest
    // (appendLine), and the list still scrolls to the end of its longest line.
    setUniformItemSizes(true);
    // The list's white is painted by the list itself, under its frame, and
    // not by its inner part: at 125-175 % that part's device pixels, rounded
    // outwards, can cover the frame's right and bottom lines.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    viewport()->setAutoFillBackground(false);

    // The context menu shows the list's own actions; Ctrl+C is the first
    // one's shortcut while the list has the focus, Delete (keyPressEvent)
    // the last one's.
    copy_ = new QAction(QStringLiteral("Másolás"), this);
    copy_->setObjectName(QStringLiteral("copyAction"));
    copy_->setShortcut(QKeySequence::Copy);
    copy_->setShortcutContext(Qt::WidgetShortcut);
    connect(copy_, &QAction::triggered, this, &HistoryList::copySelected);
    copyAll_ = new QAction(QStringLiteral("Összes másolása"), this);
    copyAll_->setObjectName(QStringLiteral("copyAllAction"));
    connect(copyAll_, &QAction::triggered, this, &HistoryList::copyAll);
    clear_ = new QAction(QStringLiteral("Előzmények törlése"), this);
    clear_->setObjectName(QStringLiteral("clearAction"));
    connect(clear_, &QAction::triggered, this, &HistoryList::clearRequested);
    addAction(copy_);
    addAction(copyAll_);
    addAction(clear_);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(this, &QListWidget::itemSelectionChanged, this, &HistoryList::updateActions);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &HistoryList::updateActions);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &HistoryList::updateActions);
    connect(model(), &QAbstractItemModel::modelReset, this, &HistoryList::updateActions);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &HistoryList::keepWidestSize);
    connect(model(), &QAbstractItemModel::modelReset, this, &HistoryList::keepWidestSize);
    updateActions();
}

// The list's model and selection report their clearing while the base class
// destroys them; by then this object is no history list to update.
HistoryList::~HistoryList()
{
    disconnect(model(), nullptr, this, nullptr);
    disconnect(this, &QListWidget::itemSelectionChanged, this, &HistoryList::updateActions);
}

void HistoryList::appendLine(const QString& line)
{
    auto* item = new QListWidgetItem(line);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.text = line;
    option.features |= QStyleOptionViewItem::HasDisplay;
    const QSize size = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
    widest_ = widest_.expandedTo(size);
    item->setSizeHint(widest_);
    addItem(item);
    scrollToBottom();
}

void HistoryList::keepWidestSize()
{
    if (count() == 0)
        widest_ = QSize();
    else if (item(count() - 1)->sizeHint() != widest_)
        item(count() - 1)->setSizeHint(widest_);
}

void HistoryList::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    selectCurrent();
}

void HistoryList::selectCurrent()
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && !selectionModel()->isSelected(current))
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

void HistoryList::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Delete) && clear_->isEnabled()) {
        clear_->trigger();
        if (count() == 0)
            announce(this, QStringLiteral("Előzmények törölve, a lista üres."));
        return;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // A move key that moves nothing (the list's one line, or its end)
    // still tells a screen reader where the focus is: on the current line.
    const int key = event->key();
    const bool moveKey = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home ||
                         key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    if (moveKey) {
        selectCurrent();
        if (currentRow() == before)
            reportFocusOnCurrentItem(this);
    }
}

void HistoryList::copySelected() const
{
    QStringList lines;
    for (const QListWidgetItem* item : selectedItems())
        lines << item->text();
    if (!lines.isEmpty())
        QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void HistoryList::copyAll() const
{
    QStringList lines;
    for (int i = 0; i < count(); ++i)
        lines << item(i)->text();
    if (!lines.isEmpty())
        QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void HistoryList::updateActions()
{
    copy_->setEnabled(!selectedItems().isEmpty());
    copyAll_->setEnabled(count() > 0);
    clear_->setEnabled(count() > 0);
    // A screen reader says how many lines a list has, and nothing of a
    // list with none: there the description says it is an empty list.
    setAccessibleDescription(count() > 0 ? QString() : QStringLiteral("üres lista"));
}

} // namespace kv
