/*
 * Builds the frameless skinned window: SkinForm stacks a CaptionBar over a client area inside a
 * one-pixel border and fixes its own size from the client size. The caption bar moves the window
 * by mouse, through the platform where it can, or by arrow keys after the menu's move entry. Its
 * buttons, menu and double-click minimise, close or roll the window up to its bar. Rolling up
 * hides the client and shrinks the window, and rolledUpChanged brings the roll glyph and the menu
 * text into line. On Wayland, closing waits for a frame through AfterNextFrame, with closing_
 * tracking the stages.
 */
#include "widgets/skinform.h"

#include "widgets/skin.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>

namespace kv
{
namespace
{

QString rollUpName(bool rolledUp)
{
    // Returns the label of the action that toggles the given state: true, meaning rolled up,
    // yields the first string.
    return rolledUp ? QStringLiteral("Legördítés") : QStringLiteral("Felgördítés");
}

// Calls `then` from the event loop once `window` has been given a frame
// (its next update request has come), or after a time that only a window
// the compositor no longer draws (minimised) reaches.
class AfterNextFrame : public QObject
{
public:
    // Parented to the window, the object is deleted with it if the window goes first, and then_ is
    // never called.
    AfterNextFrame(QWindow* window, std::function<void()> then)
        : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
        window->requestUpdate();
        // Whichever comes first, this timer or the update request, runs finish; the later one
        // finds then_ empty and returns.
        QTimer::singleShot(250, this, &AfterNextFrame::finish);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            QTimer::singleShot(0, this, &AfterNextFrame::finish);
        // Returning false lets the window still handle the update request and draw.
        return false;
    }

private:
    void finish()
    {
        if (!then_)
            return;
        // then_ is moved out and explicitly cleared, since a moved-from std::function has no
        // guaranteed state, so a re-entrant finish returns at once; deleteLater keeps the object
        // alive until `then` has run.
        auto then = std::move(then_);
        then_ = nullptr;
        deleteLater();
        then();
    }

    std::function<void()> then_;
};

} // namespace

CaptionStrip::CaptionStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("captionBar"));
    setFixedHeight(Height);
    setFocusPolicy(Qt::NoFocus);

    // With no layout, resizeEvent stretches this title over the whole strip; CaptionBar adds a
    // layout that places it instead.
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("captionTitle"));
    QPalette titlePalette = title_->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(skin::CaptionText));
    title_->setPalette(titlePalette);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setIndent(4);
    title_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// A strip without a layout of its own (the caption bar has one) gives its
// title its whole height, so the text is centred in the band.
void CaptionStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!layout())
        title_->setGeometry(rect());
}

void CaptionStrip::setTitle(const QString& title)
{
    title_->setText(title);
}

QString CaptionStrip::title() const
{
    return title_->text();
}

void CaptionStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The platform moves the window where it can; otherwise follow the mouse.
    QWindow* handle = window()->windowHandle();
    // startSystemMove returns false where the platform cannot move the window; the strip then
    // drags the window itself.
    if (handle && handle->startSystemMove())
        return;
    dragging_ = true;
    // The offset is the press point relative to the frame's corner: a press at 300,210 on a frame
    // at 280,200 gives 20,10, and each move places the frame at the mouse minus 20,10.
    dragOffset_ = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void CaptionStrip::mouseMoveEvent(QMouseEvent* event)
{
    // move positions the frame, the same geometry the offset was taken from.
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPosition().toPoint() - dragOffset_);
}

void CaptionStrip::mouseReleaseEvent(QMouseEvent*)
{
    dragging_ = false;
}

void CaptionStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient gradient(0, 0, 0, height());
    const bool active = window()->isActiveWindow();
    // An inactive window's bar is drawn 30 % lighter, while lighter(100) leaves the colour
    // unchanged; changeEvent repaints the bar when activation changes.
    gradient.setColorAt(0, QColor(skin::CaptionTop).lighter(active ? 100 : 130));
    gradient.setColorAt(1, QColor(skin::CaptionBottom).lighter(active ? 100 : 130));
    p.fillRect(rect(), gradient);
}

