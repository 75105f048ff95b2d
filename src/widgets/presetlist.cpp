#include "widgets/presetlist.h"

#include "widgets/accessibility.h"
#include "widgets/skin.h"
#include "widgets/textfit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace kv
{
namespace
{

// The list of the drop-down part with a caption line, one row high, in its
// top margin.
class CaptionedListView : public QListView
{
public:
    explicit CaptionedListView(const QString& caption)
    {
        caption_ = new QLabel(caption, this);
        caption_->setObjectName(QStringLiteral("dropDownCaption"));
        caption_->setIndent(4);
        caption_->setAutoFillBackground(true);
        QPalette palette = caption_->palette();
        palette.setColor(QPalette::Window, QColor(skin::PanelCaptionBottom));
        palette.setColor(QPalette::WindowText, QColor(skin::CaptionText));
        caption_->setPalette(palette);
        QFont bold = caption_->font();
        bold.setBold(true);
        caption_->setFont(bold);
        caption_->setAccessibleName(caption);
    }

    QLabel* captionLine() const { return caption_; }

    // Called before every showing, so the margin follows font and scaling.
    void fitCaption()
    {
        setViewportMargins(0, std::max(sizeHintForRow(0), fontMetrics().height()), 0, 0);
        placeCaption();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QListView::resizeEvent(event);
        placeCaption();
    }

private:
    void placeCaption()
    {
        const QRect inner = contentsRect();
        caption_->setGeometry(inner.left(), inner.top(), inner.width(), viewportMargins().top());
    }

    QLabel* caption_;
};

} // namespace

PresetList::PresetList(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setMaxVisibleItems(VisibleRows);
    connect(this, &QComboBox::currentIndexChanged, this, &PresetList::selectShownRow);
}

void PresetList::selectShownRow()
{
    // The drop-down part's selection is the shown row also while it is
    // closed: a screen reader reads a closed list's row as the row selected
    // in its drop-down part. Selected, not made current: a current row of a
    // hidden list would claim the focus.
    if (!list_)
        return;
    const QModelIndex row = model()->index(currentIndex(), modelColumn(), rootModelIndex());
    if (row.isValid())
        list_->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
    else
        list_->selectionModel()->clearSelection();
}

void PresetList::setDropDownCaption(const QString& caption)
{
    caption_ = caption;
    setAccessibleName(caption);
    if (captionLine_) {
        captionLine_->setText(caption);
        captionLine_->setAccessibleName(caption);
    }
}

void PresetList::setRows(const QStringList& rows)
{
    clear();
    addItems(rows);
    setCurrentIndex(-1); // no row and an empty text, until a row is picked
}

QListView* PresetList::dropDownList()
{
    if (!list_) {
        auto* list = new CaptionedListView(caption_);
        setView(list);
        list_ = list;
        captionLine_ = list->captionLine();
        selectShownRow();
    }
    return list_;
}

QLabel* PresetList::dropDownCaptionLine()
{
    dropDownList();
    return captionLine_;
}

void PresetList::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Tab (whose text is a tab character) turns the page it is on; it
    // is no search for a row.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

int PresetList::textRoom() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    constexpr int labelMargin = 2; // inside the field, on each side
    return field.width() - 2 * labelMargin;
}

QFont PresetList::shownFont() const
{
    return fittingFont(font(), currentText(), textRoom());
}

// QComboBox's own painting, with the chosen row in the font that fits it.
void PresetList::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.setFont(shownFont());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void PresetList::showPopup()
{
    auto* list = static_cast<CaptionedListView*>(dropDownList());
    list->fitCaption();
    // As wide as the longest row, with room for the scroll bar where the
    // rows scroll; the combo box keeps the part on the screen.
    const int scrollBar =
        count() > maxVisibleItems() ? list->verticalScrollBar()->sizeHint().width() : 0;
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + scrollBar);
    QComboBox::showPopup();
    // The list opens on the chosen row: a screen reader says which.
    reportFocusOnCurrentItem(list);
}

} // namespace kv
