#include "widgets/skin.h"

#include "widgets/fonts.h"
#include "widgets/qtdifferences.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <iterator>

#include <functional>

namespace kv
{
namespace
{

using Drawing = std::function<void(QPainter&)>; // draws into a 32 x 32 box

// Renders a drawing at whatever size and device pixel ratio is asked for,
// or hands out the image rendered in advance at that size.
class VectorIconEngine : public QIconEngine
{
public:
    explicit VectorIconEngine(Drawing draw, std::span<const PrerenderedImage> rendered = {})
        : draw_(std::move(draw)), rendered_(rendered)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 32.0, rect.height() / 32.0);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        draw_(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // Drawn at the size times the scale, in device pixels: sharp at 200 %.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        const QSize pixels = qtdiff::iconEngineSizeInDevicePixels() ? size : size * scale;
        if (mode != QIcon::Disabled) {
            for (const PrerenderedImage& image : rendered_) {
                if (pixels == QSize(image.size, image.size)) {
                    QPixmap pixmap = QPixmap::fromImage(
                        QImage(reinterpret_cast<const uchar*>(image.pixels), image.size,
                               image.size, QImage::Format_ARGB32_Premultiplied));
                    pixmap.setDevicePixelRatio(scale);
                    return pixmap;
                }
            }
        }
        QPixmap pixmap(pixels);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), pixels), mode, state);
        }
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const PrerenderedImage& image : rendered_)
            sizes.append(QSize(image.size, image.size));
        return sizes;
    }

    QIconEngine* clone() const override { return new VectorIconEngine(draw_, rendered_); }

private:
    Drawing draw_;
    std::span<const PrerenderedImage> rendered_;
};

QIcon vectorIcon(Drawing draw, std::span<const PrerenderedImage> rendered = {})
{
    return QIcon(new VectorIconEngine(std::move(draw), rendered));
}

void drawBin(QPainter& p, bool full)
{
    const QColor outline(0x3c, 0x4a, 0x5c);
    p.setPen(QPen(outline, 1.6));
    if (full) {
        // Crumpled papers above the rim.
        p.setBrush(QColor(0xf4, 0xf1, 0xe4));
        p.drawEllipse(QRectF(8, 5, 9, 7));
        p.setBrush(QColor(0xe8, 0xd9, 0x8c));
        p.drawEllipse(QRectF(14, 4, 10, 8));
    }
    p.setBrush(QColor(0xc9, 0xd3, 0xdf));
    p.drawRoundedRect(QRectF(5.5, 9, 21, 3.5), 1.2, 1.2); // rim
    QPainterPath body;
    body.moveTo(7.5, 12.5);
    body.lineTo(9.5, 28.5);
    body.lineTo(22.5, 28.5);
    body.lineTo(24.5, 12.5);
    body.closeSubpath();
    p.setBrush(full ? QColor(0x9f, 0xb8, 0xd6) : QColor(0xe6, 0xec, 0xf3));
    p.drawPath(body);
    p.setPen(QPen(outline, 1.2));
    for (const double x : {12.5, 16.0, 19.5})
        p.drawLine(QPointF(x, 15), QPointF(x, 26));
}

void drawCalculator(QPainter& p)
{
    p.setPen(QPen(QColor(0x27, 0x3b, 0x58), 1.4));
    p.setBrush(QColor(0x4f, 0x73, 0xa6));
    p.drawRoundedRect(QRectF(6, 2.5, 20, 27), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0xf0, 0xc8));
    p.drawRect(QRectF(9, 5.5, 14, 6)); // display
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool operatorKey = column == 2;
            p.setBrush(operatorKey ? QColor(0xf2, 0xa5, 0x3c) : QColor(0xf5, 0xf7, 0xfa));
            p.drawRoundedRect(QRectF(9 + column * 5, 14 + row * 3.7, 3.6, 2.7), 0.6, 0.6);
        }
    }
}

void drawCross(QPainter& p)
{
    p.setPen(QPen(QColor(0x8e, 0x10, 0x10), 1.4));
    p.setBrush(QColor(0xd9, 0x2b, 0x2b));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 11), QPointF(21, 21));
    p.drawLine(QPointF(21, 11), QPointF(11, 21));
}

void drawInfo(QPainter& p)
{
    p.setPen(QPen(QColor(0x1d, 0x4f, 0x91), 1.4));
    p.setBrush(QColor(0x3b, 0x7d, 0xd8));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(14, 7.5, 4, 4));
    p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1, 1);
}

void drawClock(QPainter& p)
{
    p.setPen(QPen(QColor(0x27, 0x3b, 0x58), 2));
    p.setBrush(QColor(0xfa, 0xfb, 0xfd));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(QPen(QColor(0x27, 0x3b, 0x58), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 16), QPointF(16, 8));
    p.drawLine(QPointF(16, 16), QPointF(22, 19));
}

Drawing drawingOf(ButtonImage image)
{
    switch (image) {
    case ButtonImage::TrashEmpty:
        return [](QPainter& p) { drawBin(p, false); };
    case ButtonImage::TrashFull:
        return [](QPainter& p) { drawBin(p, true); };
    case ButtonImage::Calculate:
        return drawCalculator;
    case ButtonImage::Delete:
        return drawCross;
    case ButtonImage::Info:
        return drawInfo;
    }
    return {};
}

} // namespace

