// A frameless top-level window with the skin's own caption bar: the
// system-menu icon (move, minimise, roll-up, close), the title, and the
// minimise, roll-up and close buttons; no maximise. Dragging the bar moves
// the window. The window's size is fixed by its client area. On Wayland a
// window that is closed goes once its last frame has been shown (see
// closeEvent).
#pragma once

#include "widgets/skin.h"

#include <QToolButton>
#include <QWidget>

class QLabel;
class QMenu;

namespace kv
{

class SkinForm;

// The skin's title strip of a window: the gradient bar with the window's
// title in it; dragging it moves the window. Dialogs show it alone.
class CaptionStrip : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Height = 24;

    explicit CaptionStrip(QWidget* parent);

    void setTitle(const QString& title);
    QString title() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QLabel* titleLabel() const { return title_; }

private:
    QLabel* title_;
    QPoint dragOffset_;
    bool dragging_ = false;
};

// A button of the caption bar: its white glyph on the bar, with a light
// veil over the bar while the mouse is over it and a darker one while it is
// pressed, so the glyph stays visible.
class CaptionButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CaptionButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CaptionBar : public CaptionStrip
{
    Q_OBJECT

public:
    explicit CaptionBar(SkinForm* form);

    QMenu* systemMenu() const { return menu_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CaptionButton* addButton(const char* name, const QString& accessibleName, CaptionGlyph glyph);
    void showRolledUp(bool rolledUp);
    void startKeyboardMove();

    SkinForm* form_;
    QToolButton* menuButton_;
    CaptionButton* rollButton_;
    QAction* rollAction_;
    QMenu* menu_;
    bool keyboardMove_ = false;
};

class SkinForm : public QWidget
{
    Q_OBJECT

public:
    explicit SkinForm(QWidget* parent = nullptr);

    // The area below the caption bar that holds the window's controls.
    QWidget* clientArea() const { return client_; }
    void setClientSize(const QSize& size);

    CaptionBar* captionBar() const { return caption_; }

    bool isRolledUp() const { return rolledUp_; }
    void setRolledUp(bool rolledUp);

signals:
    void rolledUpChanged(bool rolledUp);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Closing { No, AfterFrame, Now };

    CaptionBar* caption_;
    QWidget* client_;
    QSize clientSize_;
    bool rolledUp_ = false;
    Closing closing_ = Closing::No;
};

// Paints a skinned window's one-pixel border over its face.
void paintWindowFrame(QWidget* window);

} // namespace kv