CaptionButton::CaptionButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // WA_Hover has Qt repaint on enter and leave, so the underMouse change shows.
    setAttribute(Qt::WA_Hover);
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pressed look takes precedence over the hover look.
    if (isDown()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(skin::CaptionButtonPressed));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    } else if (underMouse()) {
        p.setPen(QColor::fromRgba(skin::CaptionButtonHoverEdge));
        p.setBrush(QColor::fromRgba(skin::CaptionButtonHover));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    const QSize glyph = iconSize();
    // The glyph is centred with integer halves, so an odd spare pixel goes to the right and
    // bottom.
    const QRect at(QPoint((width() - glyph.width()) / 2, (height() - glyph.height()) / 2), glyph);
    icon().paint(&p, at, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

CaptionBar::CaptionBar(SkinForm* form) : CaptionStrip(form), form_(form)
{
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("systemMenu"));
    QAction* move =
        menu_->addAction(QStringLiteral("Mozgatás"), this, &CaptionBar::startKeyboardMove);
    move->setObjectName(QStringLiteral("moveAction"));
    QAction* minimise =
        menu_->addAction(QStringLiteral("Kis méret"), form_, &QWidget::showMinimized);
    minimise->setObjectName(QStringLiteral("minimiseAction"));
    rollAction_ = menu_->addAction(rollUpName(false), form_,
                                   [this] { form_->setRolledUp(!form_->isRolledUp()); });
    rollAction_->setObjectName(QStringLiteral("rollUpAction"));
    menu_->addSeparator();
    QAction* close = menu_->addAction(QStringLiteral("Bezárás"), form_, &QWidget::close);
    close->setObjectName(QStringLiteral("closeAction"));
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    addAction(close); // so that Alt+F4 works while the menu is closed

    menuButton_ = new QToolButton(this);
    menuButton_->setObjectName(QStringLiteral("systemMenuButton"));
    menuButton_->setAccessibleName(QStringLiteral("Rendszermenü"));
    menuButton_->setFocusPolicy(Qt::NoFocus);
    menuButton_->setAutoRaise(true);
    menuButton_->setIcon(buttonImage(ButtonImage::Calculate));
    menuButton_->setIconSize(QSize(18, 18));
    // The menu button is two pixels shorter than the bar and the caption buttons four, so both fit
    // within the layout's one-pixel vertical margins.
    menuButton_->setFixedSize(Height - 2, Height - 2);
    connect(menuButton_, &QToolButton::clicked, this,
            [this] { menu_->popup(mapToGlobal(QPoint(0, height()))); });

    // The layout places the title after the menu button, so the strip's own indent is dropped.
    titleLabel()->setIndent(0);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 1, 3, 1);
    layout->setSpacing(2);
    layout->addWidget(menuButton_);
    // Stretch 1 gives the title all the spare width, pushing the caption buttons to the right end.
    layout->addWidget(titleLabel(), 1);
    CaptionButton* min =
        addButton("minimiseButton", QStringLiteral("Kis méret"), CaptionGlyph::Minimise);
    connect(min, &QToolButton::clicked, form_, &QWidget::showMinimized);
    layout->addWidget(min);
    rollButton_ = addButton("rollUpButton", rollUpName(false), CaptionGlyph::RollUp);
    connect(rollButton_, &QToolButton::clicked, this,
            [this] { form_->setRolledUp(!form_->isRolledUp()); });
    layout->addWidget(rollButton_);
    CaptionButton* closeButton =
        addButton("closeButton", QStringLiteral("Bezárás"), CaptionGlyph::Close);
    connect(closeButton, &QToolButton::clicked, form_, &QWidget::close);
    layout->addWidget(closeButton);

    // However the window is rolled up or down, the button and the menu say
    // what the next use does.
    connect(form_, &SkinForm::rolledUpChanged, this, &CaptionBar::showRolledUp);
}

CaptionButton* CaptionBar::addButton(const char* name, const QString& accessibleName,
                                     CaptionGlyph glyph)
{
    auto* button = new CaptionButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(accessibleName);
    button->setIcon(captionGlyph(glyph));
    button->setIconSize(QSize(14, 14));
    button->setFixedSize(Height - 4, Height - 4);
    return button;
}

void CaptionBar::showRolledUp(bool rolledUp)
{
    // The glyph, the accessible name and the menu text follow the new state, whether the button,
    // the menu or a double-click started it.
    rollButton_->setIcon(captionGlyph(rolledUp ? CaptionGlyph::RollDown : CaptionGlyph::RollUp));
    rollButton_->setAccessibleName(rollUpName(rolledUp));
    rollAction_->setText(rollUpName(rolledUp));
}

void CaptionBar::mousePressEvent(QMouseEvent* event)
{
    // Any mouse press ends a keyboard move and gives the keyboard back.
    if (keyboardMove_) {
        keyboardMove_ = false;
        releaseKeyboard();
    }
    if (event->button() == Qt::RightButton) {
        // A right press opens the menu at the pointer and starts no drag.
        menu_->popup(event->globalPosition().toPoint());
        return;
    }
    CaptionStrip::mousePressEvent(event);
}

void CaptionBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        form_->setRolledUp(!form_->isRolledUp());
}

