/*
 * Copies the clipboard's contents into memory of this program and later writes them back. Save
 * lists the formats present, then hands each to Keep, which skips it, stores its bytes in kept_ or
 * puts its name in lost_. Restore turns the entries of kept_ into new handles and gives them to
 * the clipboard, so a Save that succeeded has to come first. Both hold the clipboard open while
 * they work, and other programs cannot open it until they close it.
 */
#include "SavedClipboard.h"

#include <algorithm>
#include <cstring>

namespace {

// The clipboard may be held for a moment by the program that writes it.
bool OpenWithPatience(HWND owner)
{
    // At most 40 tries with 50 ms after each, so about two seconds before giving up.
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        Sleep(50);
    }
    return false;
}

bool Contains(const std::vector<UINT>& formats, UINT id)
{
    return std::find(formats.begin(), formats.end(), id) != formats.end();
}

// A format the system derives again from one that is kept.
bool DerivedAgain(UINT id, const std::vector<UINT>& present)
{
    const bool bitmapKept = Contains(present, CF_DIB) || Contains(present, CF_DIBV5);
    if (id == CF_BITMAP || id == CF_PALETTE)
        return bitmapKept;
    if (id == CF_METAFILEPICT)
        return Contains(present, CF_ENHMETAFILE);
    return false;
}

// Formats whose data is a handle into another program, or one that only
// its owner can interpret.
bool HandleFormat(UINT id)
{
    // A bitmap, palette or old metafile gets this far only when DerivedAgain found no source for
    // it, such as CF_BITMAP with neither CF_DIB nor CF_DIBV5 present.
    return id == CF_BITMAP || id == CF_PALETTE || id == CF_METAFILEPICT || id == CF_OWNERDISPLAY ||
           id == CF_DSPBITMAP || id == CF_DSPMETAFILEPICT || id == CF_DSPENHMETAFILE ||
           (id >= CF_PRIVATEFIRST && id <= CF_PRIVATELAST) || (id >= CF_GDIOBJFIRST && id <= CF_GDIOBJLAST);
}

std::wstring FormatName(UINT id)
{
    static const struct {
        UINT id;
        const wchar_t* name;
    } standard[] = {
        {CF_BITMAP, L"bitmap"},
        {CF_PALETTE, L"palette"},
        {CF_METAFILEPICT, L"metafile"},
        {CF_OWNERDISPLAY, L"owner display"},
        {CF_DSPBITMAP, L"display bitmap"},
        {CF_DSPMETAFILEPICT, L"display metafile"},
        {CF_DSPENHMETAFILE, L"display enhanced metafile"},
        {CF_ENHMETAFILE, L"enhanced metafile"},
    };
    for (const auto& format : standard)
        if (format.id == id)
            return format.name;
    // Only registered formats have a name to ask for; a private one such as 512 ends up as "format
    // 512".
    wchar_t name[256];
    const int length = GetClipboardFormatNameW(id, name, 256);
    if (length > 0)
        return std::wstring(name, length);
    return L"format " + std::to_wstring(id);
}

HANDLE CopyToGlobal(const std::vector<unsigned char>& bytes)
{
    // A movable block of zero bytes cannot be locked, so empty data still gets one byte.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size());
    if (!block)
        return nullptr;
    if (void* target = GlobalLock(block)) {
        if (!bytes.empty())
            std::memcpy(target, bytes.data(), bytes.size());
        GlobalUnlock(block);
        return block;
    }
    GlobalFree(block);
    return nullptr;
}

}  // namespace

bool SavedClipboard::Save()
{
    kept_.clear();
    lost_.clear();
    if (!OpenWithPatience(nullptr))
        return false;
    std::vector<UINT> present;
    for (UINT id = EnumClipboardFormats(0); id != 0; id = EnumClipboardFormats(id))
        present.push_back(id);
    // Runs after the enumeration is complete, because DerivedAgain must see the whole list
    // whatever the order of the formats.
    for (const UINT id : present)
        Keep(id, GetClipboardData(id), present);
    CloseClipboard();
    return true;
}

void SavedClipboard::Keep(UINT id, HANDLE data, const std::vector<UINT>& present)
{
    if (DerivedAgain(id, present))
        return;
    Format format{id, {}};
    if (id == CF_ENHMETAFILE && data) {
        const auto metafile = static_cast<HENHMETAFILE>(data);
        // The first call only asks for the size; 0 means failure, leaves bytes empty and sends the
        // format to lost_.
        format.bytes.resize(GetEnhMetaFileBits(metafile, 0, nullptr));
        if (!format.bytes.empty() && GetEnhMetaFileBits(metafile, static_cast<UINT>(format.bytes.size()),
                                                        format.bytes.data()) == format.bytes.size()) {
            kept_.push_back(std::move(format));
            return;
        }
    } else if (!HandleFormat(id) && data) {
        // HandleFormat is asked first because GlobalSize and GlobalLock work only on memory
        // blocks.
        const SIZE_T size = GlobalSize(data);
        if (const void* source = GlobalLock(data)) {
            format.bytes.assign(static_cast<const unsigned char*>(source),
                                static_cast<const unsigned char*>(source) + size);
            GlobalUnlock(data);
            kept_.push_back(std::move(format));
            return;
        }
    }
    lost_.push_back(FormatName(id));
}

bool SavedClipboard::Restore() const
{
    // The clipboard's data belongs to a window; a message-only window of
    // this thread for as long as the data is set. Destroyed at once, so that
    // no later EmptyClipboard of another program waits on its messages.
    const HWND owner = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!owner)
        return false;
    bool restored = false;
    if (OpenWithPatience(owner)) {
        // EmptyClipboard also makes owner the clipboard's owner, so it must come before any
        // SetClipboardData.
        restored = EmptyClipboard() != FALSE;
        for (const Format& format : kept_) {
            const HANDLE data = format.id == CF_ENHMETAFILE
                                    ? static_cast<HANDLE>(SetEnhMetaFileBits(static_cast<UINT>(format.bytes.size()),
                                                                             format.bytes.data()))
                                    : CopyToGlobal(format.bytes);
            // restored stands last so that an earlier failure does not keep the remaining formats
            // from being set.
            restored = data && SetClipboardData(format.id, data) && restored;
        }
        CloseClipboard();
    }
    DestroyWindow(owner);
    return restored;
}
