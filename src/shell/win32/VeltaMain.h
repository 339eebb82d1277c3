#pragma once
// The body of the program's entry point, apart from it so that a test can
// run it.

#include <windows.h>

// Restricts every later DLL load by name to the system folder, declares the
// process DPI aware, builds the application object and runs the program
// (one copy at a time, the main form, the message loop). Every error on the
// way is shown, also one before the application object existed. Returns the
// exit code.
int RunVelta(HINSTANCE instance);
