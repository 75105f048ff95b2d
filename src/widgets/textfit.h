// Long results shown whole: the font a text is drawn in, shrunk until the
// text fits its room, down to a legible minimum.
#pragma once

#include <QFont>
#include <QString>

class QLineEdit;

namespace kv
{

constexpr int MinimumTextPixels = 8;

// `font` itself when `text` fits `width` pixels in it; otherwise the same
// face a little smaller, or a narrow face, at the largest pixel size not
// below MinimumTextPixels at which it fits (or the same face at
// MinimumTextPixels when it fits at none).
QFont fittingFont(const QFont& font, const QString& text, int width);

// The width a line edit draws its text in: inside its frame and margins,
// left of a button it holds on its trailing side.
int lineEditTextRoom(const QLineEdit* edit);

} // namespace kv
