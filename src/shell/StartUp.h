#pragma once
// The program's start: one copy at a time, the main form, the message loop.

#include "forms/ApplicationRunner.h"
#include "platform/DesktopServices.h"

// Declares the process DPI aware, before it makes any window: for each
// monitor where the system offers that, else for the whole system, else not
// at all (a call that fails counts as not offered). Aware, the program reads
// other windows' rectangles in the screen's own pixels and is told the
// system's resolution, by which the form scales itself.
void DeclareDpiAwareness(DesktopServices& desktop);

// Takes the instance mutex or hands over to the running copy (exit code 1);
// otherwise creates the main form and runs the application until the form
// closes (exit code 0, also after an error shown on the way).
int StartVelta(DesktopServices& desktop, ApplicationRunner& application);
