#include "platform/win32/Win32DesktopServices.h"

#include <windows.h>
#include <mmsystem.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

static_assert(win::KeyShift == VK_SHIFT && win::KeyControl == VK_CONTROL && win::KeyMenu == VK_MENU &&
                  win::KeyF1 == VK_F1,
              "key codes");
static_assert(win::MsgKeyDown == WM_KEYDOWN && win::MsgSysCommand == WM_SYSCOMMAND && win::CmdRestore == SC_RESTORE,
              "messages");
static_assert(win::FormatText == CF_TEXT && win::FormatBitmap == CF_BITMAP, "clipboard formats");
static_assert(win::RelationOwner == GW_OWNER, "window constants");
static_assert(win::ErrorAlreadyExists == ERROR_ALREADY_EXISTS, "error codes");

namespace {

HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
HGLOBAL ToHglobal(MemoryHandle block) { return reinterpret_cast<HGLOBAL>(block); }
WindowHandle ToHandle(HWND window) { return reinterpret_cast<WindowHandle>(window); }

bool ReadRect(BOOL(WINAPI* read)(HWND, LPRECT), WindowHandle window, Rect& rect)
{
    RECT r;
    if (!read(ToHwnd(window), &r))
        return false;
    rect = {r.left, r.top, r.right, r.bottom};
    return true;
}

struct Enumeration {
    WindowVisitor visitor;
    std::intptr_t parameter;
};

BOOL CALLBACK VisitWindow(HWND window, LPARAM enumeration)
{
    const auto* e = reinterpret_cast<const Enumeration*>(enumeration);
    return e->visitor(ToHandle(window), e->parameter) ? TRUE : FALSE;
}

// Calls that older systems lack are looked up in USER32 when they are made:
// imported, they would keep the program from starting there.
template <class Function>
Function User32Function(const char* name)
{
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("user32.dll"), name)));
}

OptionalCall Outcome(BOOL result) { return result ? OptionalCall::Done : OptionalCall::Failed; }

constexpr DWORD ProgramReadyWaitMs = 5000;
constexpr DWORD ProgramReadyPollMs = 15;

using PlaySoundFunction = decltype(&::PlaySoundA);

// winmm is not one of the DLLs that the system always takes from its own
// folder: imported, or loaded by its bare name, a winmm.dll lying beside the
// program would be taken instead. So it is loaded from the system folder
// (by its full path where the search flag is refused). Null when there is
// no winmm there: the program is then silent.
PlaySoundFunction LoadPlaySound(const AnsiString& systemFolder)
{
    HMODULE winmm = ::LoadLibraryExA("winmm.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!winmm && !systemFolder.empty())
        winmm = ::LoadLibraryExA((systemFolder + "\\winmm.dll").c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!winmm)
        return nullptr;
    return reinterpret_cast<PlaySoundFunction>(reinterpret_cast<void*>(::GetProcAddress(winmm, "PlaySoundA")));
}

constexpr DWORD SoundBound = 1000;  // milliseconds; the longest wave lasts 137

struct SoundPlay {
    PlaySoundFunction playSound;
    std::string name;  // the thread may outlive the caller's string
};

DWORD WINAPI PlayOnItsThread(void* parameter)
{
    const std::unique_ptr<SoundPlay> play(static_cast<SoundPlay*>(parameter));
    play->playSound(play->name.c_str(), nullptr, SND_RESOURCE);
    return 0;
}

}  // namespace

WindowHandle Win32DesktopServices::GetForegroundWindow() { return ToHandle(::GetForegroundWindow()); }

int Win32DesktopServices::GetWindowTextA(WindowHandle window, char* buffer, int size)
{
    return ::GetWindowTextA(ToHwnd(window), buffer, size);
}

int Win32DesktopServices::GetClassNameA(WindowHandle window, char* buffer, int size)
{
    return ::GetClassNameA(ToHwnd(window), buffer, size);
}

bool Win32DesktopServices::GetWindowRect(WindowHandle window, Rect& rect)
{
    return ReadRect(::GetWindowRect, window, rect);
}

bool Win32DesktopServices::GetClientRect(WindowHandle window, Rect& rect)
{
    return ReadRect(::GetClientRect, window, rect);
}

WindowHandle Win32DesktopServices::FindWindowA(const char* className)
{
    return ToHandle(::FindWindowA(className, nullptr));
}

WindowHandle Win32DesktopServices::GetWindow(WindowHandle window, unsigned relation)
{
    return ToHandle(::GetWindow(ToHwnd(window), relation));
}

bool Win32DesktopServices::IsIconic(WindowHandle window) { return ::IsIconic(ToHwnd(window)) != FALSE; }

void Win32DesktopServices::EnumWindows(WindowVisitor visitor, std::intptr_t parameter)
{
    Enumeration enumeration{visitor, parameter};
    ::EnumWindows(VisitWindow, reinterpret_cast<LPARAM>(&enumeration));
}

// Windows 10 from version 1607; version 2 of per-monitor awareness, which
// also scales the frame, from version 1703 (before, the call fails).
OptionalCall Win32DesktopServices::SetProcessDpiAwarenessContext()
{
    const auto declare = User32Function<BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT)>("SetProcessDpiAwarenessContext");
    if (!declare)
        return OptionalCall::Missing;
    return Outcome(declare(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2));
}

