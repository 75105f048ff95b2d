// Helpers the main window's pages share for what its form file leaves to
// code: names taken from captions, start texts in the user's locale, locking.
#pragma once

#include "core/numberformat.h"
#include "widgets/numericedit.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <initializer_list>

namespace form
{

// Makes an entry field start showing "0" with its decimals after the
// locale's separator ("0,00") instead of "0" (its value is 0 either way).
inline void startWithDecimals(kv::NumericEdit* field)
{
    const QString point = kv::decimalSeparator(field->locale());
    field->setInitialText(
        QString::fromStdString(kv::floatToFixed(0, field->decimals(), point.toStdString())));
}

// Names a control after the label that captions it (without the colon), for
// assistive technology, and makes the label its buddy.
inline void name(QWidget* control, QLabel* caption)
{
    QString text = caption->text().trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    control->setAccessibleName(text);
    caption->setBuddy(control);
}

// Gives the caption of a field, and the field it names (its buddy), the
// field's unit for assistive technology ("Hangfal max P (W):", "Hangfal max
// P (W)"): a screen reader reads a field by its caption, and reads one label
// only; it reads the field's own name too where that differs much from the
// caption's ("Ube (V): Ube").
inline void unit(QLabel* caption, const QLabel* unit)
{
    QString text = caption->text().trimmed();
    const bool colon = text.endsWith(QLatin1Char(':'));
    if (colon)
        text.chop(1);
    text += QStringLiteral(" (") + unit->text() + QLatin1Char(')');
    caption->setAccessibleName(text + (colon ? QStringLiteral(":") : QString()));
    if (QWidget* field = caption->buddy())
        field->setAccessibleName(text);
}

// A field as an announcement says it: "Erősítés: 37,40 dB".
inline QString said(const QString& name, const QLineEdit* field, const QString& unit)
{
    return name + QStringLiteral(": ") + field->text() + QLatin1Char(' ') + unit;
}

// Said when a calculation has locked a page's inputs.
inline QString lockedMessage()
{
    return QStringLiteral("Bemenő adatok zárolva, F8 feloldja.");
}

// Locks (disables) the controls, in the order given.
inline void lock(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls)
        control->setEnabled(false);
}

// Unlocks (enables) the controls, in the order given.
inline void unlock(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls)
        control->setEnabled(true);
}

// Hides the controls, in the order given.
inline void hide(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls)
        control->hide();
}

} // namespace form
