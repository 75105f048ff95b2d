#include "widgets/resultfield.h"

#include "widgets/skin.h"
#include "widgets/textfit.h"

#include <QEvent>

namespace kv
{

ResultField::ResultField(QWidget* parent) : QLineEdit(parent), naturalFont_(font())
{
    setReadOnly(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Active, QPalette::Base, QColor(skin::ResultBase));
    palette.setColor(QPalette::Inactive, QPalette::Base, QColor(skin::ResultBase));
    setPalette(palette);
    connect(this, &QLineEdit::textChanged, this, &ResultField::fitText);
}

int ResultField::textRoom() const
{
    return lineEditTextRoom(this);
}

void ResultField::fitText()
{
    fitting_ = true;
    setFont(fittingFont(naturalFont_, text(), textRoom()));
    fitting_ = false;
    setCursorPosition(0); // a text that still does not fit shows its start
}

void ResultField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fitText();
}

void ResultField::changeEvent(QEvent* event)
{
    // A font set from outside (not by the fitting) is the new natural size.
    if (event->type() == QEvent::FontChange && !fitting_)
        naturalFont_ = font();
    QLineEdit::changeEvent(event);
}

} // namespace kv
