#include "SavedClipboard.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr DWORD OpenPatience = 2000;

// The clipboard may be held for a moment by the program that writes it.
bool OpenWithPatience(HWND owner, DWORD patience)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (OpenClipboard(owner))
            return true;
        if (GetTickCount() - start >= patience)
            return false;
        Sleep(50);
    }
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

// The formats that the system makes from one another. It lists those it
// makes after the one the owner gave, so the first listed of a family is
// the owner's. A bitmap is kept as the DIB made from it, an old metafile as
// the enhanced one.
const UINT families[][4] = {
    {CF_TEXT, CF_OEMTEXT, CF_UNICODETEXT, 0},
    {CF_DIB, CF_DIBV5, CF_BITMAP, CF_PALETTE},
    {CF_ENHMETAFILE, CF_METAFILEPICT, 0, 0},
};

const UINT* FamilyOf(UINT id)
{
    for (const auto& family : families)
        if (std::find(std::begin(family), std::end(family), id) != std::end(family))
            return family;
    return nullptr;
}

// The formats to ask for: the owner's one of each family, in its place.
std::vector<UINT> FormatsToKeep(const std::vector<UINT>& listed)
{
    std::vector<UINT> keep;
    std::vector<const UINT*> seen;
    for (const UINT id : listed) {
        const UINT* family = id ? FamilyOf(id) : nullptr;
        if (!family) {
            keep.push_back(id);
            continue;
        }
        if (std::find(seen.begin(), seen.end(), family) != seen.end())
            continue;
        seen.push_back(family);
        const UINT asked = id == CF_BITMAP || id == CF_PALETTE ? CF_DIB : id == CF_METAFILEPICT ? CF_ENHMETAFILE : id;
        keep.push_back(std::find(listed.begin(), listed.end(), asked) != listed.end() ? asked : id);
    }
    return keep;
}

std::wstring FormatName(UINT id)
{
    static const struct {
        UINT id;
        const wchar_t* name;
    } standard[] = {
        {CF_TEXT, L"text"},
        {CF_BITMAP, L"bitmap"},
        {CF_METAFILEPICT, L"metafile"},
        {CF_DIB, L"picture"},
        {CF_DIBV5, L"picture"},
        {CF_PALETTE, L"palette"},
        {CF_UNICODETEXT, L"Unicode text"},
        {CF_ENHMETAFILE, L"enhanced metafile"},
        {CF_HDROP, L"file list"},
        {CF_OWNERDISPLAY, L"owner display"},
        {CF_DSPBITMAP, L"display bitmap"},
        {CF_DSPMETAFILEPICT, L"display metafile"},
        {CF_DSPENHMETAFILE, L"display enhanced metafile"},
    };
    for (const auto& format : standard)
        if (format.id == id)
            return format.name;
    wchar_t name[256];
    const int length = GetClipboardFormatNameW(id, name, 256);
    if (length > 0)
        return std::wstring(name, length);
    return L"format " + std::to_wstring(id);
}

// One request to the clipboard, answered by the helper program in a
// process of its own (kit_guard --clipboard-format ID): the clipboard
// opened, and either the list of its formats read or one format copied.
// Opening may already wait on the owner (Wine asks it), reading may too;
// a helper that has not begun its answer in time is ended, and the
// clipboard it held open is free again. A thread that waited on the owner
// could not be ended so: it may hold the system's locks of this process.
// Its answer: for the list, the formats' numbers; for a format, its size in
// eight bytes, then its bytes; nothing when it has none.
struct Request {
    enum : LONG { Asking, Answered };
    enum Outcome { Kept, Missing, TooLarge, NoMemory };

    UINT id = 0;  // 0: the list of formats
    SIZE_T room = 0;
    HANDLE answer = nullptr;
    volatile LONG state = Asking;
    Outcome outcome = Missing;
    std::vector<UINT> listed;
    HGLOBAL copy = nullptr;
    SIZE_T size = 0;
    DWORD exitCode = 1;
};

HGLOBAL NewBlock(SIZE_T size) { return GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size ? size : 1); }

