// Ending a Wayland client without hanging in Qt's own teardown.
//
// Qt's Wayland client reads its connection on two threads of its own; the
// main thread prepares the first one's reads in every pass of the event
// loop. When the application object goes before that thread has run since
// its last read was prepared, Qt stops it holding the read, and the second
// thread then waits in libwayland for that read for ever, and so does the
// process, its window long closed (Qt 6.4.2 and 6.8.2 both did, once in some
// hundred test runs under load).
#pragma once

namespace kv
{

// On Wayland, has the application object, as it goes, first wait (at most a
// second) until each of Qt's Wayland reading threads sleeps: in its poll,
// holding a read it cancels when stopped, or waiting for work, holding none.
// Elsewhere does nothing. Call once the application object exists.
void settleWaylandReadersAtExit();

// True when no thread of this process that the kernel names as one of Qt's
// Wayland readers ("WaylandEventThr") is running or about to run. On systems
// without /proc, true.
bool waylandReadersAsleep();

} // namespace kv
