#pragma once
// Capture: the report of the foreground window goes into the memo, and a
// short tick tells the user when it differs from the previous one.

#include "forms/Components.h"
#include "platform/DesktopServices.h"

// The memo text of the most recent capture; after every capture the two are equal.
extern AnsiString LastReport;

// Rebuilds the memo from the window in front (empty when there is none) and
// plays the change sound when its text differs from LastReport.
void CaptureForegroundInto(TMemo& memo, DesktopServices& desktop);
