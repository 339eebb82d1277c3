#pragma once
// What the tester had on the clipboard, read before the kit's first suite
// and put back at its end. Each format is kept as the bytes its owner gave:
// a memory block as it is, an enhanced metafile as its bits. The formats
// the system makes from another (the bitmap and the version 5 bitmap from a
// device-independent bitmap, each text format from another, the old
// metafile from the enhanced one, the palette) are left for it to make
// again. Formats that are handles to things that live in their owner's
// process (owner display, the display formats, private and GDI object
// formats) cannot be kept.
// The owner may render a format only when it is asked for, and may never
// answer: each request runs in a helper process of its own (the kit's guard,
// AnswerClipboardRequest), and the save takes at most SaveTime in all. A format not had by then, one larger than what
// is left of HeldAtMost, or one that finds no memory is named as not kept.

#include <windows.h>

#include <string>
#include <vector>

class SavedClipboard {
public:
    static constexpr DWORD SaveTime = 5000;
    static constexpr SIZE_T HeldAtMost = SIZE_T{512} << 20;

    enum class Saved {
        Read,        // every format was read or named in Lost()
        Held,        // another program held the clipboard for seconds
        Unanswered,  // its owner did not let it be opened within SaveTime
    };

    // HELPER: the program that answers with AnswerClipboardRequest.
    explicit SavedClipboard(std::wstring helper, SIZE_T heldAtMost = HeldAtMost, DWORD saveTime = SaveTime);
    ~SavedClipboard();
    SavedClipboard(const SavedClipboard&) = delete;
    SavedClipboard& operator=(const SavedClipboard&) = delete;

    Saved Save();
    // The formats that Save could not keep, each with why.
    const std::vector<std::wstring>& Lost() const { return lost_; }
    // Empties the clipboard and puts the kept formats back; they are then
    // the clipboard's, so it is done once.
    bool Restore();

private:
    struct Format {
        UINT id;
        HGLOBAL bytes;
        SIZE_T size;
    };

    std::wstring helper_;
    SIZE_T heldAtMost_;
    DWORD saveTime_;
    SIZE_T held_ = 0;
    std::vector<Format> kept_;
    std::vector<std::wstring> lost_;
};

// The helper's side of one request, in its own process: writes to its
// standard output the numbers of the clipboard's formats (ID 0), or the
// size and bytes of format ID; its exit code, 0 when it answered.
int AnswerClipboardRequest(UINT id);
