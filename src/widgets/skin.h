// The calculator's look: one theme for every window, and the images of the
// speed buttons and status panels, drawn as vector art so they stay sharp at
// any scaling.
#pragma once

#include <QIcon>

#include <cstdint>
#include <span>

class QApplication;
class QColor;
class QPainter;

namespace kv
{

// Images of the 32 x 32 button image list, in the list's order.
enum class ButtonImage { TrashEmpty, TrashFull, Calculate, Delete, Info };
constexpr int ButtonImageCount = 5;
QIcon buttonImage(ButtonImage image);

// An image rendered in advance at a size of `size` x `size` pixels, as
// premultiplied ARGB values, row by row.
struct PrerenderedImage {
    int size;
    const std::uint32_t* pixels;
};
// The same image, handed out from `rendered` (static data, such as images
// rendered at build time) at the pixel sizes it holds and drawn at any
// other; its available sizes are those of `rendered`.
QIcon buttonImage(ButtonImage image, std::span<const PrerenderedImage> rendered);

// Images of the 16 x 16 status image list, in the list's order.
enum class StatusImage { Info, Clock };
constexpr int StatusImageCount = 2;
QIcon statusImage(StatusImage image);

// The small arrow of a drop-down (the numeric field's calculator button).
QIcon dropDownArrow();

// Glyphs of the caption bar's buttons, white on the bar.
enum class CaptionGlyph { Minimise, RollUp, RollDown, Close };
QIcon captionGlyph(CaptionGlyph glyph);

// Style, palette and font of the whole application.
void applySkin(QApplication& app);

// The rounded, lightly filled frame of a framed label.
void paintFramedBackground(QPainter& painter, const QRect& rect, bool enabled);

// A one-pixel frame line on each side of `rect`, filling its outermost
// pixel at any scale (a rectangle drawn with a one-pixel pen is centred on
// the line through the pixels' corners: at 125-200 % part of it falls
// outside `rect` or a device pixel inside its edge).
void fillFrameLines(QPainter& painter, const QRect& rect, const QColor& color);

namespace skin
{
// Every colour of the skinned controls that paint themselves, as RGB (or
// ARGB where it is see-through): QColor(skin::Name), QColor::fromRgba(...).
inline constexpr unsigned CaptionTop = 0x3b5f94;
inline constexpr unsigned CaptionBottom = 0x274777;
inline constexpr unsigned CaptionText = 0xffffff;            // window and panel captions
inline constexpr unsigned CaptionButtonPressed = 0x46000000; // a dark veil
inline constexpr unsigned CaptionButtonHoverEdge = 0x96ffffff;
inline constexpr unsigned CaptionButtonHover = 0x2dffffff; // a light veil
inline constexpr unsigned PanelCaptionTop = 0x6d8fbf;
inline constexpr unsigned PanelCaptionBottom = 0x4a6c9d;
inline constexpr unsigned PanelCaptionTextLocked = 0xc8d2e0;
inline constexpr unsigned PanelFrame = 0x7f93b2;
inline constexpr unsigned PanelFace = 0xe8edf4;
inline constexpr unsigned StatusFrame = 0x9aa9bf;
inline constexpr unsigned StatusFace = 0xeef2f8;
inline constexpr unsigned Face = 0xdfe5ee;
inline constexpr unsigned Border = 0x274777;
inline constexpr unsigned ResultBase = 0xf5f7fa;        // the face of read-only result fields
inline constexpr unsigned CalculatorDisplay = 0xe9f6df; // the drop-down calculator's display
} // namespace skin

} // namespace kv
