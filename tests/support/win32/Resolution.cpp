/*
 * Makes the calling process aware of the screen's resolution, and overrides the user's LogPixels
 * registry value for an object's lifetime, its destructor undoing what its constructor wrote.
 */
#include "support/win32/Resolution.h"

namespace {

const char DesktopKey[] = "Control Panel\\Desktop";

template <class Function>
Function User32Function(const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

}  // namespace

void DeclareDpiAware()
{
    // Looked up at run time, so that the program still starts where user32.dll lacks the function;
    // when it is absent or refuses, system awareness is asked for instead.
    const auto perMonitor = User32Function<BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT)>("SetProcessDpiAwarenessContext");
    if (perMonitor && perMonitor(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2))
        return;
    if (const auto system = User32Function<BOOL(WINAPI*)()>("SetProcessDPIAware"))
        system();
}

LogPixels::LogPixels(DWORD dpi)
{
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, DesktopKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    DWORD size = sizeof previous_;
    // Read before the write below, or the destructor would put back dpi itself.
    hadValue_ = RegQueryValueExA(key, "LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&previous_), &size) ==
                ERROR_SUCCESS;
    RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    RegCloseKey(key);
}

LogPixels::~LogPixels()
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, DesktopKey, 0, KEY_WRITE, &key) != ERROR_SUCCESS)
        return;
    // Where no value was read before, deleting it leaves none behind, rather than a made-up
    // number.
    if (hadValue_)
        RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&previous_), sizeof previous_);
    else
        RegDeleteValueA(key, "LogPixels");
    RegCloseKey(key);
}
