/*
 * Puts bitmaps and text on the Windows clipboard, reads them back, and reaches the X clipboard by
 * running xclip on the host. Writers open the clipboard, empty it, set their data and finish
 * through CloseChanged, which notes the sequence number that LastOwnChange reports. HeldElsewhere
 * keeps the clipboard open from a second thread, so that openings on the test's thread meet a
 * clipboard in use.
 */
#include "support/win32/Clipboard.h"

#include "support/win32/HostPrograms.h"
#include "support/win32/TestPlatform.h"
#include "support/win32/Wait.h"

#include <cstring>
#include <future>

namespace clipboard {
namespace {

HWND Owner()
{
    static HWND window = CreateWindowExA(0, "STATIC", "test clipboard owner", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                         GetModuleHandleA(nullptr), nullptr);
    return window;
}

bool Open()
{
    return WaitFor([] { return OpenClipboard(Owner()) != FALSE; });
}

DWORD lastOwnChange = 0;

// Closes the clipboard after a change of this side's own.
void CloseChanged()
{
    CloseClipboard();
    lastOwnChange = GetClipboardSequenceNumber();
}

// The clipboard owns the bitmap from then on and frees it when emptied.
bool SetBitmap()
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
    ReleaseDC(nullptr, screen);
    if (SetClipboardData(CF_BITMAP, bitmap))
        return true;
    DeleteObject(bitmap);
    return false;
}

}  // namespace

bool TryPutBitmap(HWND owner)
{
    if (!OpenClipboard(owner))
        return false;
    EmptyClipboard();
    SetBitmap();
    CloseChanged();
    return true;
}

void PutBitmap()
{
    // A failed try has changed nothing, so repeating it is harmless.
    WaitFor([] { return TryPutBitmap(Owner()); });
}

void PutText(const std::string& text)
{
    if (!Open())
        return;
    EmptyClipboard();
    // One byte more than the text for its NUL: "abc" asks for 4 bytes.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    // Once this succeeds the system owns the block, so it is not freed here.
    SetClipboardData(CF_TEXT, memory);
    CloseChanged();
}

void Empty()
{
    if (!Open())
        return;
    EmptyClipboard();
    CloseChanged();
}

DWORD LastOwnChange() { return lastOwnChange; }
int FormatCount() { return CountClipboardFormats(); }
bool HasBitmap() { return IsClipboardFormatAvailable(CF_BITMAP) != FALSE; }

std::string TextBlock()
{
    if (!Open())
        return "<clipboard locked>";
    std::string bytes = "<no text>";
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        // GlobalSize can exceed the size asked for, so bytes after the NUL may come along. The
        // copy is made before closing, as the block belongs to the clipboard.
        bytes.assign(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
        GlobalUnlock(block);
    }
    CloseClipboard();
    return bytes;
}

std::string Text()
{
    const std::string block = TextBlock();
    // Without a NUL, find gives npos and substr keeps everything, so the "<...>" markers pass
    // through whole.
    return block.substr(0, block.find('\0'));
}

std::string XText()
{
    // A folder of this call's own on the Unix side.
    const std::string folder = HostScratchName("xclip");
    const std::string windowsFolder = WinePath(folder);
    CreateDirectoryA(windowsFolder.c_str(), nullptr);
    const bool ended = RunHostShell("xclip -o -selection clipboard > " + folder + "/out 2>" + folder + "/err");
    const std::string text = FileBytes(windowsFolder + "\\out"), error = FileBytes(windowsFolder + "\\err");
    for (const char* name : {"\\out", "\\err"})
        DeleteFileA((windowsFolder + name).c_str());
    RemoveDirectoryA(windowsFolder.c_str());
    if (!ended)
        return "<xclip: did not end>";
    return error.empty() ? text : "<xclip: " + error + ">";
}

bool OfferBitmapFromX(const std::string& bmpUnixPath)
{
    // Read once before all the offers, so a change that arrives late from an earlier offer still
    // counts.
    const DWORD before = GetClipboardSequenceNumber();
    for (int offer = 0; offer < 5; ++offer) {
        RunHostShell("timeout 20 xclip -quiet -selection clipboard -t image/bmp -i " + bmpUnixPath +
                     " >/dev/null 2>&1");
        if (GetClipboardSequenceNumber() != before)
            return true;
        Note("an offer from the X side was lost before Wine's bridge read it");
    }
    return false;
}

HeldElsewhere::HeldElsewhere(bool withBitmap)
{
    std::promise<bool> opened;
    thread_ = std::thread([this, withBitmap, &opened] {
        const HWND window = CreateWindowExA(0, "STATIC", "clipboard holder", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                            GetModuleHandleA(nullptr), nullptr);
        const bool open = WaitFor([window] { return OpenClipboard(window) != FALSE; });
        // Without a bitmap the contents stay untouched, and opening alone counts as held.
        const bool held = open && (!withBitmap || (EmptyClipboard() && SetBitmap()));
        opened.set_value(held);
        // A message ends the wait with WAIT_OBJECT_0 + 1 and is pumped; only the release event
        // ends the loop.
        while (MsgWaitForMultipleObjects(1, &release_, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0)
            PumpMessages();
        // Must be asked before closing, after which this window no longer has the clipboard open.
        heldToTheEnd_ = held && GetOpenClipboardWindow() == window;
        if (open)
            CloseChanged();
        DestroyWindow(window);
    });
    // Blocks until the thread has reported, so Held() is settled when the constructor returns.
    held_ = opened.get_future().get();
}

HeldElsewhere::~HeldElsewhere()
{
    Release();
    CloseHandle(release_);
}

bool HeldElsewhere::Release()
{
    // After the first join the thread is no longer joinable, so the destructor may call this
    // again. The join also makes heldToTheEnd_ readable without a lock.
    if (thread_.joinable()) {
        SetEvent(release_);
        thread_.join();
    }
    return heldToTheEnd_;
}

}  // namespace clipboard
