// notepad.exe as Windows 11's behaves, for run-kit.sh, which puts it in the
// place of the system's Notepad: it hands the file it is given to the
// packaged Notepad that is already running outside the test's job
// ("tester_desktop packaged-notepad") and ends. Not in the kit.
#include <windows.h>
#include <shellapi.h>

#include <cwchar>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const HWND packaged = FindWindowExW(HWND_MESSAGE, nullptr, L"TesterPackagedNotepad", nullptr);
    if (!arguments || count < 2 || !packaged)
        return 1;
    COPYDATASTRUCT file = {};
    file.cbData = static_cast<DWORD>((std::wcslen(arguments[1]) + 1) * sizeof(wchar_t));
    file.lpData = arguments[1];
    DWORD_PTR handed = 0;
    SendMessageTimeoutW(packaged, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&file), SMTO_NORMAL, 5000, &handed);
    LocalFree(arguments);
    return handed ? 0 : 1;
}