bool ReadAll(HANDLE pipe, void* target, SIZE_T size)
{
    auto* at = static_cast<unsigned char*>(target);
    while (size > 0) {
        DWORD read = 0;
        const DWORD chunk = size > (1u << 20) ? (1u << 20) : static_cast<DWORD>(size);
        if (!ReadFile(pipe, at, chunk, &read, nullptr) || read == 0)
            return false;
        at += read;
        size -= read;
    }
    return true;
}

// The helper's answer, read in a thread of the caller's that never waits
// on the owner: it ends when the helper's end closes the pipe.
DWORD WINAPI ReadAnswer(void* parameter)
{
    auto& request = *static_cast<Request*>(parameter);
    if (request.id == 0) {
        UINT id = 0;
        while (ReadAll(request.answer, &id, sizeof id)) {
            InterlockedExchange(&request.state, Request::Answered);
            request.listed.push_back(id);
        }
        InterlockedExchange(&request.state, Request::Answered);
        request.outcome = Request::Kept;
        return 0;
    }
    unsigned long long size = 0;
    if (!ReadAll(request.answer, &size, sizeof size))
        return 0;
    InterlockedExchange(&request.state, Request::Answered);
    if (size > request.room) {
        request.outcome = Request::TooLarge;
        return 0;
    }
    request.copy = NewBlock(static_cast<SIZE_T>(size));
    void* target = request.copy ? GlobalLock(request.copy) : nullptr;
    const bool read = target && ReadAll(request.answer, target, static_cast<SIZE_T>(size));
    if (target)
        GlobalUnlock(request.copy);
    if (!read) {
        if (request.copy)
            GlobalFree(request.copy);
        request.copy = nullptr;
        request.outcome = target ? Request::Missing : Request::NoMemory;
        return 0;
    }
    request.size = static_cast<SIZE_T>(size);
    request.outcome = Request::Kept;
    return 0;
}

