#pragma once
// The program's own texts. Each stands here once, with its meaning beside
// it; everything else refers to these names. They are written in UTF-8 and
// compiled to code page 932, the code page of the Japanese Windows that Velta
// is for (the compile options of the top-level CMakeLists.txt); the form
// resource takes its captions from here through the same conversion.

// A half-width katakana is one byte in code page 932, three in UTF-8.
static_assert(sizeof("ﾀ") == 2, "the program's texts must be compiled to code page 932");

namespace Texts {

// Report labels (half-width katakana).
constexpr char LabelTitle[] = "ﾀｲﾄﾙ";     // title
constexpr char LabelClass[] = "ｸﾗｽ名";    // class name
constexpr char LabelWindow[] = "ｳｨﾝﾄﾞｳ";  // window
constexpr char LabelClient[] = "ｸﾗｲｱﾝﾄ";  // client

// Application and form.
constexpr char ProgramTitle[] = "Velta";
constexpr char FormFontName[] = "ＭＳ ゴシック";  // MS Gothic
// Get the foreground window's information by pressing the [Shift] key.
constexpr char CaptionShiftTrigger[] = "[Shift]キー押下でフォアグランドウィンドウの情報を取得";
// Get the foreground window's information by pressing the [Print] key.
constexpr char CaptionPrintTrigger[] = "[Print]キー押下でフォアグランドウィンドウの情報を取得";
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
    "velta.txt - メモ帳",  // velta.txt - Notepad (Japanese)
    "velta - メモ帳",      // velta - Notepad (Japanese)
    "velta.txt - notepad",
    "velta - notepad",
};

}  // namespace Texts
