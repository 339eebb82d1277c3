// The keeper of a kit run on the tester's desktop. run-tests.cmd starts it
// before anything else; it refuses to start a second run beside a first,
// one beside a Velta of the tester's own or a Notepad showing velta.txt, one
// in a folder too deep for the run's paths, one whose name the code page for
// non-Unicode programs cannot write, one in a folder it cannot write and one
// on a disk without room for what a run writes; then it keeps what the tester had on the clipboard (within
// SavedClipboard::SaveTime, saying so first), runs the suites
// (run-tests.cmd --suites, in this console) and puts the clipboard back when
// they end, however they end: finished, stopped with Ctrl+C, or the console
// closed (ClipboardKeeper).
//   kit_guard          runs the kit as above; exits with the suites' code or
//                      one of its own (below), each after one line saying why
//   kit_guard --took   prints when the run started and how long it took so far
//   kit_guard --room   exits with 1 when the kit's disk has less room than a
//                      run needs (output lost to a full disk looks like a
//                      suite that counted nothing), with 0 otherwise
//   kit_guard --clipboard-format ID
//                      answers one request of the clipboard's save (SavedClipboard.h)
#include "ClipboardKeeper.h"
#include "SavedClipboard.h"
#include "support/HelpNotepad.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

// Exit codes of a run that did not start, each said in one line.
constexpr int FolderOutsideTheCodePage = 254;
constexpr int AnotherRunGoing = 253;
constexpr int VeltaOpen = 252;
constexpr int FolderNotWritable = 251;
constexpr int FolderTooDeep = 250;
constexpr int SuitesNotStarted = 249;
constexpr int StoppedBeforeTheSuites = 248;
constexpr int DiskFull = 247;

// The longest folder whose run stays within the system's limit on a path
// (set by the build from the deepest path a run writes below it).
constexpr std::size_t LongestFolder = KIT_LONGEST_FOLDER;

// The free room on the kit's disk that a run needs (set by the build from
// what a run writes there). VELTA_KIT_ROOM_MB asks for more, as a full disk
// would, in the kit's own test.
unsigned long RoomNeededMB()
{
    char asked[16] = "";
    const DWORD length = GetEnvironmentVariableA("VELTA_KIT_ROOM_MB", asked, sizeof asked);
    return length > 0 && length < sizeof asked ? std::strtoul(asked, nullptr, 10) : KIT_ROOM_MB;
}

// The run's start, handed to the suites' cmd as a FILETIME in decimal.
constexpr wchar_t StartedVariable[] = L"VELTA_KIT_STARTED";

// This program's path; empty when it cannot be named.
std::wstring ThisProgram()
{
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
    path.resize(length < path.size() ? length : 0);
    return path;
}

SavedClipboard saved(ThisProgram());
ClipboardKeeper keeper(saved);

BOOL WINAPI OnConsoleEvent(DWORD event) { return keeper.OnConsoleEvent(event); }

