#pragma once
// The help key: F1 in the tool brings the Notepad that shows the help file
// to the front, or opens the help file (velta.txt beside velta.exe) in a
// new Notepad.

#include "forms/Application.h"
#include "forms/Components.h"
#include "forms/Msg.h"
#include "platform/DesktopServices.h"

// The help Notepad found by the last search; null when there was none.
extern WindowHandle FoundHelpWindow;

// True for a key-down of F1 alone (no Ctrl, Shift or Alt as of this message)
// while the tool is the active application. Auto-repeats count.
bool IsHelpKey(const TMsg& msg, TApplication& application, DesktopServices& desktop);

// Brings the open help Notepad forward, or else starts Notepad with the help
// file when that file exists.
void OpenHelp(TApplication& application, DesktopServices& desktop);

// The window visitor of the search: for a Notepad window whose title shows
// the help file, restores or activates it, sets FoundHelpWindow and stops
// the enumeration. The parameter is the DesktopServices to read through.
bool FindHelpNotepad(WindowHandle window, std::intptr_t parameter);
