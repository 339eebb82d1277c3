// A program whose windows stop answering for a while, standing for a hung
// program that another one may wait on.
//   unanswering_window notepad READY MS  a minimised "Notepad" window titled as the help window
//   unanswering_window velta READY MS    a running copy: the instance mutex, and a "TFormVELTA"
//                                        window owned by a minimised application window
// Once its windows exist it signals the event READY, sleeps MS milliseconds
// without taking a message, and then answers until its window is closed
// (at most 20 s).
#include "support/win32/StandInLoop.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateTopLevel(const char* className, const char* title, HWND owner)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, className, title, WS_OVERLAPPEDWINDOW, 300, 200, 400, 300, owner, nullptr,
                           windowClass.hInstance, nullptr);
}

// The window that the program under test restores; false when none could be made.
bool CreateWindows(const char* kind)
{
    if (std::strcmp(kind, "notepad") == 0) {
        // Titled as Notepad titles the help where the code page is 932 (メモ帳), in English elsewhere.
        const char* title = GetACP() == 932 ? "velta.txt - \x83\x81\x83\x82\x92\xA0" : "velta.txt - Notepad";
        HWND notepad = CreateTopLevel("Notepad", title, nullptr);
        ShowWindow(notepad, SW_SHOWMINNOACTIVE);
        return notepad && IsIconic(notepad);
    }
    if (std::strcmp(kind, "velta") == 0) {
        CreateMutexA(nullptr, TRUE, "MutexVELTA");
        HWND application = CreateTopLevel("VeltaTestApplication", "Velta", nullptr);
        HWND form = CreateTopLevel("TFormVELTA", "Velta", application);
        ShowWindow(application, SW_SHOWMINNOACTIVE);
        return form && IsIconic(application);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || !CreateWindows(argv[1]))
        return 1;
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]);
    if (!ready)
        return 2;
    SetEvent(ready);
    Sleep(static_cast<DWORD>(std::atoi(argv[3])));
    return AnswerMessagesFor(20000);
}
