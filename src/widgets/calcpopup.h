// The drop-down calculator of a numeric entry field: a borderless popup
// window 220 pixels wide shown under (or above) its field.
#pragma once

#include "core/calcengine.h"

#include <QFrame>
#include <QTimer>

class QLabel;
class QPushButton;

namespace kv
{

class CalcPopup : public QFrame
{
    Q_OBJECT

public:
    static constexpr int Width = 220;

    // `toggleButton` is the owner's button that opens and closes the popup.
    CalcPopup(QWidget* owner, QWidget* toggleButton);

    // Who gets the keys while the popup is open: the calculator itself
    // (opened from the keyboard) or the owner field (opened by the mouse:
    // typing goes on in the field, which closes the calculator first).
    enum class Keys { ToCalculator, ToOwner };

    // Starts a session for `value` and shows the popup next to the owner.
    void popUp(double value, int precision, const QString& decimalSeparator,
               Keys keys = Keys::ToCalculator);

    // Where a popup of `size` goes for a field at `field` (global
    // coordinates) on a screen whose available area is `screen`.
    static QPoint placement(const QRect& field, const QSize& size, const QRect& screen);

    const CalcEngine& engine() const { return engine_; }
    // The display. Opened from the keyboard, the popup puts the focus on it,
    // so a screen reader reads it as it changes (the keys still go to the
    // calculator).
    QLabel* display() const { return display_; }

signals:
    void accepted(double result);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* addKey(const QString& caption, const char* name, CalcKey key);
    void press(CalcKey key);
    enum class ClosedBy { Mouse, Key };
    void accept(ClosedBy by);
    void closeBy(ClosedBy by);
    void refresh();

    QWidget* owner_;
    QWidget* toggleButton_;
    CalcEngine engine_;
    QString separator_ = QStringLiteral(".");
    Keys keys_ = Keys::ToCalculator;
    QLabel* display_ = nullptr;
    QFont displayFont_;
    QLabel* memoryMark_ = nullptr;
    QPushButton* separatorKey_ = nullptr;
    QPushButton* okButton_ = nullptr;
    // Runs while the popup, closed by a key, stays a moment for a screen
    // reader; stopped when it opens again or goes.
    QTimer closing_;
};

} // namespace kv
