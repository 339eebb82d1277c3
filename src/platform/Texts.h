#pragma once
// The program's own texts, as code page 932 bytes. Each stands here once,
// with its meaning beside it; everything else refers to these names.

namespace Texts {

// Report labels (half-width katakana).
constexpr char LabelTitle[] = "\xC0\xB2\xC4\xD9";               // title
constexpr char LabelClass[] = "\xB8\xD7\xBD\x96\xBC";           // class name
constexpr char LabelWindow[] = "\xB3\xA8\xDD\xC4\xDE\xB3";      // window
constexpr char LabelClient[] = "\xB8\xD7\xB2\xB1\xDD\xC4";      // client

// Application and form.
constexpr char ProgramTitle[] = "Velta";
constexpr char FormFontName[] = "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E";  // MS Gothic
// Get the foreground window's information by pressing the [Shift] key.
constexpr char CaptionShiftTrigger[] =
    "[Shift]\x83\x4C\x81\x5B\x89\x9F\x89\xBA\x82\xC5\x83\x74\x83\x48\x83\x41\x83\x4F"
    "\x83\x89\x83\x93\x83\x68\x83\x45\x83\x42\x83\x93\x83\x68\x83\x45\x82\xCC\x8F\xEE"
    "\x95\xF1\x82\xF0\x8E\xE6\x93\xBE";
// Get the foreground window's information by pressing the [Print] key.
constexpr char CaptionPrintTrigger[] =
    "[Print]\x83\x4C\x81\x5B\x89\x9F\x89\xBA\x82\xC5\x83\x74\x83\x48\x83\x41\x83\x4F"
    "\x83\x89\x83\x93\x83\x68\x83\x45\x83\x42\x83\x93\x83\x68\x83\x45\x82\xCC\x8F\xEE"
    "\x95\xF1\x82\xF0\x8E\xE6\x93\xBE";
constexpr char CaptionCopy[] = "&Copy";
constexpr char CaptionExit[] = "&Exit";

// Errors of the form framework.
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
// An unexpected error has occurred.
constexpr char ErrorUnexpected[] =
    "\x97\x5C\x8A\xFA\x82\xB5\x82\xC8\x82\xA2\x83\x47\x83\x89\x81\x5B\x82\xAA\x94\xAD"
    "\x90\xB6\x82\xB5\x82\xDC\x82\xB5\x82\xBD";
// The window cannot be created.
constexpr char ErrorCreateWindow[] =
    "\x83\x45\x83\x42\x83\x93\x83\x68\x83\x45\x82\xF0\x8D\xEC\x90\xAC\x82\xC5\x82\xAB\x82\xDC"
    "\x82\xB9\x82\xF1";
// The form resource cannot be read.
constexpr char ErrorFormResource[] =
    "\x83\x74\x83\x48\x81\x5B\x83\x80\x83\x8A\x83\x5C\x81\x5B\x83\x58\x82\xF0\x93\xC7"
    "\x82\xDD\x8D\x9E\x82\xDF\x82\xDC\x82\xB9\x82\xF1";

// Single instance.
constexpr char MutexName[] = "MutexVELTA";
constexpr char MainWindowClass[] = "TFormVELTA";

// Sounds.
constexpr char SoundStart[] = "SE0";   // silent, played once at start
constexpr char SoundChange[] = "SE1";  // the tick of a changed report

// The icon of the executable, its windows and the taskbar button.
constexpr char MainIcon[] = "MAINICON";

// Help: Notepad and the titles of a Notepad window showing the help file,
// tested in this order against the lower-cased title.
constexpr char NotepadClass[] = "Notepad";
constexpr char NotepadProgram[] = "NOTEPAD.EXE";
constexpr char HelpExtension[] = ".txt";
constexpr const char* HelpTitlePatterns[] = {
    "velta.txt - \x83\x81\x83\x82\x92\xA0",  // velta.txt - Notepad (Japanese)
    "velta - \x83\x81\x83\x82\x92\xA0",      // velta - Notepad (Japanese)
    "velta.txt - notepad",
    "velta - notepad",
};

}  // namespace Texts
