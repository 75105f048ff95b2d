// The program's entry steps: the application object, the main window (the
// about box is built when first asked for) and the event loop. Shared by main
// and the tests that run the whole program, which reach the main window
// through `started`.
#pragma once

#include <functional>

class QApplication;
class TLimiter;

// The application-wide settings the entry makes before any window: name,
// icon, style and palette. Tests that build the windows make them too.
void prepareApplication(QApplication& app);

int runProgram(int& argc, char** argv, const std::function<void(TLimiter&)>& started = {});
