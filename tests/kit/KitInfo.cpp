// The kit's first step: says what a report from this system needs (the
// Windows version and build as the system reports them, 32- or 64-bit, the
// code pages for non-Unicode programs, the dpi and the screen size).
//   kit_info   prints those lines; exits with 0, or with 1 where they could
//              not all be written (a full disk)
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The version as the system itself reports it: GetVersionEx answers a
// program without a manifest naming Windows 10 with 6.2.
std::string WindowsVersion()
{
    using RtlGetVersionProc = LONG(WINAPI*)(OSVERSIONINFOW*);
    const auto rtlGetVersion = reinterpret_cast<RtlGetVersionProc>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "RtlGetVersion")));
    OSVERSIONINFOW version = {};
    version.dwOSVersionInfoSize = sizeof version;
    if (!rtlGetVersion || rtlGetVersion(&version) != 0)
        return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%lu.%lu build %lu", version.dwMajorVersion, version.dwMinorVersion,
                  version.dwBuildNumber);
    return text;
}

// A value of the system's own description of itself, in its 64-bit view;
// "-" when it has none.
std::string CurrentVersionValue(const char* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", 0,
                      KEY_QUERY_VALUE | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
        return "-";
    BYTE value[256] = {};
    DWORD size = sizeof value - 1;
    DWORD type = 0;
    const bool read = RegQueryValueExA(key, name, nullptr, &type, value, &size) == ERROR_SUCCESS;
    RegCloseKey(key);
    if (read && type == REG_DWORD && size == sizeof(DWORD))
        return std::to_string(*reinterpret_cast<const DWORD*>(value));
    if (read && type == REG_SZ)
        return reinterpret_cast<const char*>(value);
    return "-";
}

bool Is64BitWindows()
{
    BOOL wow64 = FALSE;
    return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
}

}  // namespace

int main()
{
    // The real dpi and screen size, not the 96 dpi ones that Windows shows a
    // program unaware of dpi.
    SetProcessDPIAware();
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);

    std::printf("Windows: %s, %s\n", WindowsVersion().c_str(),
                Is64BitWindows() ? "64-bit (the tests run under WoW64)" : "32-bit");
    std::printf("Windows says of itself: %s, version %s, update %s\n", CurrentVersionValue("ProductName").c_str(),
                CurrentVersionValue("DisplayVersion").c_str(), CurrentVersionValue("UBR").c_str());
    std::printf("Code pages for non-Unicode programs: ANSI %u, OEM %u\n", GetACP(), GetOEMCP());
    std::printf("Display: %d dpi, screen %dx%d\n", dpi, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
