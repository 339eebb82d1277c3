#include "support/FakeDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

bool FakeDesktop::Enter(Call call)
{
    // The hook runs before the failure check, so it can add this very call to the failing ones, or
    // take it out.
    if (beforeCall)
        beforeCall(call);
    // Logged even when the call is to fail, so CallCount counts attempts, not successes.
    calls.push_back(call);
    return failing.count(call) == 0;
}

int FakeDesktop::CallCount(Call call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

WindowHandle FakeDesktop::AddWindow(const FakeWindow& window)
{
    // Windows and memory blocks draw on one counter (0x1000, 0x1010, ...) and values are never
    // reused, so a stale handle cannot match a newer window.
    const auto handle = reinterpret_cast<WindowHandle>(nextHandle_);
    nextHandle_ += 0x10;
    windows.emplace_back(handle, window);
    return handle;
}

FakeWindow* FakeDesktop::Find(WindowHandle handle)
{
    // The pointer returned leads into the vector, so it holds only until a window is added or
    // removed.
    for (auto& entry : windows)
        if (entry.first == handle)
            return &entry.second;
    return nullptr;
}

// The handle must belong to a window still in the list, since the lookup's null is not checked
// for.
FakeWindow& FakeDesktop::Window(WindowHandle handle) { return *Find(handle); }

void FakeDesktop::RemoveWindow(WindowHandle handle)
{
    // Only the list entry goes: foreground and other windows' owner fields keep the old handle,
    // which later lookups no longer find.
    windows.erase(
        std::remove_if(windows.begin(), windows.end(), [handle](const auto& entry) { return entry.first == handle; }),
        windows.end());
}

// As the system does: at most size - 1 bytes and a NUL.
int FakeDesktop::CopyText(const std::string& text, char* buffer, int size)
{
    if (size <= 0)
        return 0;
    // With size 4, "Velta" is cut to "Vel", the NUL goes to index 3 and 3 is returned; with size 1
    // only the NUL is written.
    const int length = std::min(static_cast<int>(text.size()), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return length;
}

WindowHandle FakeDesktop::GetForegroundWindow() { return Enter(Call::GetForegroundWindow) ? foreground : nullptr; }

int FakeDesktop::GetWindowTextA(WindowHandle window, char* buffer, int size)
{
    FakeWindow* w = Enter(Call::GetWindowTextA) ? Find(window) : nullptr;
    if (!w) {
        // A failed title read leaves an empty string, whereas a failed class name read leaves the
        // buffer untouched.
        if (size > 0)
            buffer[0] = '\0';
        return 0;
    }
    return CopyText(w->title, buffer, size);
}

int FakeDesktop::GetClassNameA(WindowHandle window, char* buffer, int size)
{
    FakeWindow* w = Enter(Call::GetClassNameA) ? Find(window) : nullptr;
    return w ? CopyText(w->className, buffer, size) : 0;
}

bool FakeDesktop::GetWindowRect(WindowHandle window, Rect& rect)
{
    FakeWindow* w = Enter(Call::GetWindowRect) ? Find(window) : nullptr;
    if (w)
        rect = w->windowRect;
    return w != nullptr;
}

bool FakeDesktop::GetClientRect(WindowHandle window, Rect& rect)
{
    FakeWindow* w = Enter(Call::GetClientRect) ? Find(window) : nullptr;
    if (w)
        rect = w->clientRect;
    return w != nullptr;
}

WindowHandle FakeDesktop::FindWindowA(const char* className)
{
    if (!Enter(Call::FindWindowA))
        return nullptr;
    // The list is in z-order, so the frontmost of several windows of one class is found.
    for (const auto& entry : windows)
        if (entry.second.className == className)
            return entry.first;
    return nullptr;
}

WindowHandle FakeDesktop::GetWindow(WindowHandle window, unsigned relation)
{
    FakeWindow* w = Enter(Call::GetWindow) ? Find(window) : nullptr;
    return w && relation == win::RelationOwner ? w->owner : nullptr;
}

bool FakeDesktop::IsIconic(WindowHandle window)
{
    FakeWindow* w = Enter(Call::IsIconic) ? Find(window) : nullptr;
    return w && w->iconic;
}

void FakeDesktop::EnumWindows(WindowVisitor visitor, std::intptr_t parameter)
{
    if (!Enter(Call::EnumWindows))
        return;
    // The visitor may call back into the desktop, and the hook may add or remove windows; walking
    // a copy keeps the iterators valid. A window removed meanwhile is still visited, but calls on
    // it then fail.
    const auto snapshot = windows;
    for (const auto& entry : snapshot)
        if (!visitor(entry.first, parameter))
            return;
}

// A lacking call is not made, so it is not recorded either.
OptionalCall FakeDesktop::DeclareAwareness(Call call, DpiAwareness declared)
{
    if (missing.count(call))
        return OptionalCall::Missing;
    if (!Enter(call))
        return OptionalCall::Failed;
    awareness = declared;
    return OptionalCall::Done;
}

OptionalCall FakeDesktop::SetProcessDpiAwarenessContext()
{
    return DeclareAwareness(Call::SetProcessDpiAwarenessContext, DpiAwareness::PerMonitorV2);
}

OptionalCall FakeDesktop::SetProcessDPIAware()
{
    return DeclareAwareness(Call::SetProcessDPIAware, DpiAwareness::System);
}

bool FakeDesktop::PostMessageA(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    FakeWindow* w = Enter(Call::PostMessageA) ? Find(window) : nullptr;
    if (!w)
        return false;
    posted.push_back({window, message, wParam, lParam});
    // No message loop runs here, so a restore takes effect at once and the next IsIconic sees it;
    // other messages are only recorded.
    if (message == win::MsgSysCommand && wParam == win::CmdRestore)
        w->iconic = false;
    return true;
}

bool FakeDesktop::SetForegroundWindow(WindowHandle window)
{
    if (!Enter(Call::SetForegroundWindow) || !Find(window))
        return false;
    broughtForward.push_back(window);
    foreground = window;
    return true;
}

short FakeDesktop::GetAsyncKeyState(int key)
{
    if (!Enter(Call::GetAsyncKeyState))
        return 0;
    auto it = asyncKeys.find(key);
    return it == asyncKeys.end() ? 0 : it->second;
}

short FakeDesktop::GetKeyState(int key)
{
    if (!Enter(Call::GetKeyState))
        return 0;
    auto it = keys.find(key);
    return it == keys.end() ? 0 : it->second;
}

ObjectHandle FakeDesktop::CreateMutexA(const char* name)
{
    if (!Enter(Call::CreateMutexA)) {
        lastError = 5;  // ERROR_ACCESS_DENIED
        return nullptr;
    }
    // An existing name still yields a handle; only lastError tells the caller that it was not
    // first. A name the test put in beforehand therefore never enters heldMutexes.
    const bool existed = !mutexes.insert(name).second;
    lastError = existed ? win::ErrorAlreadyExists : 0;
    if (!existed)
        heldMutexes.push_back(name);
    mutexHandles_.push_back(name);
    // The handle is the 1-based position in mutexHandles_, which never shrinks: the first is 1, so
    // null is never a valid one.
    return reinterpret_cast<ObjectHandle>(mutexHandles_.size());
}

unsigned long FakeDesktop::GetLastError()
{
    Enter(Call::GetLastError);
    return lastError;
}

void FakeDesktop::ReleaseMutex(ObjectHandle mutex)
{
    if (!Enter(Call::ReleaseMutex))
        return;
    const auto index = reinterpret_cast<std::uintptr_t>(mutex);
    if (index == 0 || index > mutexHandles_.size())
        return;
    auto held = std::find(heldMutexes.begin(), heldMutexes.end(), mutexHandles_[index - 1]);
    // Releasing ends the ownership only; the name stays in mutexes, so creating it again reports
    // that it exists.
    if (held != heldMutexes.end())
        heldMutexes.erase(held);
}

bool FakeDesktop::IsClipboardFormatAvailable(unsigned format)
{
    return Enter(Call::IsClipboardFormatAvailable) && clipboardFormats.count(format) != 0;
}

// Fails, as when another program holds the clipboard, while listed.
bool FakeDesktop::OpenClipboard(WindowHandle owner)
{
    if (!Enter(Call::OpenClipboard) || clipboardOpenFor)
        return false;
    // A null owner is allowed, but null here means closed, so -1 marks a clipboard open without a
    // window.
    clipboardOpenFor = owner ? owner : reinterpret_cast<WindowHandle>(-1);
    return true;
}

void FakeDesktop::EmptyClipboard()
{
    if (Enter(Call::EmptyClipboard) && clipboardOpenFor) {
        clipboardFormats.clear();
        clipboardText.clear();
    }
}

bool FakeDesktop::SetClipboardData(unsigned format, MemoryHandle block)
{
    // After a failure the block stays in memoryBlocks and is still the caller's to free.
    if (!Enter(Call::SetClipboardData) || !clipboardOpenFor || memoryBlocks.count(block) == 0)
        return false;
    clipboardFormats.insert(format);
    if (format == win::FormatText)
        clipboardText = memoryBlocks[block];
    // The clipboard owns the block from here on, so whatever remains in memoryBlocks was neither
    // freed nor handed over.
    memoryBlocks.erase(block);
    return true;
}

void FakeDesktop::CloseClipboard()
{
    if (Enter(Call::CloseClipboard))
        clipboardOpenFor = nullptr;
}

MemoryHandle FakeDesktop::CopyToGlobalMemory(const AnsiString& text)
{
    if (!Enter(Call::CopyToGlobalMemory))
        return nullptr;
    const auto block = reinterpret_cast<MemoryHandle>(nextHandle_);
    nextHandle_ += 0x10;
    // The terminating NUL is part of the block, so "ab" takes three characters, and it reaches
    // clipboardText too.
    memoryBlocks[block] = text + '\0';
    return block;
}

void FakeDesktop::GlobalFree(MemoryHandle block)
{
    if (Enter(Call::GlobalFree))
        memoryBlocks.erase(block);
}

std::uint32_t FakeDesktop::GetTickCount()
{
    Enter(Call::GetTickCount);
    return tickCount;
}

void FakeDesktop::Pause(unsigned long milliseconds)
{
    Enter(Call::Pause);
    // The clock moves even if Pause is listed as failing. It wraps at 32 bits: 0xFFFFFFF0 plus
    // 0x20 gives 0x10.
    tickCount += static_cast<std::uint32_t>(milliseconds);
    // A wait that never ends fails the test here, at once, instead of at
    // the test run's time limit; the throw ends the waiting loop.
    paused_ += milliseconds;
    // The sum runs over the object's whole life, not one wait: 600 pauses of 100 ms just pass, the
    // next one throws.
    if (paused_ > PauseLimitMs) {
        ADD_FAILURE() << "a wait on the fake desktop went on past " << PauseLimitMs << " ms without ending";
        throw std::logic_error("endless wait on the fake desktop");
    }
}

void FakeDesktop::PlaySoundA(const char* resourceName)
{
    if (Enter(Call::PlaySoundA))
        sounds.push_back(resourceName);
}

// Code page 932: lead bytes 0x81-0x9F and 0xE0-0xFC.
bool FakeDesktop::IsDBCSLeadByte(unsigned char byte)
{
    Enter(Call::IsDBCSLeadByte);
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Lower-cases A-Z and leaves double-byte characters whole, as the system does under code page 932.
AnsiString FakeDesktop::AnsiLowerCase(const AnsiString& text)
{
    Enter(Call::AnsiLowerCase);
    AnsiString lower = text;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const auto byte = static_cast<unsigned char>(lower[i]);
        // A trail byte can look like a capital: in 0x83 0x41 the second byte equals 'A', and
        // lowering it would make another character. A lead byte at the very end just ends the
        // loop.
        if ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC))
            ++i;
        else if (byte >= 'A' && byte <= 'Z')
            lower[i] = static_cast<char>(byte - 'A' + 'a');
    }
    return lower;
}

bool FakeDesktop::FileExists(const AnsiString& path) { return Enter(Call::FileExists) && files.count(path) != 0; }

AnsiString FakeDesktop::SystemFolder() { return Enter(Call::GetSystemDirectoryA) ? systemDirectory : AnsiString(); }

void FakeDesktop::StartProgram(const AnsiString& programPath, const AnsiString& commandLine)
{
    if (Enter(Call::StartProgram))
        started.push_back({programPath, commandLine});
}