// Runs the request within the time left; false when its helper had not
// begun to answer by then.
bool AskWithin(const std::wstring& helper, Request& request, DWORD deadline)
{
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    HANDLE write = nullptr;
    if (!CreatePipe(&request.answer, &write, &inherited, 1 << 16)) {
        request.outcome = Request::NoMemory;
        return true;
    }
    SetHandleInformation(request.answer, HANDLE_FLAG_INHERIT, 0);
    std::wstring line = L"\"" + helper + L"\" --clipboard-format " + std::to_wstring(request.id);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    const bool started = CreateProcessW(helper.c_str(), &line[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                        nullptr, &startup, &process) != FALSE;
    CloseHandle(write);
    const HANDLE reader = started ? CreateThread(nullptr, 0, ReadAnswer, &request, 0, nullptr) : nullptr;
    bool answered = true;
    if (reader) {
        const DWORD now = GetTickCount();
        const DWORD left = static_cast<LONG>(deadline - now) > 0 ? deadline - now : 0;
        if (WaitForSingleObject(process.hProcess, left) == WAIT_TIMEOUT && request.state == Request::Asking) {
            TerminateProcess(process.hProcess, 1);
            answered = false;
        }
        WaitForSingleObject(reader, INFINITE);
        CloseHandle(reader);
    } else {
        request.outcome = Request::NoMemory;
        if (started)
            TerminateProcess(process.hProcess, 1);
    }
    if (started) {
        GetExitCodeProcess(process.hProcess, &request.exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(request.answer);
    return answered;
}

bool WriteAll(HANDLE out, const void* bytes, SIZE_T size)
{
    const auto* at = static_cast<const unsigned char*>(bytes);
    while (size > 0) {
        DWORD written = 0;
        const DWORD chunk = size > (1u << 20) ? (1u << 20) : static_cast<DWORD>(size);
        if (!WriteFile(out, at, chunk, &written, nullptr) || written == 0)
            return false;
        at += written;
        size -= written;
    }
    return true;
}

bool WriteFormat(HANDLE out, UINT id)
{
    const HANDLE data = GetClipboardData(id);
    if (!data || HandleFormat(id))
        return false;
    if (id == CF_ENHMETAFILE) {
        const auto metafile = static_cast<HENHMETAFILE>(data);
        std::vector<BYTE> bits(GetEnhMetaFileBits(metafile, 0, nullptr));
        if (bits.empty() || GetEnhMetaFileBits(metafile, static_cast<UINT>(bits.size()), bits.data()) != bits.size())
            return false;
        const unsigned long long size = bits.size();
        return WriteAll(out, &size, sizeof size) && WriteAll(out, bits.data(), bits.size());
    }
    const void* bytes = GlobalLock(data);
    if (!bytes)
        return false;
    const unsigned long long size = GlobalSize(data);
    const bool written = WriteAll(out, &size, sizeof size) && WriteAll(out, bytes, static_cast<SIZE_T>(size));
    GlobalUnlock(data);
    return written;
}

}  // namespace

int AnswerClipboardRequest(UINT id)
{
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (!OpenWithPatience(nullptr, OpenPatience))
        return 1;
    bool answered = true;
    if (id == 0) {
        for (UINT listed = EnumClipboardFormats(0); listed != 0 && answered; listed = EnumClipboardFormats(listed))
            answered = WriteAll(out, &listed, sizeof listed);
    } else {
        answered = WriteFormat(out, id);
    }
    CloseClipboard();
    return answered ? 0 : 1;
}

namespace {

const wchar_t* Why(Request::Outcome outcome)
{
    switch (outcome) {
    case Request::TooLarge:
        return L" (too large to keep)";
    case Request::NoMemory:
        return L" (no memory to keep it)";
    default:
        return L"";
    }
}

}  // namespace

SavedClipboard::SavedClipboard(std::wstring helper, SIZE_T heldAtMost, DWORD saveTime)
    : helper_(std::move(helper)), heldAtMost_(heldAtMost), saveTime_(saveTime)
{
}

SavedClipboard::~SavedClipboard()
{
    for (const Format& format : kept_)
        GlobalFree(format.bytes);
}

SavedClipboard::Saved SavedClipboard::Save()
{
    const DWORD deadline = GetTickCount() + saveTime_;
    Request list;
    if (!AskWithin(helper_, list, deadline))
        return Saved::Unanswered;
    if (list.exitCode != 0)
        return Saved::Held;
    const std::vector<UINT> formats = FormatsToKeep(list.listed);
    for (std::size_t at = 0; at < formats.size(); ++at) {
        Request request;
        request.id = formats[at];
        request.room = heldAtMost_ - held_;
        if (!AskWithin(helper_, request, deadline)) {
            for (; at < formats.size(); ++at)
                lost_.push_back(FormatName(formats[at]) + L" (its program did not answer in time)");
            break;
        }
        if (request.outcome == Request::Kept) {
            kept_.push_back({request.id, request.copy, request.size});
            held_ += request.size;
        } else if (request.outcome != Request::Missing) {
            lost_.push_back(FormatName(request.id) + Why(request.outcome));
        }
    }
    return Saved::Read;
}

bool SavedClipboard::Restore()
{
    // The clipboard's data belongs to a window; a message-only window of
    // this thread for as long as the data is set. Destroyed at once, so that
    // no later EmptyClipboard of another program waits on its messages.
    const HWND owner = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!owner)
        return false;
    bool restored = false;
    if (OpenWithPatience(owner, OpenPatience)) {
        restored = EmptyClipboard() != FALSE;
        for (const Format& format : kept_) {
            HANDLE data = format.bytes;
            if (format.id == CF_ENHMETAFILE) {
                const void* bits = GlobalLock(format.bytes);
                data =
                    bits ? SetEnhMetaFileBits(static_cast<UINT>(format.size), static_cast<const BYTE*>(bits)) : nullptr;
                GlobalUnlock(format.bytes);
                GlobalFree(format.bytes);
            }
            const bool set = data && SetClipboardData(format.id, data);
            if (!set && format.id != CF_ENHMETAFILE)
                GlobalFree(format.bytes);
            restored = set && restored;
        }
        kept_.clear();
        CloseClipboard();
    }
    DestroyWindow(owner);
    return restored;
}
