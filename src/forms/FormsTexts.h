#pragma once
// The form framework's own texts, as code page 932 bytes: its error messages
// (the framework's edition is Japanese) and the resource names it looks for.

namespace FormsTexts {

// The clipboard cannot be opened.
constexpr char ErrorClipboardOpen[] =
    "\x83\x4E\x83\x8A\x83\x62\x83\x76\x83\x7B\x81\x5B\x83\x68\x82\xF0\x8A\x4A\x82\xAD"
    "\x82\xB1\x82\xC6\x82\xAA\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";
// Memory is insufficient.
constexpr char ErrorOutOfMemory[] = "\x83\x81\x83\x82\x83\x8A\x82\xAA\x95\x73\x91\xAB\x82\xB5\x82\xC4\x82\xA2\x82\xDC\x82\xB7";
// A timer cannot be obtained.
constexpr char ErrorNoTimer[] =
    "\x83\x5E\x83\x43\x83\x7D\x81\x5B\x82\xF0\x8E\xE6\x93\xBE\x82\xC5\x82\xAB\x82\xDC"
    "\x82\xB9\x82\xF1";
// The form resource cannot be read.
constexpr char ErrorFormResource[] =
    "\x83\x74\x83\x48\x81\x5B\x83\x80\x83\x8A\x83\x5C\x81\x5B\x83\x58\x82\xF0\x93\xC7"
    "\x82\xDD\x8D\x9E\x82\xDF\x82\xDC\x82\xB9\x82\xF1";

// The icon the framework gives the application window (its taskbar button)
// and every form: the program names its icon so in its resource script.
constexpr char MainIcon[] = "MAINICON";

}  // namespace FormsTexts