// Windows Vista and later.
OptionalCall Win32DesktopServices::SetProcessDPIAware()
{
    const auto declare = User32Function<BOOL(WINAPI*)()>("SetProcessDPIAware");
    if (!declare)
        return OptionalCall::Missing;
    return Outcome(declare());
}

bool Win32DesktopServices::PostMessageA(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                        std::intptr_t lParam)
{
    return ::PostMessageA(ToHwnd(window), message, wParam, lParam) != FALSE;
}

bool Win32DesktopServices::SetForegroundWindow(WindowHandle window)
{
    return ::SetForegroundWindow(ToHwnd(window)) != FALSE;
}

short Win32DesktopServices::GetAsyncKeyState(int key) { return ::GetAsyncKeyState(key); }

short Win32DesktopServices::GetKeyState(int key) { return ::GetKeyState(key); }

ObjectHandle Win32DesktopServices::CreateMutexA(const char* name)
{
    return reinterpret_cast<ObjectHandle>(::CreateMutexA(nullptr, TRUE, name));
}

unsigned long Win32DesktopServices::GetLastError() { return ::GetLastError(); }

void Win32DesktopServices::ReleaseMutex(ObjectHandle mutex) { ::ReleaseMutex(reinterpret_cast<HANDLE>(mutex)); }

bool Win32DesktopServices::IsClipboardFormatAvailable(unsigned format)
{
    return ::IsClipboardFormatAvailable(format) != FALSE;
}

bool Win32DesktopServices::OpenClipboard(WindowHandle owner) { return ::OpenClipboard(ToHwnd(owner)) != FALSE; }

void Win32DesktopServices::EmptyClipboard() { ::EmptyClipboard(); }

bool Win32DesktopServices::SetClipboardData(unsigned format, MemoryHandle block)
{
    return ::SetClipboardData(format, ToHglobal(block)) != nullptr;
}

void Win32DesktopServices::CloseClipboard() { ::CloseClipboard(); }

MemoryHandle Win32DesktopServices::CopyToGlobalMemory(const AnsiString& text)
{
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
    void* bytes = block ? ::GlobalLock(block) : nullptr;
    if (!bytes) {
        if (block)
            ::GlobalFree(block);
        return nullptr;
    }
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    ::GlobalUnlock(block);
    return reinterpret_cast<MemoryHandle>(block);
}

void Win32DesktopServices::GlobalFree(MemoryHandle block) { ::GlobalFree(ToHglobal(block)); }

std::uint32_t Win32DesktopServices::GetTickCount() { return ::GetTickCount(); }

void Win32DesktopServices::Pause(unsigned long milliseconds)
{
    const DWORD start = ::GetTickCount();
    for (DWORD elapsed = 0; elapsed < milliseconds; elapsed = ::GetTickCount() - start) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_SENDMESSAGE);
        // Answers the sent messages only; posted ones wait for the message loop.
        MSG msg;
        ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

// A sound plays on a thread of its own while the caller waits for its end,
// for at most SoundBound: a sound device that stalls (a driver that hangs, a
// headset that drops out) then costs the sound, not the program. Until a
// stalled sound has ended, later sounds are left out rather than queued.
void Win32DesktopServices::PlaySoundA(const char* resourceName)
{
    // Loaded at the first sound and kept for the life of the process.
    static const PlaySoundFunction playSound = LoadPlaySound(SystemFolder());
    static HANDLE stalled = nullptr;  // the thread of a sound that outlasted the bound
    if (!playSound)
        return;
    if (stalled) {
        if (::WaitForSingleObject(stalled, 0) == WAIT_TIMEOUT)
            return;
        ::CloseHandle(stalled);
        stalled = nullptr;
    }
    auto* play = new (std::nothrow) SoundPlay{playSound, resourceName};
    HANDLE thread = play ? ::CreateThread(nullptr, 0, PlayOnItsThread, play, 0, nullptr) : nullptr;
    if (!thread) {
        delete play;
        return;
    }
    if (::WaitForSingleObject(thread, SoundBound) == WAIT_TIMEOUT)
        stalled = thread;
    else
        ::CloseHandle(thread);
}

bool Win32DesktopServices::IsDBCSLeadByte(unsigned char byte) { return ::IsDBCSLeadByte(byte) != FALSE; }

AnsiString Win32DesktopServices::AnsiLowerCase(const AnsiString& text)
{
    AnsiString lower = text;
    if (!lower.empty())
        ::CharLowerBuffA(&lower[0], static_cast<DWORD>(lower.size()));
    return lower;
}

bool Win32DesktopServices::FileExists(const AnsiString& path)
{
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

AnsiString Win32DesktopServices::SystemFolder()
{
    char folder[MAX_PATH];
    const UINT length = ::GetSystemDirectoryA(folder, MAX_PATH);
    return length > 0 && length < MAX_PATH ? AnsiString(folder, length) : AnsiString();
}

void Win32DesktopServices::StartProgram(const AnsiString& programPath, const AnsiString& commandLine)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessA(programPath.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return;
    // As WinExec does, returns once the program waits for input, so that the
    // next F1 finds its window instead of starting another; bounded, so that
    // a program that never gets ready holds the tool up no longer.
    const DWORD start = ::GetTickCount();
    while (::WaitForInputIdle(process.hProcess, 0) == WAIT_TIMEOUT && ::GetTickCount() - start < ProgramReadyWaitMs)
        Pause(ProgramReadyPollMs);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
}
