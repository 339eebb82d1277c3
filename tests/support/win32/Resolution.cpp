/*
 * Swaps the user's LogPixels registry value for the object's lifetime, each end opening the key
 * for itself.
 */
#include "support/win32/Resolution.h"

namespace {
const char DesktopKey[] = "Control Panel\\Desktop";
}

LogPixels::LogPixels(DWORD dpi)
{
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, DesktopKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    DWORD size = sizeof previous_;
    // Read before the write below replaces it. Where no value existed, hadValue_ stays false and
    // the destructor deletes the value instead of writing back a 0 that was never there.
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
    if (hadValue_)
        RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&previous_), sizeof previous_);
    else
        RegDeleteValueA(key, "LogPixels");
    RegCloseKey(key);
}
