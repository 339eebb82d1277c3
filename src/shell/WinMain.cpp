#include "platform/FormsApplication.h"
#include "platform/Win32DesktopServices.h"
#include "shell/StartUp.h"

#include <windows.h>

// The program reads none of its arguments: the show state comes from the
// process's start-up information, as the application object reads it.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    Win32DesktopServices desktop;
    try {
        FormsApplication application(instance, desktop);
        return StartVelta(desktop, application);
    } catch (...) {
        // No error ends the program unshown, also one before the application existed.
        ShowStartUpException(desktop);
        return 0;
    }
}
