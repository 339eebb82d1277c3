// A second process for the clipboard tests, standing for another program.
//   clipboard_holder put                 puts a bitmap and a text on the clipboard
//   clipboard_holder put-held READY MS   writes as a screenshot tool does: puts a bitmap,
//                                        signals READY, keeps the clipboard open MS
//                                        milliseconds more, then adds a text and closes it
//   clipboard_holder open-empty READY MS opens the clipboard, signals READY, empties it MS
//                                        milliseconds later (which asks the clipboard's owner
//                                        first), puts a bitmap and closes it; ends with 4 when
//                                        the owner kept the emptying waiting a second or more
#include <windows.h>

#include <cstdlib>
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

// Opened for a window of its own, as a program does: under Wine an opening
// without a window is not refused to another opener without a window.
HWND OpenForOwnWindow()
{
    HWND window = CreateWindowExA(0, "STATIC", "holder", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    return window && OpenClipboard(window) ? window : nullptr;
}

int PutHeld(const char* ready, const char* milliseconds)
{
    HANDLE readyEvent = OpenEventA(EVENT_MODIFY_STATE, FALSE, ready);
    HWND window = readyEvent ? OpenForOwnWindow() : nullptr;
    if (!window)
        return 2;
    EmptyClipboard();
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    ReleaseDC(nullptr, screen);
    const bool bitmapPlaced = SetClipboardData(CF_BITMAP, bitmap) != nullptr;
    SetEvent(readyEvent);
    Sleep(static_cast<DWORD>(std::atoi(milliseconds)));
    const char text[] = "after the bitmap";
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
    std::memcpy(GlobalLock(block), text, sizeof text);
    GlobalUnlock(block);
    const bool textPlaced = SetClipboardData(CF_TEXT, block) != nullptr;
    CloseClipboard();
    DestroyWindow(window);
    return bitmapPlaced && textPlaced ? 0 : 3;
}

int OpenEmpty(const char* ready, const char* milliseconds)
{
    HANDLE readyEvent = OpenEventA(EVENT_MODIFY_STATE, FALSE, ready);
    HWND window = readyEvent ? OpenForOwnWindow() : nullptr;
    if (!window)
        return 2;
    SetEvent(readyEvent);
    Sleep(static_cast<DWORD>(std::atoi(milliseconds)));
    const DWORD start = GetTickCount();
    EmptyClipboard();
    const DWORD emptying = GetTickCount() - start;
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    ReleaseDC(nullptr, screen);
    const bool placed = SetClipboardData(CF_BITMAP, bitmap) != nullptr;
    CloseClipboard();
    DestroyWindow(window);
    if (emptying >= 1000)
        return 4;
    return placed ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "put") == 0)
        return Put();
    if (argc == 4 && std::strcmp(argv[1], "put-held") == 0)
        return PutHeld(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "open-empty") == 0)
        return OpenEmpty(argv[2], argv[3]);
    return 1;
}
