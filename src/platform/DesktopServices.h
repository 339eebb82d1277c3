#pragma once
// Every call the program's logic and its clipboard component make to the
// operating system. The Win32 implementation passes each straight through;
// tests use a fake desktop.

#include "platform/DesktopTypes.h"

#include <cstdint>

// Called for each top-level window; returning false ends the enumeration.
using WindowVisitor = bool (*)(WindowHandle window, std::intptr_t parameter);

class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // Window queries.
    virtual WindowHandle GetForegroundWindow() = 0;
    // Copies at most size - 1 bytes and a NUL; returns the length, 0 when nothing was read.
    virtual int GetWindowTextA(WindowHandle window, char* buffer, int size) = 0;
    virtual int GetClassNameA(WindowHandle window, char* buffer, int size) = 0;
    virtual bool GetWindowRect(WindowHandle window, Rect& rect) = 0;
    virtual bool GetClientRect(WindowHandle window, Rect& rect) = 0;
    virtual WindowHandle FindWindowA(const char* className) = 0;
    virtual WindowHandle GetWindow(WindowHandle window, unsigned relation) = 0;
    virtual bool IsIconic(WindowHandle window) = 0;
    virtual void EnumWindows(WindowVisitor visitor, std::intptr_t parameter) = 0;

    // Resolution: the process declares itself DPI aware, for each monitor
    // (version 2 of SetProcessDpiAwarenessContext) or for the whole system
    // (SetProcessDPIAware), before it makes any window.
    virtual OptionalCall SetProcessDpiAwarenessContext() = 0;
    virtual OptionalCall SetProcessDPIAware() = 0;

    // Window actions.
    // Queues the message and returns at once, so that a window whose thread
    // does not answer never holds up this one; false when it was not queued.
    virtual bool PostMessageA(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
    virtual bool SetForegroundWindow(WindowHandle window) = 0;

    // Keyboard: negative while the key is down (now, or as of the current message).
    virtual short GetAsyncKeyState(int key) = 0;
    virtual short GetKeyState(int key) = 0;

    // The instance mutex: created owned, with no security attributes.
    virtual ObjectHandle CreateMutexA(const char* name) = 0;
    virtual unsigned long GetLastError() = 0;
    virtual void ReleaseMutex(ObjectHandle mutex) = 0;

    // The clipboard. Opening fails while another program holds it open;
    // testing for a format needs no opening.
    virtual bool IsClipboardFormatAvailable(unsigned format) = 0;
    virtual bool OpenClipboard(WindowHandle owner) = 0;
    virtual void EmptyClipboard() = 0;
    // The open clipboard takes the block over; false when it did not.
    virtual bool SetClipboardData(unsigned format, MemoryHandle block) = 0;
    virtual void CloseClipboard() = 0;
    // A movable, shareable memory block holding the text and its NUL; null
    // when there is no memory for it.
    virtual MemoryHandle CopyToGlobalMemory(const AnsiString& text) = 0;
    virtual void GlobalFree(MemoryHandle block) = 0;

    // Time: milliseconds since the system started, wrapping around; and a
    // pause during which the messages other programs send to this thread's
    // windows are still answered, so that none of them waits on us.
    virtual std::uint32_t GetTickCount() = 0;
    virtual void Pause(unsigned long milliseconds) = 0;

    // Plays a wave resource of the executable and returns when it has
    // played, or after about a second when the sound device is stuck; while
    // a stuck sound has not ended, later sounds are left out.
    virtual void PlaySoundA(const char* resourceName) = 0;

    // Text and files under the system's locale (code page 932).
    virtual bool IsDBCSLeadByte(unsigned char byte) = 0;
    virtual AnsiString AnsiLowerCase(const AnsiString& text) = 0;
    // True for an existing file that is not a directory.
    virtual bool FileExists(const AnsiString& path) = 0;

    // Programs: the system folder, and starting a program, which returns
    // once the program waits for input or after a few seconds at most (the
    // messages other programs send meanwhile are answered).
    virtual AnsiString SystemFolder() = 0;
    virtual void StartProgram(const AnsiString& programPath, const AnsiString& commandLine) = 0;
};
