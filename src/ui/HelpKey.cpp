#include "ui/HelpKey.h"

#include "Texts.h"
#include "platform/AnsiStrings.h"

WindowHandle FoundHelpWindow = nullptr;

namespace {

bool IsKeyUp(DesktopServices& desktop, int key) { return desktop.GetKeyState(key) >= 0; }

bool IsHelpTitle(DesktopServices& desktop, const AnsiString& lowerTitle)
{
    for (const char* pattern : Texts::HelpTitlePatterns)
        if (AnsiPos(desktop, pattern, lowerTitle) == 1)
            return true;
    return false;
}

// Notepad's command line for the file; a path with a space is quoted.
AnsiString HelpCommandLine(DesktopServices& desktop, const AnsiString& path)
{
    const AnsiString program = Texts::NotepadProgram;
    return AnsiPos(desktop, " ", path) > 0 ? program + " \"" + path + "\"" : program + " " + path;
}

}  // namespace

bool IsHelpKey(const TMsg& msg, TApplication& application, DesktopServices& desktop)
{
    return msg.message == win::MsgKeyDown && application.Active() && IsKeyUp(desktop, win::KeyControl) &&
           IsKeyUp(desktop, win::KeyShift) && IsKeyUp(desktop, win::KeyMenu) && msg.wParam == win::KeyF1;
}

void OpenHelp(TApplication& application, DesktopServices& desktop)
{
    FoundHelpWindow = nullptr;
    desktop.EnumWindows(FindHelpNotepad, reinterpret_cast<std::intptr_t>(&desktop));
    if (FoundHelpWindow)
        return;
    // Without a name of its own (a path the code page cannot write), the
    // program has no help file, and ".txt" would name one in the current folder.
    const AnsiString exeName = application.ExeName();
    if (exeName.empty())
        return;
    const AnsiString path = ChangeFileExt(desktop, exeName, Texts::HelpExtension);
    if (!desktop.FileExists(path))
        return;
    // Notepad by its full path only, or not at all: a search of the path,
    // which begins in the current folder, could run some other NOTEPAD.EXE.
    const AnsiString systemDirectory = desktop.SystemFolder();
    if (systemDirectory.empty())
        return;
    desktop.StartProgram(systemDirectory + "\\" + Texts::NotepadProgram, HelpCommandLine(desktop, path));
}

bool FindHelpNotepad(WindowHandle window, std::intptr_t parameter)
{
    DesktopServices& desktop = *reinterpret_cast<DesktopServices*>(parameter);
    char text[1024];
    int length = desktop.GetClassNameA(window, text, sizeof text);
    if (length == 0 || !SameAsciiText(AnsiString(text, length), Texts::NotepadClass))
        return true;
    length = desktop.GetWindowTextA(window, text, sizeof text);
    if (length == 0 || !IsHelpTitle(desktop, desktop.AnsiLowerCase(AnsiString(text, length))))
        return true;
    // Posted: a Notepad whose thread does not answer restores once it does,
    // instead of holding up the tool until then.
    if (desktop.IsIconic(window))
        desktop.PostMessageA(window, win::MsgSysCommand, win::CmdRestore, 0);
    else
        desktop.SetForegroundWindow(window);
    FoundHelpWindow = window;
    return false;
}
