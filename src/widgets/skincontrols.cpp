/*
 * Implements the skinned controls, each painting its own face with QPainter from the skin colours
 * and images rather than through the style. The controls that show an image turn an ImageIndex
 * into an icon through buttonImage or statusImage, and an index outside the list yields an empty
 * icon. StatusPanel and StatusButton share one layout function and one painter, so a panel's
 * textRect is exactly where its text is drawn. StatusButton and LinkLabel share the press-key test
 * and the dotted focus frame.
 */
#include "widgets/skincontrols.h"

#include "widgets/skin.h"
#include "widgets/textfit.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace kv
{

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent)
{
    // Clicking the button leaves the focus on whatever widget had it.
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void SpeedButton::setImageIndex(int index)
{
    // Any index outside 0 to ButtonImageCount - 1 is stored as -1: both 5 and -3 become -1, so
    // imageIndex() only reports indexes the list holds.
    imageIndex_ = index >= 0 && index < ButtonImageCount ? index : -1;
    setIcon(imageIndex_ < 0 ? QIcon() : buttonImage(static_cast<ButtonImage>(imageIndex_)));
}

SkinPanel::SkinPanel(QWidget* parent) : QFrame(parent)
{
}

void SkinPanel::setCaption(const QString& caption)
{
    caption_ = caption;
    // Screen readers announce the panel by its caption.
    setAccessibleName(caption);
    update();
}

void SkinPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The half-pixel inset puts the one-pixel pen on the outermost row and column of pixels
    // instead of straddling the widget's edge.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QColor(skin::PanelFrame));
    p.setBrush(QColor(skin::PanelFace));
    p.drawRect(frame);

    // The bar starts inside the frame at 1,1, and a height of CaptionHeight - 1 makes it cover
    // rows 1 to 18 when CaptionHeight is 19.
    const QRect bar(1, 1, width() - 2, CaptionHeight - 1);
    QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
    gradient.setColorAt(0, QColor(skin::PanelCaptionTop));
    gradient.setColorAt(1, QColor(skin::PanelCaptionBottom));
    p.fillRect(bar, gradient);
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    // A locked panel keeps its bar colours and only dims the caption text.
    p.setPen(QColor(isEnabled() ? skin::CaptionText : skin::PanelCaptionTextLocked));
    p.drawText(bar.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, caption_);
}

FramedLabel::FramedLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    // This indent is kept on both sides of the text; textRoom subtracts it twice.
    setIndent(4);
}

void FramedLabel::setResult(bool result)
{
    result_ = result;
    update();
}

int FramedLabel::textRoom() const
{
    // A negative indent (Qt's automatic value) counts as zero, so a 100-pixel-wide contents rect
    // with indent 4 leaves 92 pixels.
    return contentsRect().width() - 2 * std::max(indent(), 0);
}

QFont FramedLabel::shownFont() const
{
    // paintEvent draws in the same width, so a caller measuring with shownFont sees the font that
    // is painted.
    return fittingFont(font(), text(), textRoom());
}

void FramedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // result_ overrides the disabled state for both the frame and the text colour below.
    const bool normalLook = isEnabled() || result_;
    paintFramedBackground(p, rect(), normalLook);
    const int inset = std::max(indent(), 0);
    p.setFont(shownFont());
    p.setPen(
        palette().color(normalLook ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // TextSingleLine keeps line breaks from adding rows, so the text stays in one vertically
    // centred line.
    p.drawText(contentsRect().adjusted(inset, 0, -inset, 0),
               Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus rectangle sits one pixel inside the contents, clear of the frame.
        focus.rect = contentsRect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

namespace
{

// A status bar panel's face: a rounded frame, the image and the text
// centred together.
// A status panel's image and text, with a gap between them, are centred in
// the panel; the text is drawn in the area from its start to the right edge.
constexpr int StatusImageSide = 16;
constexpr int StatusGap = 5;

QRect statusTextRect(const QWidget* panel, const QString& text)
{
    const QFontMetrics metrics(panel->font());
    // With no text the gap is dropped, so an image alone is centred by itself.
    const int gap = text.isEmpty() ? 0 : StatusGap;
    const int contentWidth = StatusImageSide + gap + metrics.horizontalAdvance(text);
    // With a 120-pixel panel and 40 pixels of text: content is 16 + 5 + 40 = 61, the content
    // starts at (120 - 61) / 2 = 29, and the text at 29 + 21 = 50.
    const int left = (panel->width() - contentWidth) / 2 + StatusImageSide + gap;
    return QRect(left, 0, panel->width() - left, panel->height());
}

void paintStatusPanel(QPainter& p, const QWidget* panel, const QIcon& image, const QString& text)
{
    // The 1.5-pixel vertical inset leaves a pixel of the bar showing above and below the rounded
    // frame.
    const QRectF frame = QRectF(panel->rect()).adjusted(0.5, 1.5, -0.5, -1.5);
    p.setPen(QColor(skin::StatusFrame));
    p.setBrush(QColor(skin::StatusFace));
    p.drawRoundedRect(frame, 2, 2);

    const QRect textRect = statusTextRect(panel, text);
    // The image is placed back from the text's start, so both stay centred together as one block.
    const int imageLeft = textRect.left() - (text.isEmpty() ? 0 : StatusGap) - StatusImageSide;
    image.paint(&p, QRect(imageLeft, (panel->height() - StatusImageSide) / 2, StatusImageSide,
                          StatusImageSide));
    p.setPen(panel->palette().color(QPalette::WindowText));
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text);
}

// The image of a status panel's ImageIndex (none outside the list).
QIcon statusPanelImage(int index)
{
    // An empty icon paints nothing, but statusTextRect still keeps its 16-pixel slot.
    return index >= 0 && index < StatusImageCount ? statusImage(static_cast<StatusImage>(index))
                                                  : QIcon();
}

} // namespace

StatusPanel::StatusPanel(QWidget* parent) : QWidget(parent)
{
}

void StatusPanel::setImageIndex(int index)
{
    // The index is kept exactly as given, even when it is out of range.
    imageIndex_ = index;
    image_ = statusPanelImage(index);
    update();
}

void StatusPanel::setText(const QString& text)
{
    // An unchanged text skips both the accessible-name update and the repaint.
    if (text == text_)
        return;
    text_ = text;
    setAccessibleName(text);
    update();
}

QRect StatusPanel::textRect() const
{
    return statusTextRect(this, text_);
}

void StatusPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintStatusPanel(p, this, image_, text_);
}

namespace
{

bool isPressKey(const QKeyEvent* event)
{
    const int key = event->key();
    // The keypad modifier is masked out so the keypad's Enter counts; any other modifier, such as
    // Ctrl or Shift, makes the key no press.
    return (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

void paintFocusFrame(QPainter& painter, const QWidget* widget, const QRect& rect)
{
    // Dotted in the text's colour: seen on the light status bar and on the
    // about box's dark bars alike.
    painter.save();
    painter.setPen(QPen(widget->palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the dotted line on the rect's outermost pixels.
    painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

StatusButton::StatusButton(QWidget* parent) : QAbstractButton(parent)
{
    // TabFocus only: a mouse click does not move the focus here.
    setFocusPolicy(Qt::TabFocus);
}

void StatusButton::setImageIndex(int index)
{
    imageIndex_ = index;
    setIcon(statusPanelImage(index));
}

void StatusButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintStatusPanel(p, this, icon(), text());
    // The frame is inset so that it falls inside the panel's rounded frame.
    if (hasFocus())
        paintFocusFrame(p, this, rect().adjusted(3, 4, -3, -4));
}

void StatusButton::keyPressEvent(QKeyEvent* event)
{
    // Qt's buttons click on Space only.
    const int key = event->key();
    // Space goes on to QAbstractButton, which clicks on release; Return and Enter click here at
    // once on the press.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && isPressKey(event)) {
        // A held key does not click again as it repeats.
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    // The label draws its text first, and the focus frame goes on top around the whole widget.
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter p(this);
        paintFocusFrame(p, this, rect());
    }
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the link; other buttons are accepted and do nothing.
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    event->accept();
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // pressed_ is cleared on every left release, so a release away from the link cancels, and
        // a later release cannot fire without a fresh press.
        const bool over = rect().contains(event->position().toPoint());
        if (pressed_ && over)
            emit activated();
        pressed_ = false;
    }
    event->accept();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    // A held key fires once; any key that is not a press goes to QLabel.
    if (isPressKey(event) && !event->isAutoRepeat())
        emit activated();
    else
        QLabel::keyPressEvent(event);
}

} // namespace kv
