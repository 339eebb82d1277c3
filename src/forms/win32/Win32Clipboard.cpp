#include "forms/win32/Win32Clipboard.h"

#include "forms/Exception.h"
#include "forms/FormsTexts.h"

#include <cstring>

namespace {

// Closes the clipboard however the operation that opened it ends.
class OpenedClipboard {
public:
    OpenedClipboard() = default;
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    ~OpenedClipboard() { CloseClipboard(); }
};

// Holds a global memory block until the clipboard takes it over.
class GlobalBlock {
public:
    explicit GlobalBlock(SIZE_T size) : handle_(GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size)) {}
    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;
    ~GlobalBlock()
    {
        if (handle_)
            GlobalFree(handle_);
    }
    HGLOBAL Get() const { return handle_; }
    // Once the clipboard owns the block, it frees it.
    void HandOver() { handle_ = nullptr; }

private:
    HGLOBAL handle_;
};

}  // namespace

Win32Clipboard::Win32Clipboard(HWND owner) : owner_(owner) {}

bool Win32Clipboard::HasFormat(unsigned format)
{
    return IsClipboardFormatAvailable(format) != FALSE;
}

void Win32Clipboard::Open()
{
    if (!OpenClipboard(owner_))
        throw Exception(FormsTexts::ErrorClipboardOpen);
}

void Win32Clipboard::Clear()
{
    Open();
    OpenedClipboard opened;
    EmptyClipboard();
}

void Win32Clipboard::SetAsText(const AnsiString& text)
{
    Open();
    OpenedClipboard opened;
    GlobalBlock block(text.size() + 1);
    void* bytes = block.Get() ? GlobalLock(block.Get()) : nullptr;
    // A copy that cannot be made is reported, not passed off as done; the
    // clipboard keeps what it held.
    if (!bytes)
        throw Exception(FormsTexts::ErrorOutOfMemory);
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(block.Get());
    EmptyClipboard();
    if (SetClipboardData(CF_TEXT, block.Get()))
        block.HandOver();
}
