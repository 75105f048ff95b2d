// A history list: lines are appended at the end or all removed; one line can
// be selected, and the line the keys reach is selected. Its lines can be
// copied: Ctrl+C and the context menu's "Másolás" copy the selected line,
// "Összes másolása" every line. The Delete key and the menu's "Előzmények
// törlése" ask for the list to be cleared (`clearRequested`): the owner
// clears it as its own clear button does; Delete then tells a screen reader
// that the list is empty.
#pragma once

#include <QListWidget>

class QAction;

namespace kv
{

class HistoryList : public QListWidget
{
    Q_OBJECT

public:
    explicit HistoryList(QWidget* parent = nullptr);
    ~HistoryList() override;

    // Appends a line at the end and scrolls it into view.
    void appendLine(const QString& line);

    void copySelected() const;
    void copyAll() const;

signals:
    void clearRequested();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The line the keys are on is the selected one, which Ctrl+C copies and
    // a screen reader says is selected.
    void selectCurrent();
    void updateActions();
    // Puts the widest line's size on the last line again, or forgets it
    // when the list is empty.
    void keepWidestSize();

    QAction* copy_ = nullptr;
    QAction* copyAll_ = nullptr;
    QAction* clear_ = nullptr;
    QSize widest_; // the largest size of a line since the list was last empty
};

} // namespace kv
