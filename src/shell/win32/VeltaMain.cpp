#include "shell/win32/VeltaMain.h"

#include "Texts.h"
#include "forms/win32/ApplicationWindow.h"
#include "platform/win32/Win32DesktopServices.h"
#include "shell/StartUp.h"

namespace {

// From here on every DLL loaded by name, by the program or by the system on
// its behalf, comes from the system folder alone and never from the
// program's own folder, which may be a download folder holding anything.
// Looked up at run time: Windows before 8 has it only with update KB2533623.
void LoadDllsFromTheSystemFolderOnly()
{
    using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
    const auto setDefaultDllDirectories = reinterpret_cast<SetDefaultDllDirectoriesFunction>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "SetDefaultDllDirectories")));
    if (setDefaultDllDirectories)
        setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace

int RunVelta(HINSTANCE instance)
{
    LoadDllsFromTheSystemFolderOnly();
    Win32DesktopServices desktop;
    DeclareDpiAwareness(desktop);
    try {
        ApplicationWindow application(instance, desktop);
        return StartVelta(desktop, application);
    } catch (...) {
        // No error ends the program unshown, also one before the application existed.
        ShowStartUpException(desktop, Texts::ProgramTitle);
        return 0;
    }
}
