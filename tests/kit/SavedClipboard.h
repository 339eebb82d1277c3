#pragma once
// What the tester had on the clipboard, read before the kit's first suite
// and put back at its end. Each format is kept as bytes: a memory block as
// it is, an enhanced metafile as its bits. Formats that are handles to
// things that live in their owner's process (owner display, the display
// formats, private and GDI object formats) cannot be kept; the bitmap, the
// palette and the old metafile come back as the system derives them from
// the device-independent bitmap or the enhanced metafile, when those are kept.

#include <windows.h>

#include <string>
#include <vector>

class SavedClipboard {
public:
    // Reads every format there is; false when the clipboard could not be
    // opened (another program held it for seconds).
    bool Save();
    // The names of the formats that Save could not keep.
    const std::vector<std::wstring>& Lost() const { return lost_; }
    std::size_t KeptCount() const { return kept_.size(); }
    // Empties the clipboard and puts the kept formats back.
    bool Restore() const;

private:
    struct Format {
        UINT id;
        std::vector<unsigned char> bytes;
    };
    void Keep(UINT id, HANDLE data, const std::vector<UINT>& present);

    std::vector<Format> kept_;
    std::vector<std::wstring> lost_;
};
