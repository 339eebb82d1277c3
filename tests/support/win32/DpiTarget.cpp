// A program whose window stands for another program's at the system's
// resolution, aware of it in one of the three ways a program can be:
//   dpi_target per-monitor|system|unaware X Y WIDTH HEIGHT
// It declares that awareness, shows a window of class "VeltaDpiTarget",
// titled with the awareness, at the bounds in its own coordinates, and
// answers until the window is closed (at most 60 s). Asked with WM_APP, the
// window gives the resolution that the program is told.
#include "support/win32/StandInLoop.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace {

template <class Function>
Function User32Function(const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

// False for an unknown awareness. A system that lacks a way, or refuses it,
// leaves the program as it is: the resolution it is told says what it got.
bool DeclareAwareness(const char* awareness)
{
    if (std::strcmp(awareness, "per-monitor") == 0) {
        if (auto declare = User32Function<BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT)>("SetProcessDpiAwarenessContext"))
            declare(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
        return true;
    }
    if (std::strcmp(awareness, "system") == 0) {
        if (auto declare = User32Function<BOOL(WINAPI*)()>("SetProcessDPIAware"))
            declare();
        return true;
    }
    return std::strcmp(awareness, "unaware") == 0;
}

int ToldDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_APP)
        return ToldDpi();
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6 || !DeclareAwareness(argv[1]))
        return 1;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "VeltaDpiTarget";
    RegisterClassA(&windowClass);
    if (!CreateWindowExA(0, windowClass.lpszClassName, argv[1], WS_OVERLAPPEDWINDOW | WS_VISIBLE, std::atoi(argv[2]),
                         std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), nullptr, nullptr,
                         windowClass.hInstance, nullptr))
        return 2;
    return AnswerMessagesFor(60000);
}
