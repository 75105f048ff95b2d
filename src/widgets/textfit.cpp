#include "widgets/textfit.h"

#include "widgets/fonts.h"

#include <algorithm>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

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

int lineEditTextRoom(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(
                                              QStyle::PM_DefaultFrameWidth, &option, edit)
                                        : 0;
    QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // The buttons of the edit's actions sit inside its contents.
    for (const QToolButton* button :
         edit->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->isVisibleTo(edit) && button->x() > contents.center().x())
            contents.setRight(std::min(contents.right(), button->x() - 1));
    }
    const QMargins margins = edit->textMargins();
    constexpr int lineEditMargin = 2; // QLineEdit's own, on each side
    return contents.width() - margins.left() - margins.right() - 2 * lineEditMargin;
}

} // namespace kv
