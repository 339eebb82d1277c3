#pragma once
// The window report: four labelled lines that describe one top-level
// window (title, class name, window rectangle, estimated client rectangle).

#include "forms/Components.h"
#include "platform/DesktopServices.h"

// Every text read from the system and every formatted line lives in a
// buffer of this size; a line holds at most ReportBufferSize - 1 bytes.
constexpr int ReportBufferSize = 1024;
using ReportBuffer = char[ReportBufferSize];

// "(left,top)-(right,bottom) widthxheight" of the window rectangle;
// false, with text untouched, when the rectangle cannot be read.
bool FormatWindowRect(DesktopServices& desktop, WindowHandle window, ReportBuffer& text);

// The same for the client area, placed on the screen by estimate: the frame
// is taken as equally thick on the left, right and bottom, and all the rest
// of the height lies above the client area. Reads the window rectangle
// again itself; false when either rectangle cannot be read.
bool FormatClientRect(DesktopServices& desktop, WindowHandle window, ReportBuffer& text);

// Reads the window's four items in turn, appending each one's line to the
// memo before the next is read. An item that cannot be read gives its bare
// label line. A CR or LF in the title or class name shows as a space, and a
// line cut at the limit ends on a whole character, so that the report is
// always four lines.
void AppendWindowReport(DesktopServices& desktop, WindowHandle window, TMemo& memo);
