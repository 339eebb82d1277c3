#pragma once
// The program's start: one copy at a time, the main form, the message loop.

#include "forms/ApplicationRunner.h"
#include "platform/DesktopServices.h"

// Takes the instance mutex or hands over to the running copy (exit code 1);
// otherwise creates the main form and runs the application until the form
// closes (exit code 0, also after an error shown on the way).
int StartVelta(DesktopServices& desktop, ApplicationRunner& application);
