// Numeric entry field: an edit box holding a double Value within
// MinValue..MaxValue, with a button that drops down a small calculator.
// Without the focus a number too long for the field is drawn smaller until
// it fits, from its start.
#pragma once

#include "core/entryrules.h"

#include <QLineEdit>

class QAction;
class QToolButton;

namespace kv
{

class CalcPopup;

// The decimal separator of `locale`, "." where the locale gives none: the
// separator every number of a window is shown and read with.
QString decimalSeparator(const QLocale& locale);

class NumericEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(double Value READ value WRITE setValue)
    Q_PROPERTY(double MinValue READ minValue WRITE setMinValue)
    Q_PROPERTY(double MaxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int Decimal READ decimals WRITE setDecimals)
    Q_PROPERTY(int Precision READ precision WRITE setPrecision)
    Q_PROPERTY(bool ButtonMode READ buttonMode WRITE setButtonMode)

public:
    explicit NumericEdit(QWidget* parent = nullptr);
    ~NumericEdit() override;

    double value() const { return value_; }
    // Clamps x into the range and shows it with Decimal decimals.
    void setValue(double x);

    double minValue() const { return range_.min; }
    void setMinValue(double min) { range_.min = min; } // the current value is not re-checked
    double maxValue() const { return range_.max; }
    void setMaxValue(double max) { range_.max = max; }
    int decimals() const { return decimals_; }
    void setDecimals(int decimals);
    int precision() const { return precision_; }
    void setPrecision(int precision);
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on);

    // The text the field starts with: shown, not read into Value.
    void setInitialText(const QString& text);

    QString decimalSeparator() const { return separator_; }

    bool isCalculatorOpen() const;
    // Opened from the keyboard, the calculator takes the keys; opened by the
    // mouse, typing goes on in the field.
    enum class OpenedBy { Mouse, Keyboard };
    void openCalculator(OpenedBy by = OpenedBy::Mouse);
    void closeCalculator();
    CalcPopup* calculator() const { return popup_; }
    QToolButton* calculatorButton() const { return button_; }

signals:
    void entered(); // the field gained the input focus
    void changed(); // the text changed (not while the field corrects typed text)
    void keyRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onTextChanged(const QString& text);
    void refuseKey();
    void toggleCalculator(OpenedBy by);
    void readSeparator();
    void writeOwnText(const QString& text);
    // Without the focus: the text drawn smaller until it fits, from its
    // start; with the focus: at the field's own size.
    void fitShownText();
    bool isEntered() const;

    Range range_;
    double value_ = 0;
    int decimals_ = 2;
    int precision_ = 15;
    bool buttonMode_ = true;
    bool writingOwnText_ = false;
    bool correctingText_ = false;
    bool clickSelectsAll_ = false; // the text is the program's, not yet clicked into
    QFont naturalFont_;
    bool fitting_ = false;
    QString separator_ = QStringLiteral(".");
    QAction* calculator_ = nullptr;
    QToolButton* button_ = nullptr; // the action's button
    CalcPopup* popup_ = nullptr;
};

} // namespace kv
