#include "forms/ClipboardAccess.h"

#include "forms/Exception.h"
#include "forms/FrameworkTexts.h"

#include <cstdint>
#include <utility>

namespace {

// A program that writes the clipboard holds it open until it has placed
// all its formats, a screenshot tool several: an opening that finds it held
// is tried again in short steps for about a quarter of a second.
constexpr std::uint32_t OpenWaitMs = 250;
constexpr unsigned long OpenRetryMs = 15;

// Closes the clipboard however the operation that opened it ends.
class OpenedClipboard {
public:
    explicit OpenedClipboard(DesktopServices& desktop) : desktop_(desktop) {}
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    ~OpenedClipboard() { desktop_.CloseClipboard(); }

private:
    DesktopServices& desktop_;
};

// Holds a global memory block with a text until the clipboard takes it over.
class TextBlock {
public:
    TextBlock(DesktopServices& desktop, const AnsiString& text)
        : desktop_(desktop), block_(desktop.CopyToGlobalMemory(text))
    {
    }
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;
    ~TextBlock()
    {
        if (block_)
            desktop_.GlobalFree(block_);
    }
    MemoryHandle Get() const { return block_; }
    // Once the clipboard owns the block, it frees it.
    void HandOver() { block_ = nullptr; }

private:
    DesktopServices& desktop_;
    MemoryHandle block_;
};

}  // namespace

ClipboardAccess::ClipboardAccess(DesktopServices& desktop, WindowHandle owner, std::function<bool()> closing)
    : desktop_(desktop), owner_(owner), closing_(std::move(closing))
{
}

bool ClipboardAccess::HasFormat(unsigned format) { return desktop_.IsClipboardFormatAvailable(format); }

void ClipboardAccess::Open()
{
    const std::uint32_t start = desktop_.GetTickCount();
    for (;;) {
        // A close asked during the wait (its messages are answered while it
        // pauses) ends it before the clipboard is tried again.
        if (Closing())
            throw Exception(FrameworkTexts::ErrorClipboardOpen);
        if (desktop_.OpenClipboard(owner_))
            return;
        if (desktop_.GetTickCount() - start >= OpenWaitMs)
            throw Exception(FrameworkTexts::ErrorClipboardOpen);
        desktop_.Pause(OpenRetryMs);
    }
}

void ClipboardAccess::Clear()
{
    Open();
    OpenedClipboard opened(desktop_);
    desktop_.EmptyClipboard();
}

void ClipboardAccess::SetAsText(const AnsiString& text)
{
    Open();
    OpenedClipboard opened(desktop_);
    TextBlock block(desktop_, text);
    // A copy that cannot be made is reported, not passed off as done; the
    // clipboard keeps what it held.
    if (!block.Get())
        throw Exception(FrameworkTexts::ErrorOutOfMemory);
    desktop_.EmptyClipboard();
    // The clipboard is empty by now: a text it did not take is no Copy done.
    if (!desktop_.SetClipboardData(win::FormatText, block.Get()))
        throw Exception(FrameworkTexts::ErrorClipboardOpen);
    block.HandOver();
}
