// A pick-only drop-down list (no free text) with a caption line on top of
// its drop-down part. It starts with no row chosen; `currentIndexChanged`
// reports every change of the shown row, by the user or by code, and none
// for picking the row already shown.
//
// The drop-down part is the combo box's own: it shows up to 8 rows (more
// scroll), is at least as wide as the longest row and is kept on the
// screen by the combo box. The caption line sits in the view's top margin,
// which the combo box counts when it sizes the drop-down part. The part is
// built when first needed, not with the window.
#pragma once

#include <QComboBox>

class QLabel;
class QListView;

namespace kv
{

class PresetList : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QString dropDownCaption READ dropDownCaption WRITE setDropDownCaption)

public:
    static constexpr int VisibleRows = 8;

    explicit PresetList(QWidget* parent = nullptr);

    // The caption line, which is also the list's accessible name.
    QString dropDownCaption() const { return caption_; }
    void setDropDownCaption(const QString& caption);
    // The rows to pick from; none is shown until one is picked.
    void setRows(const QStringList& rows);

    QLabel* dropDownCaptionLine();
    // The list of the drop-down part, with the caption line.
    QListView* dropDownList();

    void showPopup() override;

    // The width the closed list draws its row in, and the font it draws it
    // in: smaller, down to a legible size or a narrow face, when the row
    // does not fit.
    int textRoom() const;
    QFont shownFont() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void selectShownRow();

    QString caption_;
    QListView* list_ = nullptr;
    QLabel* captionLine_ = nullptr;
};

} // namespace kv
