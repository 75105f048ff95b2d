// What assistive technology (a screen reader over AT-SPI) is told about the
// skinned controls: their roles, names, values and actions.
#pragma once

namespace kv
{

// Installs the accessible interfaces of the skinned controls. Call once,
// after the application object exists and before any window is built.
void installAccessibility();

} // namespace kv
