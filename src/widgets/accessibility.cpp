#include "accessibility.h"

#include "circuitpicture.h"
#include "presetlist.h"
#include "radiogroup.h"
#include "skincontrols.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QListView>
#include <QRadioButton>

#include <functional>

namespace kv
{
namespace
{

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

// A framed label. A result label is named by what it shows (its accessible
// name, such as "CPP") and its text is read through the text interface, as
// a read-only result field's is; a caption is named by its text.
class FramedLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit FramedLabelAccessible(FramedLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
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

    QString text(int startOffset, int endOffset) const override
    {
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
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString shown() const { return static_cast<const QLabel*>(widget())->text(); }
};

// A pick-only drop-down list named by its caption. (On Linux Qt names a
// combo box by its shown row, which is its value.)
class PresetListAccessible : public QAccessibleWidget
{
public:
    explicit PresetListAccessible(PresetList* list) : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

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

private:
    PresetList* list() const { return static_cast<PresetList*>(widget()); }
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
    if (auto* button = qobject_cast<StatusButton*>(widget))
        return new OneActionAccessible(button, QAccessible::PushButton,
                                       QAccessibleActionInterface::pressAction(),
                                       [button] { button->click(); });
    if (qobject_cast<StatusPanel*>(widget))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (auto* link = qobject_cast<LinkLabel*>(widget))
        return new OneActionAccessible(link, QAccessible::Link,
                                       QAccessibleActionInterface::pressAction(),
                                       [link] { link->activate(); });
    if (auto* label = qobject_cast<FramedLabel*>(widget))
        return new FramedLabelAccessible(label);
    if (auto* list = qobject_cast<PresetList*>(widget))
        return new PresetListAccessible(list);
    if (qobject_cast<PictureBox*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (qobject_cast<SkinPanel*>(widget) || qobject_cast<RadioGroup*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (auto* frame = qobject_cast<QFrame*>(widget);
        frame && className == QLatin1String("QFrame") &&
        (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    // A plain top-level window (no dialog, popup or tool window) is a frame
    // named by its title, as desktop applications' windows are.
    if (className == QLatin1String("QWidget") && widget->isWindow() &&
        widget->windowType() == Qt::Window)
        return new QAccessibleWidget(widget, QAccessible::Border);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(&skinnedControls);
    }
}

} // namespace kv
