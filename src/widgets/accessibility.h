// What assistive technology (a screen reader over AT-SPI) is told about the
// skinned controls: their roles, names, values and actions.
#pragma once

class QAbstractItemView;
class QObject;
class QString;

namespace kv
{

// Installs the accessible interfaces of the skinned controls. Call once,
// after the application object exists and before any window is built.
void installAccessibility();

// Tells assistive technology that the focus is on the view's current item,
// where Qt tells nothing: when a key moved nothing, or a list opens.
void reportFocusOnCurrentItem(QAbstractItemView* view);

// Has a screen reader say `message` once, politely (after what it is saying),
// for a change the user made out of the focus; nothing on screen changes.
// Qt tells screen readers of such messages from 6.8 on; built with an older
// Qt this says nothing.
void announce(QObject* from, const QString& message);

} // namespace kv
