#include "textfit.h"

#include "fonts.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace kv
{
namespace
{

bool fits(const QFont& font, const QString& text, int width)
{
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}

QFont sized(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

} // namespace

QFont fittingFont(const QFont& font, const QString& text, int width)
{
    if (fits(font, text, width))
        return font;
    const int natural = QFontInfo(font).pixelSize();
    // First the same face, a little smaller; then the installed narrow
    // faces, the largest size at which one fits; last the smallest size of
    // the same face, which shows the text's start.
    for (int pixels = natural - 1; pixels > MinimumTextPixels; --pixels) {
        if (fits(sized(font, pixels), text, width))
            return sized(font, pixels);
    }
    QList<QFont> narrow;
    for (const QString& family : installedNarrowFamilies(QFontInfo(font).family())) {
        QFont face = font;
        face.setFamily(family);
        narrow.append(face);
    }
    for (int pixels = natural; pixels >= MinimumTextPixels; --pixels) {
        for (const QFont& face : narrow) {
            if (fits(sized(face, pixels), text, width))
                return sized(face, pixels);
        }
    }
    return sized(font, MinimumTextPixels);
}

} // namespace kv
