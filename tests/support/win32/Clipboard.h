#pragma once
// Reading the system clipboard as other programs read it.

#include <windows.h>

#include <string>

// The bytes of the clipboard's CF_TEXT block, all of them (the text, its
// NUL and anything after it), the clipboard opened for `owner`; an opening
// that finds the clipboard held is tried again, answering messages, for at
// most openWithinMs. "<clipboard locked>" when it could not be opened,
// "<no CF_TEXT>" when it holds no text.
std::string ClipboardTextBlock(HWND owner, int openWithinMs = 0);
// The clipboard's text: its CF_TEXT block up to the first NUL.
std::string ClipboardText(HWND owner, int openWithinMs = 0);
