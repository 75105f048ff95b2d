// What assistive technology (a screen reader over AT-SPI) is told about the
// skinned controls: their roles, names, values and actions.
#pragma once

class QAbstractItemView;

namespace kv
{

// Installs the accessible interfaces of the skinned controls. Call once,
// after the application object exists and before any window is built.
void installAccessibility();

// Tells assistive technology that the focus is on the view's current item,
// where Qt tells nothing: when a key moved nothing, or a list opens.
void reportFocusOnCurrentItem(QAbstractItemView* view);

} // namespace kv
