#pragma once
// DesktopServices on the real Win32 desktop: each call is the system call of
// its name, or the few that DesktopServices describes for it, with nothing
// added, except PlaySoundA, which plays through the winmm loaded from the
// system folder only (silent without one), Pause, which answers the
// messages sent to this thread while it waits, and the two declarations of
// DPI awareness, looked up in USER32 as they are made.

#include "platform/DesktopServices.h"

class Win32DesktopServices : public DesktopServices {
public:
    WindowHandle GetForegroundWindow() override;
    int GetWindowTextA(WindowHandle window, char* buffer, int size) override;
    int GetClassNameA(WindowHandle window, char* buffer, int size) override;
    bool GetWindowRect(WindowHandle window, Rect& rect) override;
    bool GetClientRect(WindowHandle window, Rect& rect) override;
    WindowHandle FindWindowA(const char* className) override;
    WindowHandle GetWindow(WindowHandle window, unsigned relation) override;
    bool IsIconic(WindowHandle window) override;
    void EnumWindows(WindowVisitor visitor, std::intptr_t parameter) override;
    OptionalCall SetProcessDpiAwarenessContext() override;
    OptionalCall SetProcessDPIAware() override;
    bool PostMessageA(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
    bool SetForegroundWindow(WindowHandle window) override;
    short GetAsyncKeyState(int key) override;
    short GetKeyState(int key) override;
    ObjectHandle CreateMutexA(const char* name) override;
    unsigned long GetLastError() override;
    void ReleaseMutex(ObjectHandle mutex) override;
    bool IsClipboardFormatAvailable(unsigned format) override;
    bool OpenClipboard(WindowHandle owner) override;
    void EmptyClipboard() override;
    bool SetClipboardData(unsigned format, MemoryHandle block) override;
    void CloseClipboard() override;
    MemoryHandle CopyToGlobalMemory(const AnsiString& text) override;
    void GlobalFree(MemoryHandle block) override;
    std::uint32_t GetTickCount() override;
    void Pause(unsigned long milliseconds) override;
    void PlaySoundA(const char* resourceName) override;
    bool IsDBCSLeadByte(unsigned char byte) override;
    AnsiString AnsiLowerCase(const AnsiString& text) override;
    bool FileExists(const AnsiString& path) override;
    AnsiString SystemFolder() override;
    void StartProgram(const AnsiString& programPath, const AnsiString& commandLine) override;
};
