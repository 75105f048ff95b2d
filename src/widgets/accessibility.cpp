#include "widgets/accessibility.h"

#include "widgets/calcpopup.h"
#include "widgets/circuitpicture.h"
#include "widgets/presetlist.h"
#include "widgets/qtdifferences.h"
#include "widgets/radiogroup.h"
#include "widgets/skincontrols.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace kv
{
namespace
{

// One run of text attributes over the whole text: the text has no
// attributes of its own, and a screen reader reads a text run by run.
QString wholeTextRun(int offset, int count, int* startOffset, int* endOffset)
{
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

// The tab widget a plain widget is a page of, or null.
QTabWidget* tabWidgetOfPage(QWidget* widget)
{
    auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

// The stack of a tab widget's pages: a panel without a name, which a screen
// reader passes over (Orca 48 reads a "layered pane" with no items at every
// page change), holding the pages in the order of their tabs, as Qt's own
// stacked widget does (a page's place among the stack's child widgets
// changes as pages are raised).
class PageStackAccessible : public QAccessibleWidget
{
public:
    explicit PageStackAccessible(QStackedWidget* stack)
        : QAccessibleWidget(stack, QAccessible::Grouping)
    {
    }

    int childCount() const override { return stack()->count(); }
    QAccessibleInterface* child(int index) const override
    {
        QWidget* page = stack()->widget(index);
        return page ? QAccessible::queryAccessibleInterface(page) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() && child->object()->isWidgetType()
                   ? stack()->indexOf(static_cast<QWidget*>(child->object()))
                   : -1;
    }

private:
    QStackedWidget* stack() const { return static_cast<QStackedWidget*>(widget()); }
};

// A page of a tab widget, named by its tab: a screen reader says the page's
// name when the focus enters it.
class TabPageAccessible : public QAccessibleWidget
{
public:
    TabPageAccessible(QWidget* page, QTabWidget* tabs)
        : QAccessibleWidget(page, QAccessible::Grouping), tabs_(tabs)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty() && tabs_)
            text = tabs_->tabText(tabs_->indexOf(widget())).remove(QLatin1Char('&'));
        return text;
    }

private:
    QPointer<QTabWidget> tabs_;
};

// A control with one action of its own, done by `act` while the control is
// enabled, and named by its text when it has no accessible name.
class OneActionAccessible : public QAccessibleWidget
{
public:
    OneActionAccessible(QWidget* widget, QAccessible::Role role, QString action,
                        std::function<void()> act)
        : QAccessibleWidget(widget, role), action_(std::move(action)), act_(std::move(act))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget()))
                text = button->text().remove(QLatin1Char('&'));
            else if (const auto* label = qobject_cast<const QLabel*>(widget()))
                text = label->text();
        }
        return text;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << action_;
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != action_)
            QAccessibleWidget::doAction(action);
        else if (widget()->isEnabled())
            act_();
    }

private:
    QString action_;
    std::function<void()> act_;
};

// A check box or radio item whose Toggle action is a click, so it runs what
// a click runs. (Qt's own interface toggles the tick without a click.)
class ClickToggleAccessible : public OneActionAccessible
{
public:
    explicit ClickToggleAccessible(QAbstractButton* button)
        : OneActionAccessible(button,
                              qobject_cast<QRadioButton*>(button) ? QAccessible::RadioButton
                                                                  : QAccessible::CheckBox,
                              toggleAction(), [button] { button->click(); })
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = OneActionAccessible::state();
        state.checkable = true;
        state.checked = static_cast<const QAbstractButton*>(widget())->isChecked();
        return state;
    }
};

// A control whose text interface reads one line the user cannot edit or
// select (what `shown` returns), in one attribute run.
class ShownTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    ShownTextAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Where a character is drawn, on the screen, across the height of the
    // area its line is drawn in (shownRect): flat review reads a text by the
    // lines its characters lie on.
    QRect characterRect(int offset) const override
    {
        const QString line = shown();
        if (offset < 0 || offset >= line.size())
            return {};
        const QFontMetrics metrics(shownFont());
        const QRect room = shownRect();
        const QRect local(room.left() + metrics.horizontalAdvance(line.left(offset)), room.top(),
                          metrics.horizontalAdvance(line.at(offset)), room.height());
        return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        return wholeTextRun(offset, characterCount(), startOffset, endOffset);
    }

protected:
    virtual QString shown() const = 0;
    // The font the line is drawn in, and the area it is drawn in, from its
    // left edge. The area is the control's whole inner height: a control
    // one line high is then a line of flat review together with the field
    // and unit beside it, however its glyphs sit in it.
    virtual QFont shownFont() const { return widget()->font(); }
    virtual QRect shownRect() const { return widget()->contentsRect(); }
};

