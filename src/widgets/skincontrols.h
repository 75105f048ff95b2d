// Small skinned controls of the calculator's windows: the image speed
// button, the panel with a caption bar, the framed label, the status panels
// and the text link.
#pragma once

#include "widgets/skin.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace kv
{

// A flat button showing one image of the 32 x 32 button image list (its
// ImageIndex, a ButtonImage); it never takes the keyboard focus.
class SpeedButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(int ImageIndex READ imageIndex WRITE setImageIndex)

public:
    explicit SpeedButton(QWidget* parent = nullptr);

    // The image as an index of the button image list (-1: none).
    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int index);
    void setImage(ButtonImage image) { setImageIndex(static_cast<int>(image)); }

private:
    int imageIndex_ = -1;
};

// A group panel with a caption bar along its top edge. Children are placed in
// the panel's own coordinates; the caption bar takes the top CaptionHeight
// pixels.
class SkinPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    static constexpr int CaptionHeight = 19;

    explicit SkinPanel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

// A caption or result label drawn in a frame. A text too long for it is
// drawn smaller until it fits; one that fits at no legible size shows its
// start. A result label keeps the normal look while its panel is locked:
// only the inputs look locked.
class FramedLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool result READ isResult WRITE setResult)

public:
    explicit FramedLabel(QWidget* parent = nullptr);

    void setResult(bool result);
    bool isResult() const { return result_; }

    // The font the text is drawn in, and the width it is drawn in.
    QFont shownFont() const;
    int textRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool result_ = false;
};

// The window's status bar: the strip along its bottom edge that holds the
// status panels. Assistive technology finds it as the window's status bar.
class StatusBar : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// A status bar panel with an image (its ImageIndex, a StatusImage) and a
// text.
class StatusPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int ImageIndex READ imageIndex WRITE setImageIndex)

public:
    explicit StatusPanel(QWidget* parent = nullptr);

    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int index);

    QString text() const { return text_; }
    void setText(const QString& text);
    // Where the text is drawn, from its start to the panel's right edge.
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int imageIndex_ = -1;
    QIcon image_;
    QString text_;
};

// A button drawn as a status panel (its image the ImageIndex, a
// StatusImage), with a focus frame. Tab reaches it; a mouse click leaves the
// focus where it was, as the speed buttons do. Enter clicks it as Space does.
class StatusButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(int ImageIndex READ imageIndex WRITE setImageIndex)

public:
    explicit StatusButton(QWidget* parent = nullptr);

    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int imageIndex_ = -1;
};

// A text link: `activated` is reported when the left button goes down and
// comes up over it, or on Enter or Space while it has the focus. Tab reaches
// it. Its mouse events stay with it, never reaching the widget behind.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    void activate() { emit activated(); }

signals:
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressed_ = false;
};

// Draws the keyboard focus frame around `rect` of `widget`.
void paintFocusFrame(QPainter& painter, const QWidget* widget, const QRect& rect);

} // namespace kv
