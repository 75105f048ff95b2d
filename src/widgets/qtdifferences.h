// Where the Qt the program runs with behaves differently from another
// release, the program asks here, and only here. Each question is named
// after what that Qt does, and answered from the Qt running (qVersion()),
// not the one built against: a package built on Debian 12 (Qt 6.4) also
// runs on Debian 13 (Qt 6.8). When an old Qt is no longer supported, its
// question and the code that asks it go together.
#pragma once

#include <QAccessible>

namespace kv::qtdiff
{

// True when the running Qt is older than major.minor.
bool runningQtBefore(int major, int minor);

// Qt before 6.8 asks an icon engine's scaledPixmap() for a size in device
// pixels; from 6.8 on the size is in device-independent pixels, which the
// engine multiplies by the scale itself.
bool iconEngineSizeInDevicePixels();

// With Qt 6.8 a key that closes a popup reaches the program before the
// screen reader: Orca 48 then finds the popup gone, takes the main window
// for the focus and no longer reads the field the focus goes back to. (With
// Qt 6.4, Orca 43 reads it.) True where a popup closed by a key should stay
// a moment longer while a screen reader listens.
bool popupClosedByKeyOutrunsScreenReader();

// The role that AT-SPI calls a frame, as a screen reader expects an
// application's main window to be: Qt before 6.8 maps QAccessible::Border to
// it (and Window to "window"); from 6.8 on Window is the frame and Border a
// panel.
QAccessible::Role frameRole();

// Qt 6.5 gave combo boxes and lists AT-SPI's Selection interface, through
// which a screen reader reads a combo box's chosen row (Orca 48 reads it no
// other way). Before it, Orca 43 read a new row of a combo box only as text
// that comes in selected. True when this program's build and the running Qt
// both have the interface.
bool comboBoxSelectionInterface();

} // namespace kv::qtdiff
