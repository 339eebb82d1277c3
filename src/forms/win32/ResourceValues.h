#pragma once
// The system's values of the identifiers a form resource names.

#include "platform/DesktopTypes.h"

#include <windows.h>

// The system colour index of a colour name (clBtnFace, clWindow,
// clWindowText); absent when there is no name. Throws the resource error
// for another name.
int SystemColor(const AnsiString& name, int absent);

// The character set of a font's charset name; DEFAULT_CHARSET when there is
// none. Throws the resource error for another name.
BYTE Charset(const AnsiString& name);
