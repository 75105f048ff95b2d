#include "widgets/numericedit.h"

#include "core/numberformat.h"
#include "widgets/calcpopup.h"
#include "widgets/skin.h"
#include "widgets/textfit.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QValidator>

#include <algorithm>

namespace kv
{
namespace
{

// Lets an edit that is no key (a paste, a drop, a middle click) leave only
// a text the keys could type; the line edit refuses any other whole.
class TypeableTextValidator : public QValidator
{
public:
    explicit TypeableTextValidator(NumericEdit* field) : QValidator(field), field_(field) {}

    State validate(QString& input, int&) const override
    {
        return isTypeableText(input.toStdString(), field_->decimalSeparator().toStdString())
                   ? Acceptable
                   : Invalid;
    }

private:
    NumericEdit* field_;
};

} // namespace

QString decimalSeparator(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    return point.isEmpty() ? QStringLiteral(".") : point;
}

NumericEdit::NumericEdit(QWidget* parent) : QLineEdit(parent)
{
    readSeparator();
    // The calculator's button is the field's own trailing action; the line
    // edit places it and keeps the text clear of it.
    calculator_ = new QAction(dropDownArrow(), QStringLiteral("Számológép"), this);
    calculator_->setObjectName(QStringLiteral("calculatorAction"));
    addAction(calculator_, QLineEdit::TrailingPosition);
    connect(calculator_, &QAction::triggered, this, [this] { toggleCalculator(OpenedBy::Mouse); });
    for (QToolButton* button : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->defaultAction() == calculator_)
            button_ = button;
    }
    button_->setObjectName(QStringLiteral("calculatorButton"));
    button_->setAccessibleName(calculator_->text());
    connect(this, &QLineEdit::textChanged, this, &NumericEdit::onTextChanged);
    connect(this, &QLineEdit::textEdited, this, [this] { clickSelectsAll_ = false; });
    setValidator(new TypeableTextValidator(this));
    connect(this, &QLineEdit::inputRejected, this, &NumericEdit::refuseKey);
    naturalFont_ = font();
    setInitialText(QStringLiteral("0"));
}

bool NumericEdit::isEntered() const
{
    // The window's focus field keeps the focus while the window is inactive.
    return hasFocus() || window()->focusWidget() == this;
}

void NumericEdit::fitShownText()
{
    const bool entered = isEntered();
    fitting_ = true;
    setFont(entered ? naturalFont_ : fittingFont(naturalFont_, text(), lineEditTextRoom(this)));
    fitting_ = false;
    // Without the focus a text that still does not fit shows its start.
    if (!entered)
        setCursorPosition(0);
}

NumericEdit::~NumericEdit() = default;

void NumericEdit::setValue(double x)
{
    value_ = range_.clamp(x);
    writeOwnText(QString::fromStdString(floatToFixed(value_, decimals_, separator_.toStdString())));
}

void NumericEdit::setInitialText(const QString& text)
{
    writeOwnText(text);
}

void NumericEdit::writeOwnText(const QString& text)
{
    clickSelectsAll_ = true;
    if (text == this->text())
        return;
    writingOwnText_ = true;
    setText(text);
    writingOwnText_ = false;
    if (!isEntered())
        fitShownText();
}

void NumericEdit::setDecimals(int decimals)
{
    decimals_ = std::clamp(decimals, 0, 255);
}

void NumericEdit::setPrecision(int precision)
{
    precision_ = std::clamp(precision, 1, 255);
}

void NumericEdit::setButtonMode(bool on)
{
    buttonMode_ = on;
    calculator_->setVisible(on);
    if (!on)
        closeCalculator();
}

void NumericEdit::onTextChanged(const QString& text)
{
    if (correctingText_)
        return;
    if (!writingOwnText_) {
        const TypingOutcome outcome =
            applyTypedText(text.toStdString(), separator_.toStdString(), range_, decimals_);
        if (outcome.value)
            value_ = *outcome.value;
        if (outcome.replacement) {
            correctingText_ = true;
            setText(QString::fromStdString(*outcome.replacement));
            correctingText_ = false;
        }
    }
    emit changed();
}

void NumericEdit::refuseKey()
{
    QApplication::beep();
    emit keyRefused();
}

void NumericEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        refuseKey();
        return;
    }
    if (isCalculatorOpen() && key == Qt::Key_Escape) {
        event->accept();
        closeCalculator();
        return;
    }
    // Alt+F4 closes the window, also while the calculator is open (its
    // popup then has the keys); F4 alone is the calculator's key.
    if (key == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        event->accept();
        closeCalculator();
        window()->close();
        return;
    }
    if ((key == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) || key == Qt::Key_F4) {
        event->accept();
        if (buttonMode_)
            toggleCalculator(OpenedBy::Keyboard);
        return;
    }
    // The numeric keypad's decimal key types the locale's separator, whatever
    // the keyboard layout puts on it.
    if (event->modifiers() & Qt::KeypadModifier &&
        (key == Qt::Key_Period || key == Qt::Key_Comma || key == Qt::Key_Delete) &&
        event->text() != separator_ && !event->text().isEmpty()) {
        QKeyEvent separatorKey(event->type(), key, event->modifiers(), separator_,
                               event->isAutoRepeat(), ushort(event->count()));
        keyPressEvent(&separatorKey);
        event->setAccepted(separatorKey.isAccepted());
        return;
    }
    const QString typed = event->text();
    const bool shortcut =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!typed.isEmpty() && !shortcut) {
        if (!acceptsTypedCharacter(typed.toStdString(), text().toStdString(),
                                   separator_.toStdString())) {
            event->accept();
            refuseKey();
            return;
        }
        closeCalculator();
    }
    QLineEdit::keyPressEvent(event);
}

void NumericEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    fitShownText(); // edited at its own size
    // Put here by the program or the keyboard, the field selects its text,
    // so what is typed replaces it; a click places the caret where it lands,
    // and coming back from the calculator keeps the caret where it was.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason &&
        reason != Qt::ActiveWindowFocusReason)
        selectAll();
    // Coming back from the calculator is not a new entry into the field.
    if (event->reason() != Qt::PopupFocusReason)
        emit entered();
}

void NumericEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // The first click into a text the program wrote selects it, so what the
    // user types replaces it rather than joining it.
    if (event->button() == Qt::LeftButton && clickSelectsAll_) {
        clickSelectsAll_ = false;
        selectAll();
    }
}

void NumericEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The whole number, not the digits on one side of the separator.
    if (event->button() == Qt::LeftButton) {
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void NumericEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fitShownText();
}

void NumericEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Left (for the calculator's popup it is not), the field shows the
    // number it computes with where its text is no number. (A calculation
    // moves the focus on, or shows its refusal, so it leaves the field.)
    if (event->reason() != Qt::PopupFocusReason) {
        if (const std::optional<std::string> shown =
                textOnLeaving(text().toStdString(), value_, decimals_, separator_.toStdString()))
            writeOwnText(QString::fromStdString(*shown));
        closeCalculator();
    }
    fitShownText();
}

void NumericEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        readSeparator();
    // A font set from outside (not by the fitting) is the new natural size.
    if (event->type() == QEvent::FontChange && !fitting_)
        naturalFont_ = font();
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        closeCalculator();
    QLineEdit::changeEvent(event);
}

void NumericEdit::readSeparator()
{
    separator_ = kv::decimalSeparator(locale());
}

bool NumericEdit::isCalculatorOpen() const
{
    return popup_ && popup_->isVisible();
}

void NumericEdit::toggleCalculator(OpenedBy by)
{
    if (isCalculatorOpen())
        closeCalculator();
    else
        openCalculator(by);
}

void NumericEdit::openCalculator(OpenedBy by)
{
    if (!isEnabled() || !buttonMode_ || isCalculatorOpen())
        return;
    if (!popup_) {
        popup_ = new CalcPopup(this, button_);
        connect(popup_, &CalcPopup::accepted, this, [this](double result) { setValue(result); });
    }
    popup_->popUp(value_, precision_, separator_,
                  by == OpenedBy::Keyboard ? CalcPopup::Keys::ToCalculator
                                           : CalcPopup::Keys::ToOwner);
}

void NumericEdit::closeCalculator()
{
    if (isCalculatorOpen())
        popup_->close();
}

} // namespace kv
