// The floor of start-up and of idle cost: the least a Win32 program with one
// shown window and a 55 ms timer does. The timer's handler does nothing; with
// the argument "key" it asks for the Shift key's state, as a poll in the
// background must.
// Usage: bench_floor.exe [key]
#include <windows.h>

#include <cstring>

namespace {

bool askForKey = false;

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (askForKey)
            GetAsyncKeyState(VK_SHIFT);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    askForKey = std::strstr(commandLine, "key") != nullptr;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = FloorProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "VeltaBenchFloor";
    RegisterClassA(&wc);
    HWND window = CreateWindowExA(0, wc.lpszClassName, "Floor", WS_OVERLAPPEDWINDOW, 16, 16, 400, 200, nullptr, nullptr,
                                  instance, nullptr);
    SetTimer(window, 1, 55, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
