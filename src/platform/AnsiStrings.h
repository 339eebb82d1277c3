#pragma once
// The run-time library's string and file-name functions, on code page 932
// text: a byte is a lead byte when the system's locale says so, and the
// byte after it belongs to the same character.

#include "platform/DesktopServices.h"

// The index of the character after the one that starts at index: two bytes
// on for a lead byte, one otherwise.
std::size_t NextCharacter(DesktopServices& desktop, const AnsiString& text, std::size_t index);

// 1-based position of the first occurrence of substring in text, 0 when it is
// absent or either string is empty. A match never begins on the second
// byte of a double-byte character.
int AnsiPos(DesktopServices& desktop, const AnsiString& substring, const AnsiString& text);

// The file name with its extension replaced by extension. The extension is
// everything from the last dot after the last backslash or colon; a name
// without one simply gets extension appended. A backslash that is the
// second byte of a double-byte character is part of that character.
AnsiString ChangeFileExt(DesktopServices& desktop, const AnsiString& fileName, const AnsiString& extension);

// True when the two texts are equal, ignoring the case of A-Z only.
bool SameAsciiText(const AnsiString& a, const AnsiString& b);
