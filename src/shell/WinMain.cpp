#include "shell/win32/VeltaMain.h"

#include <windows.h>

// The program reads none of its arguments: the show state comes from the
// process's start-up information, as the application object reads it.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) { return RunVelta(instance); }
