#include "widgets/calcpopup.h"

#include "widgets/qtdifferences.h"
#include "widgets/skin.h"
#include "widgets/skinform.h"
#include "widgets/textfit.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace kv
{

CalcPopup::CalcPopup(QWidget* owner, QWidget* toggleButton)
    : QFrame(owner, Qt::Popup | Qt::FramelessWindowHint), owner_(owner), toggleButton_(toggleButton)
{
    setObjectName(QStringLiteral("calculator"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette framePalette = palette();
    framePalette.setColor(QPalette::WindowText, QColor(skin::Border));
    setPalette(framePalette);
    setFixedWidth(Width);
    setAccessibleName(QStringLiteral("Számológép"));
    closing_.setSingleShot(true);
    connect(&closing_, &QTimer::timeout, this, &QWidget::close);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);

    display_ = new QLabel(this);
    display_->setObjectName(QStringLiteral("display"));
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    display_->setMinimumHeight(24);
    display_->setAutoFillBackground(true);
    QPalette displayPalette = display_->palette();
    displayPalette.setColor(QPalette::Window, QColor(skin::CalculatorDisplay));
    display_->setPalette(displayPalette);
    QFont large = display_->font();
    large.setPixelSize(14);
    display_->setFont(large);
    displayFont_ = large;
    display_->setIndent(4);
    display_->setAccessibleName(QStringLiteral("Kijelző"));
    // Heard once as the calculator opens, after the number shown: what the
    // keys that end a calculation do.
    display_->setAccessibleDescription(
        QStringLiteral("Enter: egyenlő. Ctrl+Enter: az eredmény a mezőbe. "
                       "Esc: bezárás, az eredmény elvész."));
    memoryMark_ = new QLabel(QStringLiteral("M"), this);
    memoryMark_->setObjectName(QStringLiteral("memoryMark"));
    memoryMark_->setAlignment(Qt::AlignCenter);
    grid->addWidget(display_, 0, 0, 1, 4);
    grid->addWidget(memoryMark_, 0, 4);

    struct Key {
        const char* caption;
        const char* name;
        CalcKey key;
    };
    const Key keys[5][5] = {
        {{"MC", "keyMC", CalcKey::MemoryClear},
         {"MR", "keyMR", CalcKey::MemoryRecall},
         {"MS", "keyMS", CalcKey::MemoryStore},
         {"MP", "keyMP", CalcKey::MemoryAdd},
         {"\u2190", "keyBack", CalcKey::Back}},
        {{"7", "key7", CalcKey::Digit7},
         {"8", "key8", CalcKey::Digit8},
         {"9", "key9", CalcKey::Digit9},
         {"/", "keyDivide", CalcKey::Divide},
         {"\u221A", "keySqrt", CalcKey::Sqrt}},
        {{"4", "key4", CalcKey::Digit4},
         {"5", "key5", CalcKey::Digit5},
         {"6", "key6", CalcKey::Digit6},
         {"*", "keyMultiply", CalcKey::Multiply},
         {"%", "keyPercent", CalcKey::Percent}},
        {{"1", "key1", CalcKey::Digit1},
         {"2", "key2", CalcKey::Digit2},
         {"3", "key3", CalcKey::Digit3},
         {"-", "keySubtract", CalcKey::Subtract},
         {"1/x", "keyReciprocal", CalcKey::Reciprocal}},
        {{"0", "key0", CalcKey::Digit0},
         {"\u00B1", "keySign", CalcKey::Sign},
         {".", "keySeparator", CalcKey::Separator},
         {"+", "keyAdd", CalcKey::Add},
         {"=", "keyEquals", CalcKey::Equals}},
    };
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const Key& k = keys[row][column];
            grid->addWidget(addKey(QString::fromUtf8(k.caption), k.name, k.key), row + 1, column);
        }
    }
    separatorKey_ = findChild<QPushButton*>(QStringLiteral("keySeparator"));

    grid->addWidget(addKey(QStringLiteral("C"), "keyClear", CalcKey::Clear), 6, 0);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setFocusPolicy(Qt::NoFocus);
    connect(okButton_, &QPushButton::clicked, this, [this] { accept(ClosedBy::Mouse); });
    grid->addWidget(okButton_, 6, 1, 1, 2);
    auto* cancel = new QPushButton(QStringLiteral("Mégse"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setFocusPolicy(Qt::NoFocus);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    grid->addWidget(cancel, 6, 3, 1, 2);
}

QPushButton* CalcPopup::addKey(const QString& caption, const char* name, CalcKey key)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(1);
    connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
    return button;
}

void CalcPopup::popUp(double value, int precision, const QString& decimalSeparator, Keys keys)
{
    closing_.stop();
    keys_ = keys;
    separator_ = decimalSeparator;
    separatorKey_->setText(separator_);
    engine_.open(value, precision);
    adjustSize();
    layout()->activate(); // the display's width, for fitting its text
    refresh();

    const QRect field(owner_->mapToGlobal(QPoint(0, 0)), owner_->size());
    QScreen* screen = owner_->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(field.topLeft(), size());
    move(placement(field, size(), available));
    // Opened from the keyboard the display takes the focus (with the
    // popup's reason, so the field keeps its calculator open); opened by
    // the mouse the field keeps it, also after a keyboard session.
    if (keys_ == Keys::ToOwner)
        display_->clearFocus();
    show();
    if (keys_ == Keys::ToCalculator)
        display_->setFocus(Qt::PopupFocusReason);
}

QPoint CalcPopup::placement(const QRect& field, const QSize& size, const QRect& screen)
{
    int y = field.bottom() + 1;
    if (y + size.height() > screen.bottom() + 1)
        y = field.top() - size.height();
    const int x =
        std::max(std::min(field.left(), screen.right() + 1 - size.width()), screen.left());
    return {x, y};
}

void CalcPopup::press(CalcKey key)
{
    engine_.press(key);
    refresh();
}

void CalcPopup::accept(ClosedBy by)
{
    const std::optional<double> result = engine_.accept();
    refresh();
    if (!result)
        return;
    closeBy(by);
    emit accepted(*result);
}

void CalcPopup::closeBy(ClosedBy by)
{
    // Where a key that closes the calculator would reach a screen reader
    // only after the calculator is gone, the calculator stays a moment
    // longer (taking no more keys), so the reader sees the key while it is
    // open and then reads the field the focus goes back to.
    constexpr int screenReaderDelayMs = 150;
    if (by == ClosedBy::Mouse || !QAccessible::isActive() ||
        !qtdiff::popupClosedByKeyOutrunsScreenReader()) {
        close();
        return;
    }
    closing_.start(screenReaderDelayMs);
}

void CalcPopup::refresh()
{
    const QString text = QString::fromStdString(engine_.display(separator_.toStdString()));
    // Shown whole, smaller where it must be; what fits at no legible size
    // shows its start.
    const int room = display_->contentsRect().width() - 2 * display_->indent();
    const QFont font = fittingFont(displayFont_, text, room);
    display_->setFont(font);
    const bool fits = QFontMetrics(font).horizontalAdvance(text) <= room;
    display_->setAlignment((fits ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    display_->setText(text);
    memoryMark_->setText(engine_.memoryMarked() ? QStringLiteral("M") : QString());
    okButton_->setEnabled(!engine_.hasError());
    // Told while the display has the focus, where a screen reader reads it
    // again; as the calculator opens, the focus coming to the display reads it.
    if (QAccessible::isActive() && display_->hasFocus()) {
        QAccessibleValueChangeEvent changed(display_, engine_.value());
        QAccessible::updateAccessibility(&changed);
    }
}

void CalcPopup::keyPressEvent(QKeyEvent* event)
{
    if (closing_.isActive()) {
        event->accept();
        return;
    }
    const int key = event->key();
    // Alt+F4 is the owner's: it closes the owner's window.
    const bool closeWindow = key == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier);
    if ((keys_ == Keys::ToOwner && key != Qt::Key_Escape) || closeWindow) {
        QCoreApplication::sendEvent(owner_, event);
        return;
    }
    const QString text = event->text();
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (key == Qt::Key_Escape) {
        closeBy(ClosedBy::Key);
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && control) {
        accept(ClosedBy::Key);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter || text == QLatin1String("=")) {
        press(CalcKey::Equals);
    } else if (key == Qt::Key_Backspace) {
        press(CalcKey::Back);
    } else if (key == Qt::Key_Delete) {
        press(CalcKey::Clear);
    } else if (text.size() == 1 && text[0].isDigit() && text[0].unicode() < 128) {
        press(digitKey(text[0].unicode() - '0'));
    } else if (text == separator_ || text == QLatin1String(".") || text == QLatin1String(",")) {
        press(CalcKey::Separator);
    } else if (text == QLatin1String("+")) {
        press(CalcKey::Add);
    } else if (text == QLatin1String("-")) {
        press(CalcKey::Subtract);
    } else if (text == QLatin1String("*")) {
        press(CalcKey::Multiply);
    } else if (text == QLatin1String("/")) {
        press(CalcKey::Divide);
    } else if (text == QLatin1String("%")) {
        press(CalcKey::Percent);
    } else {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
}

// The border as the skinned windows draw theirs, whole at any scale (Qt's
// plain box can leave out its bottom line at 125 and 175 %); the frame
// style still gives the layout its one-pixel margin.
void CalcPopup::paintEvent(QPaintEvent*)
{
    paintWindowFrame(this);
}

void CalcPopup::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->position().toPoint())) {
        // A click outside closes the popup and goes on to what it hits (a
        // button of the window, its caption's close button). Qt passes the
        // press on under Windows but not under X, where the release then
        // goes to the closed popup; so the popup passes the whole click on
        // itself, everywhere. A click on the field's own button only closes
        // the popup: it must not open it again.
        setAttribute(Qt::WA_NoMouseReplay);
        const QPoint global = event->globalPosition().toPoint();
        close();
        QWidget* target = QApplication::widgetAt(global);
        if (!target || (toggleButton_ && (target == toggleButton_ ||
                                          toggleButton_->isAncestorOf(target))))
            return;
        const QPointF local = target->mapFromGlobal(event->globalPosition());
        QMouseEvent press(QEvent::MouseButtonPress, local, event->globalPosition(),
                          event->button(), event->buttons(), event->modifiers());
        QMouseEvent release(QEvent::MouseButtonRelease, local, event->globalPosition(),
                            event->button(), event->buttons() & ~event->button(),
                            event->modifiers());
        QPointer<QWidget> hit = target;
        QCoreApplication::sendEvent(hit, &press);
        if (hit)
            QCoreApplication::sendEvent(hit, &release);
        return;
    }
    QFrame::mousePressEvent(event);
}

void CalcPopup::hideEvent(QHideEvent* event)
{
    closing_.stop();
    QFrame::hideEvent(event);
}

} // namespace kv
