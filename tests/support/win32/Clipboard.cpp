#include "support/win32/Clipboard.h"

#include "support/win32/Wait.h"

std::string ClipboardTextBlock(HWND owner, int openWithinMs)
{
    if (!WaitFor([owner] { return OpenClipboard(owner) != FALSE; }, openWithinMs))
        return "<clipboard locked>";
    std::string bytes = "<no CF_TEXT>";
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        bytes.assign(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
        GlobalUnlock(block);
    }
    CloseClipboard();
    return bytes;
}

std::string ClipboardText(HWND owner, int openWithinMs)
{
    const std::string block = ClipboardTextBlock(owner, openWithinMs);
    return block.substr(0, block.find('\0'));
}