// The kit's folder with its last backslash; empty when it cannot be named.
std::wstring KitFolder()
{
    const std::wstring path = ThisProgram();
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

BOOL CALLBACK FindVeltaNotepad(HWND window, LPARAM found)
{
    wchar_t className[16];
    wchar_t title[256];
    if (GetClassNameW(window, className, 16) && std::wcscmp(className, L"Notepad") == 0 &&
        GetWindowTextW(window, title, 256) && TitleNamesTheHelpFile(title)) {
        *reinterpret_cast<bool*>(found) = true;
        return FALSE;
    }
    return TRUE;
}

bool VeltaNotepadOpen()
{
    bool found = false;
    EnumWindows(FindVeltaNotepad, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Velta holds this mutex for as long as it runs, and names its window so.
bool VeltaRunning()
{
    const HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, L"MutexVELTA");
    if (mutex)
        CloseHandle(mutex);
    return mutex || FindWindowW(L"TFormVELTA", nullptr);
}

// Whether the kit's folder survives the trip through the code page for
// non-Unicode programs unchanged: every test program names its paths in it.
bool FitsTheCodePage(const std::wstring& folder)
{
    BOOL lossy = FALSE;
    const int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, folder.c_str(), static_cast<int>(folder.size()),
                                          nullptr, 0, nullptr, &lossy);
    return bytes > 0 && !lossy;
}

bool CanWrite(const std::wstring& folder)
{
    const std::wstring probe = folder + L"kit-write-check-" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

// The room left to this user on the disk of FOLDER, in MB; none known, and
// so no stop, where the system cannot tell.
bool HasRoom(const std::wstring& folder, unsigned long& freeMB)
{
    ULARGE_INTEGER available = {};
    if (!GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr))
        return true;
    const ULONGLONG mb = available.QuadPart / (1024 * 1024);
    freeMB = static_cast<unsigned long>(mb);
    return mb >= RoomNeededMB();
}

ULONGLONG Now()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

// Said before the clipboard is touched: its owner may keep the save waiting.
void SayTheSave()
{
    std::printf("run-tests: keeping what is on the clipboard, to put it back after the run (at most %lu s)...\n",
                SavedClipboard::SaveTime / 1000);
    std::fflush(stdout);
}

void SayWhatTheClipboardLoses(SavedClipboard::Saved result)
{
    if (result == SavedClipboard::Saved::Held)
        std::printf(
            "run-tests: the clipboard is held by another program, so it cannot be put back after the "
            "run.\n");
    if (result == SavedClipboard::Saved::Unanswered)
        std::printf(
            "run-tests: the program that put what is on the clipboard there did not answer within %lu s, so it "
            "cannot be kept and will be gone after the run.\n",
            SavedClipboard::SaveTime / 1000);
    if (saved.Lost().empty())
        return;
    std::wstring names;
    for (const std::wstring& name : saved.Lost())
        names += (names.empty() ? L"" : L", ") + name;
    std::printf(
        "run-tests: of what is on the clipboard, these formats cannot be kept and will be gone after the "
        "run: %ls.\n",
        names.c_str());
}

// run-tests.cmd --suites in this console, from the kit's folder; its exit code.
int RunSuites(const std::wstring& folder)
{
    wchar_t system[MAX_PATH];
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return SuitesNotStarted;
    const std::wstring cmd = std::wstring(system) + L"\\cmd.exe";
    // cmd takes the outer quotes off and keeps the script's own.
    std::wstring line = L"cmd.exe /d /c \"\"" + folder + L"run-tests.cmd\" --suites\"";
    SetEnvironmentVariableW(StartedVariable, std::to_wstring(Now()).c_str());
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // Started held, so that it runs not a line when the tester stopped the run during the save.
    if (!CreateProcessW(cmd.c_str(), &line[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, folder.c_str(),
                        &startup, &process))
        return SuitesNotStarted;
    if (!keeper.BeginSuites(process.hProcess)) {
        TerminateProcess(process.hProcess, StoppedBeforeTheSuites);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        std::printf("run-tests: stopped before the tests began; the clipboard was left as it is.\n");
        return StoppedBeforeTheSuites;
    }
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = SuitesNotStarted;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

int Run()
{
    // Held until this process ends, however it ends.
    CreateMutexW(nullptr, TRUE, L"VeltaTestKitRun");
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        std::printf(
            "run-tests: the kit is already running in another window: let that run end, then start it "
            "again. Nothing was run or changed.\n");
        return AnotherRunGoing;
    }
    if (VeltaRunning() || VeltaNotepadOpen()) {
        std::printf(
            "run-tests: close Velta, and Notepad where it shows velta.txt, then start the kit again. "
            "Nothing was run or changed.\n");
        return VeltaOpen;
    }
    const std::wstring folder = KitFolder();
    if (folder.empty() || folder.size() > LongestFolder) {
        std::printf(
            "run-tests: this folder's path is too long for the tests: unzip the kit into a folder such as "
            "C:\\velta-tests and run it there. Nothing was run or changed.\n");
        return FolderTooDeep;
    }
    if (!FitsTheCodePage(folder)) {
        std::printf(
            "run-tests: the tests cannot work here, as this folder's name has characters that Windows' code page "
            "for non-Unicode programs cannot write: unzip the kit into a folder such as C:\\velta-tests and run it "
            "there.\n");
        return FolderOutsideTheCodePage;
    }
    if (!CanWrite(folder)) {
        std::printf(
            "run-tests: the tests cannot write in this folder: unzip the kit into a folder of your own, "
            "such as C:\\velta-tests, and run it there.\n");
        return FolderNotWritable;
    }
    unsigned long freeMB = 0;
    if (!HasRoom(folder, freeMB)) {
        std::printf(
            "run-tests: the disk of this folder has %lu MB free, and the tests need %lu MB: make room on it, or "
            "unzip the kit onto another disk, then start it again. Nothing was run or changed.\n",
            freeMB, RoomNeededMB());
        return DiskFull;
    }
    SayTheSave();
    SayWhatTheClipboardLoses(saved.Save());
    std::fflush(stdout);
    const int code = RunSuites(folder);
    if (!keeper.PutBack())
        std::printf("run-tests: the clipboard could not be put back as it was.\n");
    return code;
}

// "Started 2026-01-31 14:05:09, took 1 min 38 s": the local time of the start.
int Took()
{
    wchar_t value[32];
    const DWORD length = GetEnvironmentVariableW(StartedVariable, value, 32);
    if (length == 0 || length >= 32) {
        std::printf("Started at an unknown time\n");
        return 1;
    }
    const ULONGLONG start = std::wcstoull(value, nullptr, 10);
    const ULONGLONG seconds = (Now() - start) / 10000000;
    FILETIME utc = {static_cast<DWORD>(start), static_cast<DWORD>(start >> 32)};
    FILETIME local;
    SYSTEMTIME time = {};
    FileTimeToLocalFileTime(&utc, &local);
    FileTimeToSystemTime(&local, &time);
    std::printf("Started %04u-%02u-%02u %02u:%02u:%02u, took %u min %u s\n", time.wYear, time.wMonth, time.wDay,
                time.wHour, time.wMinute, time.wSecond, static_cast<unsigned>(seconds / 60),
                static_cast<unsigned>(seconds % 60));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--took") == 0)
        return Took();
    if (argc == 2 && std::strcmp(argv[1], "--room") == 0) {
        unsigned long freeMB = 0;
        return HasRoom(KitFolder(), freeMB) ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--clipboard-format") == 0)
        return AnswerClipboardRequest(static_cast<UINT>(std::strtoul(argv[2], nullptr, 10)));
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
    const int code = Run();
    std::fflush(stdout);
    return code;
}
