#pragma once
// Every call the program's logic makes to the operating system. The Win32
// implementation passes each straight through; tests use a fake desktop.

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

    // Window actions.
    // Queues the message and returns at once, so that a window whose thread
    // does not answer never holds up this one; false when it was not queued.
    virtual bool PostMessageA(WindowHandle window, unsigned message, std::uintptr_t wParam,
                              std::intptr_t lParam) = 0;
    virtual bool SetForegroundWindow(WindowHandle window) = 0;

    // Keyboard: negative while the key is down (now, or as of the current message).
    virtual short GetAsyncKeyState(int key) = 0;
    virtual short GetKeyState(int key) = 0;

    // The instance mutex: created owned, with no security attributes.
    virtual ObjectHandle CreateMutexA(const char* name) = 0;
    virtual unsigned long GetLastError() = 0;
    virtual void ReleaseMutex(ObjectHandle mutex) = 0;

    // Plays a wave resource of the executable, synchronously.
    virtual void PlaySoundA(const char* resourceName) = 0;

    // Text and files under the system's locale (code page 932).
    virtual bool IsDBCSLeadByte(unsigned char byte) = 0;
    virtual AnsiString AnsiLowerCase(const AnsiString& text) = 0;
    // True for an existing file that is not a directory.
    virtual bool FileExists(const AnsiString& path) = 0;

    // Programs: the system folder, and starting a program without waiting for it.
    virtual AnsiString GetSystemDirectoryA() = 0;
    virtual void StartProgram(const AnsiString& programPath, const AnsiString& commandLine) = 0;
};
