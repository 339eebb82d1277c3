#include "forms/win32/FormsApplication.h"
#include "platform/win32/Win32DesktopServices.h"
#include "shell/StartUp.h"

#include <windows.h>

// The program reads none of its arguments: the show state comes from the
// process's start-up information, as the application object reads it.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    Win32DesktopServices desktop;
    FormsApplication application(instance, desktop);
    return StartVelta(desktop, application);
}