// A framed label. A result label is read as a read-only result field is: a
// text named by what it shows (its accessible name, such as "CPP"), whose
// text is the result, so a screen reader says both; a caption is a label
// named by its text.
class FramedLabelAccessible : public ShownTextAccessible
{
public:
    explicit FramedLabelAccessible(FramedLabel* label)
        : ShownTextAccessible(label, label->isResult() ? QAccessible::EditableText
                                                       : QAccessible::StaticText)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    // A caption labels its buddy: a screen reader reads it with the field,
    // not as loose text of the panel.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        QWidget* buddy = static_cast<const QLabel*>(widget())->buddy();
        if (buddy && (match & QAccessible::Labelled)) {
            if (QAccessibleInterface* field = QAccessible::queryAccessibleInterface(buddy))
                relations.append({field, QAccessible::Labelled});
        }
        return relations;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = shown();
        return text;
    }

protected:
    QString shown() const override { return label()->text(); }
    QFont shownFont() const override { return label()->shownFont(); }
    QRect shownRect() const override
    {
        const int inset = std::max(label()->indent(), 0);
        return label()->contentsRect().adjusted(inset, 0, -inset, 0);
    }

private:
    const FramedLabel* label() const { return static_cast<const FramedLabel*>(widget()); }
};

// A one-line edit: Qt's own interface, but for the attribute run of the
// text. Qt answers every offset with an empty run, from which Orca reads
// each field without its last character.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value)
            QAccessibleWidget::setText(t, text);
        else if (!edit()->isReadOnly())
            edit()->setText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = edit()->isReadOnly();
        state.editable = !edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text interface
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QRect characterRect(int offset) const override
    {
        const QString shown = edit()->displayText();
        if (offset < 0 || offset >= shown.size())
            return {};
        // Where the line edit draws a text that fits (2 px inside its
        // margins), across its inner height, as a one-line control's text
        // is placed for flat review (ShownTextAccessible).
        const QFontMetrics metrics = edit()->fontMetrics();
        const QRect room = edit()->contentsRect()
                               .marginsRemoved(edit()->textMargins())
                               .adjusted(2, 0, -2, 0);
        const int width = metrics.horizontalAdvance(shown);
        int left = room.left();
        const Qt::Alignment alignment = QStyle::visualAlignment(edit()->layoutDirection(),
                                                                edit()->alignment());
        if (alignment & Qt::AlignRight)
            left = room.right() - width;
        else if (alignment & Qt::AlignHCenter)
            left = room.center().x() - width / 2;
        const QRect local(left + metrics.horizontalAdvance(shown.left(offset)), room.top(),
                          metrics.horizontalAdvance(shown.at(offset)), room.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { edit()->setCursorPosition(startIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        return wholeTextRun(offset, characterCount(), startOffset, endOffset);
    }

    // The editable text interface: as if typed over a selection, so the
    // field's own rules apply.
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        edit()->setSelection(startOffset, endOffset - startOffset);
        edit()->insert(text);
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

// A pick-only drop-down list named by its caption, whose text is the chosen
// row: a screen reader reads it after the name, and a change of the row is
// a change of that text. (On Linux Qt names a combo box by its shown row.)
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
class PresetListAccessible : public ShownTextAccessible, public QAccessibleSelectionInterface
#else
class PresetListAccessible : public ShownTextAccessible
#endif
{
public:
    explicit PresetListAccessible(PresetList* list)
        : ShownTextAccessible(list, QAccessible::ComboBox), announced_(list->currentText())
    {
        if (!qtdiff::comboBoxSelectionInterface())
            QObject::connect(list, &QComboBox::currentIndexChanged, list, [this] { announce(); });
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::SelectionInterface)
            return static_cast<QAccessibleSelectionInterface*>(this);
        return ShownTextAccessible::interface_cast(type);
    }

    // The selection interface: the chosen row, as a row of the drop-down
    // part, is the one selected item.
    int selectedItemCount() const override { return chosenRow() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedItems() const override
    {
        QList<QAccessibleInterface*> items;
        if (QAccessibleInterface* row = chosenRow())
            items.append(row);
        return items;
    }
    bool select(QAccessibleInterface*) override { return false; }
    bool unselect(QAccessibleInterface*) override { return false; }
    bool selectAll() override { return false; }
    bool clear() override { return false; }
#endif

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->dropDownList()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == list()->dropDownList() ? 0 : -1;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return list()->currentText();
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = list()->dropDownCaption();
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->dropDownList()->isVisible();
        state.collapsed = !state.expanded;
        state.readOnly = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << showMenuAction() << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            if (widget()->isEnabled())
                list()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    // Where the screen reader cannot read the chosen row through the
    // selection interface: while the closed list has the focus, its row is
    // its selected text, as in a drop-down list on Windows, and a screen
    // reader reads a new row that comes in selected (Up, Down, Home, End).
    int selectionCount() const override { return rowHighlighted() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = index == 0 && rowHighlighted() ? characterCount() : 0;
    }

protected:
    QString shown() const override { return list()->currentText(); }
    QFont shownFont() const override { return list()->shownFont(); }

private:
    PresetList* list() const { return static_cast<PresetList*>(widget()); }
    bool rowHighlighted() const
    {
        return !qtdiff::comboBoxSelectionInterface() && list()->hasFocus() &&
               !list()->dropDownList()->isVisible();
    }

    // The chosen row of the drop-down part, or null when none is chosen.
    QAccessibleInterface* chosenRow() const
    {
        QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list()->dropDownList());
        QAccessibleTableInterface* table = rows ? rows->tableInterface() : nullptr;
        const int row = list()->currentIndex();
        return table && row >= 0 ? table->cellAt(row, list()->modelColumn()) : nullptr;
    }

    void announce()
    {
        const QString now = list()->currentText();
        if (now == announced_)
            return;
        // The new row goes in before the old one, which then goes: a reader
        // that saw the old row selected hears the new row, not that the
        // selection was deleted.
        QAccessibleTextInsertEvent insert(list(), 0, now);
        QAccessible::updateAccessibility(&insert);
        QAccessibleTextRemoveEvent remove(list(), static_cast<int>(now.size()), announced_);
        announced_ = now;
        QAccessible::updateAccessibility(&remove);
    }

    QString announced_; // the row the last text event told of
};

// A picture read by what it shows: its text is its description, laid over
// the picture from its left, so flat review reads "Soros kapcsolás 2
// ellenállással" where a reader looks, not only the name "Kapcsolási rajz".
class PictureAccessible : public ShownTextAccessible
{
public:
    explicit PictureAccessible(QWidget* picture) : ShownTextAccessible(picture, QAccessible::Graphic)
    {
    }

protected:
    QString shown() const override { return widget()->accessibleDescription(); }
    // One line across the picture's middle (the picture is many lines high).
    QRect shownRect() const override
    {
        const QRect room = widget()->contentsRect();
        const int height = QFontMetrics(shownFont()).height();
        return QRect(room.left(), room.center().y() - height / 2, room.width(), height);
    }
};

// A status panel (the clock): a label whose text is the panel's, so a
// screen reader reads it with the status bar, and flat review where it is.
class StatusPanelAccessible : public ShownTextAccessible
{
public:
    explicit StatusPanelAccessible(StatusPanel* panel)
        : ShownTextAccessible(panel, QAccessible::StaticText)
    {
    }

protected:
    QString shown() const override { return panel()->text(); }
    QRect shownRect() const override { return panel()->textRect(); }

private:
    const StatusPanel* panel() const { return static_cast<const StatusPanel*>(widget()); }
};

// The display of a field's calculator: a read-only text (its accessible
// name, "Kijelző") whose value is the number shown, so a screen reader
// reads the display again at each change while the focus is on it.
class CalcDisplayAccessible : public ShownTextAccessible, public QAccessibleValueInterface
{
public:
    CalcDisplayAccessible(QLabel* display, CalcPopup* popup)
        : ShownTextAccessible(display, QAccessible::EditableText), popup_(popup)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return ShownTextAccessible::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ShownTextAccessible::state();
        state.readOnly = true;
        return state;
    }

    QVariant currentValue() const override
    {
        return popup_ ? popup_->engine().value() : 0.0;
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

protected:
    QString shown() const override { return static_cast<const QLabel*>(widget())->text(); }

private:
    QPointer<CalcPopup> popup_;
};

QAccessibleInterface* skinnedControls(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);

    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            return new ClickToggleAccessible(button);
        return nullptr;
    }
    if (qobject_cast<StatusBar*>(widget))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (auto* panel = qobject_cast<StatusPanel*>(widget))
        return new StatusPanelAccessible(panel);
    if (auto* link = qobject_cast<LinkLabel*>(widget))
        return new OneActionAccessible(link, QAccessible::Link,
                                       QAccessibleActionInterface::pressAction(),
                                       [link] { link->activate(); });
    if (auto* label = qobject_cast<FramedLabel*>(widget))
        return new FramedLabelAccessible(label);
    if (auto* popup = qobject_cast<CalcPopup*>(widget->parentWidget());
        popup && widget == popup->display())
        return new CalcDisplayAccessible(popup->display(), popup);
    if (qobject_cast<CalcPopup*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return new LineEditAccessible(edit);
    if (auto* list = qobject_cast<PresetList*>(widget))
        return new PresetListAccessible(list);
    if (qobject_cast<PictureBox*>(widget))
        return new PictureAccessible(widget);
    if (qobject_cast<SkinPanel*>(widget) || qobject_cast<RadioGroup*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (auto* frame = qobject_cast<QFrame*>(widget);
        frame && className == QLatin1String("QFrame") &&
        (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    if (auto* stack = qobject_cast<QStackedWidget*>(widget);
        stack && qobject_cast<QTabWidget*>(stack->parentWidget()))
        return new PageStackAccessible(stack);
    if (className == QLatin1String("QWidget")) {
        if (QTabWidget* tabs = tabWidgetOfPage(widget))
            return new TabPageAccessible(widget, tabs);
    }
    // A plain top-level window (no dialog, popup or tool window) is a frame
    // named by its title, as desktop applications' windows are.
    if (className == QLatin1String("QWidget") && widget->isWindow() &&
        widget->windowType() == Qt::Window)
        return new QAccessibleWidget(widget, qtdiff::frameRole());
    return nullptr;
}

// A page of a tab widget that is turned away from with the focus in it
// first hands the focus to the window's next control (the maker panel,
// after the pages); then the new page takes it. The passing focus outside
// the pages is kept from the screen reader: it watches the application's
// Hide events for a page with the focus in it. A focus outside the pages
// that is still there when the turn is done was no passing one (the new
// page had nothing to take it): it is reported then.
class PageTurnFocus : public QObject
{
public:
    using QObject::QObject;

    // True when a focus event (on `object`, at `child`) is to be kept from
    // the screen reader: it goes outside the pages while a page turns.
    static bool passing(QObject* object, int child)
    {
        if (!turning_ || !object || !object->isWidgetType() ||
            turning_->isAncestorOf(static_cast<QWidget*>(object)))
            return false;
        held_ = object;
        heldChild_ = child;
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Hide || !watched || !watched->isWidgetType())
            return false;
        auto* page = static_cast<QWidget*>(watched);
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        if (stack && qobject_cast<QTabWidget*>(stack->parentWidget()) &&
            page->isAncestorOf(QApplication::focusWidget())) {
            // The turn is done within the call that hides the page.
            turning_ = stack;
            held_ = nullptr;
            QTimer::singleShot(0, stack, &PageTurnFocus::turned);
        }
        return false;
    }

private:
    static void turned()
    {
        turning_ = nullptr;
        QPointer<QObject> held = held_;
        held_ = nullptr;
        auto* widget = qobject_cast<QWidget*>(held);
        if (!widget || !widget->hasFocus())
            return;
        QAccessibleEvent focus(widget, QAccessible::Focus);
        focus.setChild(heldChild_);
        QAccessible::updateAccessibility(&focus);
    }

    static inline QPointer<QStackedWidget> turning_;
    static inline QPointer<QObject> held_; // the last focus kept in this turn
    static inline int heldChild_ = -1;
};

// The update handler installed before ours (none in the program), which
// then gets what ours passes on.
QAccessible::UpdateHandler previousUpdateHandler = nullptr;

// Passes every event on to the platform's bridge but the focus passing
// outside the pages as a page turns (see PageTurnFocus), and a change of the
// text, a caret move or a selection change in a text the focus is not in.
// The program writes fields and then moves the focus into one of them; Orca
// reads the events after the move, as if they came from the focused field:
// the caret events make it take the field for already focused and say
// nothing for the focus event itself, the text events make it read the new
// text a second time after the focus.
void passOnUpdate(QAccessibleEvent* event)
{
    const QAccessible::Event type = event->type();
    if (type == QAccessible::Focus && PageTurnFocus::passing(event->object(), event->child()))
        return;
    if (type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged ||
        type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
        type == QAccessible::TextUpdated) {
        auto* widget = qobject_cast<QWidget*>(event->object());
        if (widget && !widget->hasFocus())
            return;
    }
    if (previousUpdateHandler) {
        previousUpdateHandler(event);
        return;
    }
    // With no handler installed, Qt hands the event to the bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&passOnUpdate);
}

} // namespace

void reportFocusOnCurrentItem(QAbstractItemView* view)
{
    const QModelIndex current = view->currentIndex();
    if (!QAccessible::isActive() || !current.isValid())
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface* item = table ? table->cellAt(current.row(), current.column()) : nullptr;
    if (!item)
        return;
    QAccessibleEvent focus(view, QAccessible::Focus);
    focus.setChild(list->indexOfChild(item));
    QAccessible::updateAccessibility(&focus);
}

void announce(QObject* from, const QString& message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!QAccessible::isActive() || message.isEmpty())
        return;
    QAccessibleAnnouncementEvent event(from, message);
    QAccessible::updateAccessibility(&event);
#else
    Q_UNUSED(from);
    Q_UNUSED(message);
#endif
}

void installAccessibility()
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(&skinnedControls);
        previousUpdateHandler = QAccessible::installUpdateHandler(&passOnUpdate);
        qApp->installEventFilter(new PageTurnFocus(qApp));
    }
}

} // namespace kv
