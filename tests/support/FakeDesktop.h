#pragma once
// A desktop in memory for the portable tests: windows, keys, a foreground
// window, a clipboard and a clock, any of whose calls can be made to fail,
// with a record of the sounds played and the programs started.

#include "platform/DesktopServices.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

enum class Call {
    GetForegroundWindow,
    GetWindowTextA,
    GetClassNameA,
    GetWindowRect,
    GetClientRect,
    FindWindowA,
    GetWindow,
    IsIconic,
    EnumWindows,
    SetProcessDpiAwarenessContext,
    SetProcessDPIAware,
    PostMessageA,
    SetForegroundWindow,
    GetAsyncKeyState,
    GetKeyState,
    CreateMutexA,
    GetLastError,
    ReleaseMutex,
    IsClipboardFormatAvailable,
    OpenClipboard,
    EmptyClipboard,
    SetClipboardData,
    CloseClipboard,
    CopyToGlobalMemory,
    GlobalFree,
    GetTickCount,
    Pause,
    PlaySoundA,
    IsDBCSLeadByte,
    AnsiLowerCase,
    FileExists,
    GetSystemDirectoryA,
    StartProgram,
};

enum class DpiAwareness { Unaware, System, PerMonitorV2 };

struct FakeWindow {
    std::string title;
    std::string className;
    Rect windowRect;
    Rect clientRect;
    WindowHandle owner = nullptr;
    bool iconic = false;
};

struct PostedMessage {
    WindowHandle window;
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

struct StartedProgram {
    AnsiString programPath;
    AnsiString commandLine;
};

class FakeDesktop : public DesktopServices {
public:
    // The desktop's state; tests set it up and read it back directly.
    std::vector<std::pair<WindowHandle, FakeWindow>> windows;  // top-level windows, in z-order
    WindowHandle foreground = nullptr;
    std::map<int, short> asyncKeys;  // GetAsyncKeyState results; missing keys are up
    std::map<int, short> keys;       // GetKeyState results
    std::set<std::string> files;     // existing files (not directories)
    std::set<std::string> mutexes;   // names of existing mutexes
    std::vector<std::string> heldMutexes;
    unsigned long lastError = 0;
    AnsiString systemDirectory = "C:\\windows\\system32";
    // The clipboard: its formats, the text placed as CF_TEXT, the window it
    // is open for (null while closed), and the memory blocks handed out and
    // neither freed nor taken by the clipboard.
    std::set<unsigned> clipboardFormats;
    AnsiString clipboardText;
    WindowHandle clipboardOpenFor = nullptr;
    std::map<MemoryHandle, AnsiString> memoryBlocks;
    // The clock; only Pause moves it on.
    std::uint32_t tickCount = 1000;

    DpiAwareness awareness = DpiAwareness::Unaware;

    // Calls that fail (each as the system reports a failure) while listed,
    // and calls that this system lacks (only those that may be missing).
    std::set<Call> failing;
    std::set<Call> missing;
    // Runs before every call, so a test can change the desktop between two reads.
    std::function<void(Call)> beforeCall;

    // What the logic did.
    std::vector<Call> calls;
    std::vector<std::string> sounds;
    std::vector<StartedProgram> started;
    std::vector<PostedMessage> posted;  // taken by the window's thread at once
    std::vector<WindowHandle> broughtForward;

    WindowHandle AddWindow(const FakeWindow& window);
    FakeWindow& Window(WindowHandle handle);
    void RemoveWindow(WindowHandle handle);
    int CallCount(Call call) const;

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

private:
    bool Enter(Call call);  // records the call; false when it is to fail
    OptionalCall DeclareAwareness(Call call, DpiAwareness declared);
    FakeWindow* Find(WindowHandle handle);
    int CopyText(const std::string& text, char* buffer, int size);
    std::vector<std::string> mutexHandles_;
    std::uintptr_t nextHandle_ = 0x1000;
    // Far beyond any wait of the program; past it, a wait counts as endless.
    static constexpr unsigned long PauseLimitMs = 60000;
    unsigned long paused_ = 0;
};
