// A second process for the clipboard tests, standing for another program.
//   clipboard_holder put                 puts a bitmap and a text on the clipboard
//   clipboard_holder hold READY RELEASE  opens the clipboard, signals the event READY
//                                        and keeps it open until RELEASE is signalled
//                                        (at most 20 s)
#include <windows.h>

#include <cstring>

namespace {

int Put()
{
    if (!OpenClipboard(nullptr))
        return 2;
    EmptyClipboard();
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    ReleaseDC(nullptr, screen);
    const char text[] = "beside the bitmap";
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
    std::memcpy(GlobalLock(block), text, sizeof text);
    GlobalUnlock(block);
    const bool placed = SetClipboardData(CF_BITMAP, bitmap) && SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    return placed ? 0 : 3;
}

int Hold(const char* ready, const char* release)
{
    HANDLE readyEvent = OpenEventA(EVENT_MODIFY_STATE, FALSE, ready);
    HANDLE releaseEvent = OpenEventA(SYNCHRONIZE, FALSE, release);
    // Opened for a window of its own, as a program does: under Wine an opening
    // without a window is not refused to another opener without a window.
    HWND window = CreateWindowExA(0, "STATIC", "holder", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    if (!readyEvent || !releaseEvent || !window || !OpenClipboard(window))
        return 2;
    SetEvent(readyEvent);
    const DWORD waited = WaitForSingleObject(releaseEvent, 20000);
    CloseClipboard();
    DestroyWindow(window);
    return waited == WAIT_OBJECT_0 ? 0 : 4;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "put") == 0)
        return Put();
    if (argc == 4 && std::strcmp(argv[1], "hold") == 0)
        return Hold(argv[2], argv[3]);
    return 1;
}
