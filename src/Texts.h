#pragma once
// The program's own texts, as code page 932 bytes. Each stands here once,
// with its meaning beside it; everything else refers to these names.

namespace Texts {

// Report labels (half-width katakana).
constexpr char LabelTitle[] = "\xC0\xB2\xC4\xD9";           // title
constexpr char LabelClass[] = "\xB8\xD7\xBD\x96\xBC";       // class name
constexpr char LabelWindow[] = "\xB3\xA8\xDD\xC4\xDE\xB3";  // window
constexpr char LabelClient[] = "\xB8\xD7\xB2\xB1\xDD\xC4";  // client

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

// Single instance.
constexpr char MutexName[] = "MutexVELTA";
constexpr char MainWindowClass[] = "TFormVELTA";

// Sounds.
constexpr char SoundStart[] = "SE0";   // silent, played once at start
constexpr char SoundChange[] = "SE1";  // the tick of a changed report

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
