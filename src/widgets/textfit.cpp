#include "textfit.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace kv
{
namespace
{

// A narrow face of the same metrics family, for the longest results.
const char* const NarrowFamily = "Liberation Sans Narrow";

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
    // First the same face, a little smaller; then the narrow face, from the
    // natural size down; last the smallest size of the same face.
    for (int pixels = natural - 1; pixels > MinimumTextPixels; --pixels) {
        if (fits(sized(font, pixels), text, width))
            return sized(font, pixels);
    }
    QFont narrow = font;
    narrow.setFamily(QString::fromLatin1(NarrowFamily));
    if (QFontInfo(narrow).family() == narrow.family()) {
        for (int pixels = natural; pixels >= MinimumTextPixels; --pixels) {
            if (fits(sized(narrow, pixels), text, width))
                return sized(narrow, pixels);
        }
    }
    return sized(font, MinimumTextPixels);
}

} // namespace kv
