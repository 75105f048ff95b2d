// A radio group without caption bar: one column of items, at most one
// selected. `clicked` is raised whenever the selected item changes to
// another item, by the user or by code; selecting no item (-1) in code
// raises nothing.
//
// From the keyboard it is one stop in the Tab order: Tab enters it at the
// item last focused, the arrow keys move between the items and Space
// chooses the focused one.
#pragma once

#include <QWidget>

#include <vector>

class QRadioButton;

namespace kv
{

class RadioGroup : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex)
    Q_PROPERTY(QStringList items READ items WRITE setItems)

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    // The items' texts, from the top; setting them selects no item.
    QStringList items() const;
    void setItems(const QStringList& items);

    int itemIndex() const { return index_; }
    void setItemIndex(int index);
    QRadioButton* item(int index) const;
    int count() const { return static_cast<int>(items_.size()); }

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void select(int index);

    std::vector<QRadioButton*> items_;
    int index_ = -1;
};

} // namespace kv
