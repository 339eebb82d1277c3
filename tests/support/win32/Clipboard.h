#pragma once
// The system clipboard as other programs use it, through a hidden window of
// the test's own. Every opening that finds the clipboard held is tried
// again, answering messages, for up to the patience.

#include <windows.h>

#include <string>
#include <thread>

namespace clipboard {

// Puts a fresh bitmap alone on the clipboard, as Print Screen does, opening
// it once for the owner window (none: nullptr); false, having changed
// nothing, when another program holds the clipboard.
bool TryPutBitmap(HWND owner);
// The same for this side's own window, tried again for up to the patience.
void PutBitmap();
void PutText(const std::string& text);
void Empty();
int FormatCount();
bool HasBitmap();
// The bytes of the CF_TEXT block, all of them (the text, its NUL and
// anything after it); "<no text>" when there is none, "<clipboard locked>"
// when the clipboard could not be opened.
std::string TextBlock();
// The text: the CF_TEXT block up to its first NUL.
std::string Text();
// The text of the X clipboard, read with xclip on the Unix side under Wine
// (CP932 becomes UTF-8, CR LF becomes LF); "<xclip: ...>" when it failed.
std::string XText();
// Offers a BMP file (a Unix path) on the X clipboard with xclip, as a
// screenshot tool of the host does, and waits until xclip has lost the
// selection again (once the Windows side has changed the clipboard, or
// after 20 s). Wine's bridge takes the X selection after every change of
// the Windows clipboard; when it takes it late, after xclip, for a change
// made just before the offer, the offer is lost before the bridge has read
// it, and nothing of it reaches Windows. Such an offer is made again:
// false when none reached the Windows clipboard.
bool OfferBitmapFromX(const std::string& bmpUnixPath);
// The clipboard's sequence number right after this side's own last change:
// a later number at a failure means that another program changed it since.
DWORD LastOwnChange();

// Another program holding the clipboard open, as a screenshot tool does
// while it writes (with a bitmap put first, if asked), until Release or the
// object's end: a thread of the test's own that opens it for a window of its
// own and answers that window's messages meanwhile.
class HeldElsewhere {
public:
    explicit HeldElsewhere(bool withBitmap);
    ~HeldElsewhere();
    HeldElsewhere(const HeldElsewhere&) = delete;
    HeldElsewhere& operator=(const HeldElsewhere&) = delete;
    // Whether the clipboard was opened (and the bitmap put).
    bool Held() const { return held_; }
    // Closes the clipboard; whether it was still held open by this holder
    // until then.
    bool Release();

private:
    HANDLE release_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::thread thread_;
    bool held_ = false;
    bool heldToTheEnd_ = false;
};

}  // namespace clipboard