void CaptionBar::startKeyboardMove()
{
    keyboardMove_ = true;
    // The grab sends every key to the bar until a non-arrow key or a mouse press on the bar ends
    // the move.
    grabKeyboard();
}

void CaptionBar::keyPressEvent(QKeyEvent* event)
{
    if (!keyboardMove_) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Ctrl gives one-pixel steps for fine placement; otherwise each arrow moves 10 pixels.
    const int step = (event->modifiers() & Qt::ControlModifier) ? 1 : 10;
    QPoint delta;
    switch (event->key()) {
    case Qt::Key_Left:
        delta = {-step, 0};
        break;
    case Qt::Key_Right:
        delta = {step, 0};
        break;
    case Qt::Key_Up:
        delta = {0, -step};
        break;
    case Qt::Key_Down:
        delta = {0, step};
        break;
    default:
        // Any other key, Enter and Escape included, leaves the window where it is, ends the move
        // and is not passed on.
        keyboardMove_ = false;
        releaseKeyboard();
        return;
    }
    // Each move is relative to the current position: Right from 100,50 gives 110,50, or 101,50
    // with Ctrl.
    window()->move(window()->pos() + delta);
}

SkinForm::SkinForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowSystemMenuHint)
{
    // FramelessWindowHint drops the platform frame; this bar and paintWindowFrame draw in its
    // place.
    caption_ = new CaptionBar(this);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("clientArea"));
    auto* layout = new QVBoxLayout(this);
    // One-pixel margins leave room for the border line that paintWindowFrame draws along each
    // edge.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(caption_);
    layout->addWidget(client_);
}

void SkinForm::setClientSize(const QSize& size)
{
    // Kept so that rolling down can restore it.
    clientSize_ = size;
    client_->setFixedSize(size);
    // Client plus one border pixel per side plus the bar: a 300 x 200 client with a bar Height of
    // 20 gives a 302 x 222 window.
    setFixedSize(size.width() + 2, size.height() + CaptionBar::Height + 2);
}

void SkinForm::setRolledUp(bool rolledUp)
{
    // A repeated value changes nothing and emits no signal.
    if (rolledUp == rolledUp_)
        return;
    rolledUp_ = rolledUp;
    client_->setVisible(!rolledUp);
    if (rolledUp)
        setFixedSize(width(), CaptionBar::Height + 2);
    else
        setClientSize(clientSize_);
    emit rolledUpChanged(rolledUp);
}

void SkinForm::changeEvent(QEvent* event)
{
    // The bar mirrors the window title, which the missing platform frame would otherwise show.
    if (event->type() == QEvent::WindowTitleChange)
        caption_->setTitle(windowTitle());
    // Repaint the bar for its active or inactive shading.
    if (event->type() == QEvent::ActivationChange)
        caption_->update();
    QWidget::changeEvent(event);
}

// Qt 6.4's Wayland client can crash (libwayland's "proxy->refcount > 0",
// or a destroyed locked mutex) when a window goes while the compositor's
// "frame shown" answer to its last drawing is on its way, and the clock and
// the text cursor redraw the main window several times a second. So on
// Wayland the window waits for that answer before it closes: at most a
// frame later, which no one sees.
void SkinForm::closeEvent(QCloseEvent* event)
{
    QWindow* handle = windowHandle();
    const bool onWayland = QGuiApplication::platformName() == QLatin1String("wayland");
    // The first close of a visible window on Wayland is refused and marked AfterFrame.
    if (closing_ == Closing::No && onWayland && handle && isVisible()) {
        event->ignore();
        closing_ = Closing::AfterFrame;
        // The helper belongs to the window handle and deletes itself after calling back; the
        // QPointer stops the callback if the form is gone by then.
        new AfterNextFrame(handle, [form = QPointer<SkinForm>(this)] {
            if (!form)
                return;
            // Now lets this second close pass straight to QWidget::closeEvent.
            form->closing_ = Closing::Now;
            form->close();
        });
        return;
    }
    // Further close requests while waiting are dropped rather than starting another wait.
    if (closing_ == Closing::AfterFrame) {
        event->ignore(); // already on its way
        return;
    }
    // Reset to No, so a window that is shown again and closed once more waits again.
    closing_ = Closing::No;
    QWidget::closeEvent(event);
}

void SkinForm::paintEvent(QPaintEvent*)
{
    // The form paints only its background and border; the bar and the client area paint themselves
    // on top.
    paintWindowFrame(this);
}

void paintWindowFrame(QWidget* window)
{
    QPainter p(window);
    // The background is filled first so the border lines are drawn over it.
    p.fillRect(window->rect(), window->palette().color(QPalette::Window));
    fillFrameLines(p, window->rect(), QColor(skin::Border));
}

} // namespace kv