QIcon buttonImage(ButtonImage image)
{
    return buttonImage(image, {});
}

QIcon buttonImage(ButtonImage image, std::span<const PrerenderedImage> rendered)
{
    Drawing draw = drawingOf(image);
    return draw ? vectorIcon(std::move(draw), rendered) : QIcon();
}

QIcon statusImage(StatusImage image)
{
    switch (image) {
    case StatusImage::Info:
        return vectorIcon(drawInfo);
    case StatusImage::Clock:
        return vectorIcon(drawClock);
    }
    return {};
}

QIcon dropDownArrow()
{
    return vectorIcon([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(skin::Border));
        p.drawPolygon(QPolygonF({QPointF(9, 13), QPointF(23, 13), QPointF(16, 21)}));
    });
}

QIcon captionGlyph(CaptionGlyph glyph)
{
    return vectorIcon([glyph](QPainter& p) {
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        switch (glyph) {
        case CaptionGlyph::Minimise:
            p.drawLine(QPointF(9, 22), QPointF(23, 22));
            break;
        case CaptionGlyph::RollUp:
            p.drawPolyline(QPolygonF({QPointF(9, 20), QPointF(16, 12), QPointF(23, 20)}));
            break;
        case CaptionGlyph::RollDown:
            p.drawPolyline(QPolygonF({QPointF(9, 12), QPointF(16, 20), QPointF(23, 12)}));
            break;
        case CaptionGlyph::Close:
            p.drawLine(QPointF(10, 10), QPointF(22, 22));
            p.drawLine(QPointF(22, 10), QPointF(10, 22));
            break;
        }
    });
}

namespace
{

// Fusion with lower page tabs, so each page keeps the height its panels are
// laid out for (the window's size is fixed), and
// with drop-down lists that open below (or above) the list showing a fixed
// number of rows, not as a menu over it showing them all.
class SkinStyle : public QProxyStyle
{
public:
    SkinStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab)
            result.setHeight(std::min(result.height(), 21));
        return result;
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // A framed panel's line (the history lists, the calculator's display),
    // in Fusion's colour, whole at any scale: Fusion draws it with a
    // one-pixel pen, and at 150 % its left and top lines can vanish.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_Frame || (widget && widget->inherits("QComboBoxPrivateContainer"))) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        fillFrameLines(*painter, option->rect,
                       option->palette.window().color().darker(140).lighter(108));
    }
};

} // namespace

// No style sheet: it would cost every widget a second polish at start-up.
// Fusion with the skin's palette draws the standard controls; the skin's own
// controls paint themselves.
void applySkin(QApplication& app)
{
    app.setStyle(new SkinStyle);

    // Every role of every colour group is the skin's: nothing is left to
    // the system's palette, so that a dark desktop theme or Windows' dark
    // mode draws the same window as a light one. (The roles the skin has no
    // colour of its own for keep what a light desktop gave them.)
    struct Role {
        QPalette::ColorRole role;
        QRgb enabled; // in the active and the inactive window
        QRgb disabled;
    };
    static constexpr Role roles[] = {
        {QPalette::WindowText, 0xff1c2633, 0xff7d8692},
        {QPalette::Button, 0xffe9eef5, 0xffe9eef5},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff1c2633, 0xff7d8692},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff1c2633, 0xff7d8692},
        {QPalette::Base, 0xffffffff, 0xffeef0f3},
        {QPalette::Window, 0xff000000 | skin::Face, 0xff000000 | skin::Face},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff3b5f94, 0xff3b5f94},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff1f4f9, 0xfff1f4f9},
        {QPalette::NoRole, 0xff000000, 0xff000000},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        {QPalette::Accent, 0xff308cc6, 0xff919191},
#endif
    };
    static_assert(std::size(roles) == QPalette::NColorRoles, "a colour for every role");
    QPalette palette(QColor(skin::Face));
    for (const Role& role : roles) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role.role, QColor::fromRgba(role.enabled));
        palette.setColor(QPalette::Disabled, role.role, QColor::fromRgba(role.disabled));
    }
    app.setPalette(palette);

    QFont font(interfaceFamily());
    font.setPixelSize(11);
    app.setFont(font);
}

void fillFrameLines(QPainter& painter, const QRect& rect, const QColor& color)
{
    const QRectF area = rect;
    painter.fillRect(QRectF(area.left(), area.top(), area.width(), 1), color);
    painter.fillRect(QRectF(area.left(), area.bottom() - 1, area.width(), 1), color);
    painter.fillRect(QRectF(area.left(), area.top(), 1, area.height()), color);
    painter.fillRect(QRectF(area.right() - 1, area.top(), 1, area.height()), color);
}

void paintFramedBackground(QPainter& painter, const QRect& rect, bool enabled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(enabled ? QColor(0xa3, 0xb1, 0xc6) : QColor(0xc2, 0xca, 0xd6));
    painter.setBrush(enabled ? QColor(0xee, 0xf2, 0xf8) : QColor(0xf1, 0xf3, 0xf6));
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter.restore();
}

} // namespace kv
