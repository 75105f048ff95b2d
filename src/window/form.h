// Helpers the main window's page builders share: create a control with its
// object name, place it in its parent's coordinates.
#pragma once

#include "core/numberformat.h"
#include "widgets/numericedit.h"
#include "widgets/resultfield.h"

#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QWidget>

#include <initializer_list>

namespace form
{

template <class Control, class... Args>
Control* place(QWidget* parent, const char* name, const QRect& geometry, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// A numeric entry field with the given range and decimals, showing the text
// it starts with (the value itself starts at 0).
inline kv::NumericEdit* numberField(QWidget* parent, const char* name, const QRect& geometry,
                                    double min, double max, int decimals,
                                    const QString& initialText)
{
    auto* field = place<kv::NumericEdit>(parent, name, geometry);
    field->setMinValue(min);
    field->setMaxValue(max);
    field->setDecimals(decimals);
    field->setInitialText(initialText);
    return field;
}

// "0" with `decimals` zeros after the locale's separator: how a field that
// holds 0 starts.
inline QString zeroText(const QWidget* field, int decimals)
{
    const QString point = kv::decimalSeparator(field->locale());
    return QString::fromStdString(kv::floatToFixed(0, decimals, point.toStdString()));
}

// A read-only result field: only the program writes it, whatever the length.
inline QLineEdit* resultField(QWidget* parent, const char* name, const QRect& geometry)
{
    return place<kv::ResultField>(parent, name, geometry);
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

// Gives the caption of a field its unit for assistive technology
// ("Hangfal max P (W):"): a screen reader reads a field by its caption, and
// reads one label only.
inline void unit(QLabel* caption, const QLabel* unit)
{
    QString text = caption->text().trimmed();
    const bool colon = text.endsWith(QLatin1Char(':'));
    if (colon)
        text.chop(1);
    caption->setAccessibleName(text + QStringLiteral(" (") + unit->text() + QLatin1Char(')') +
                               (colon ? QStringLiteral(":") : QString()));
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
