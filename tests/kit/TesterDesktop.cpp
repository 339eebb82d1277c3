// The desktop of a tester who starts the kit, for run-kit.sh: their own text
// on the clipboard, a Notepad with unsaved text, a chat window that comes to
// the front now and then, and a tester who stops a run with Ctrl+C. Not in
// the kit.
//   tester_desktop put-clipboard TEXT    puts TEXT (and the same bytes in a format of its own)
//   tester_desktop clipboard             prints both back, "TEXT|TEXT", or what is missing
//   tester_desktop notepad TEXT          opens a Notepad with TEXT typed and unsaved; prints its pid
//   tester_desktop notepad-text PID      prints the text of that Notepad, with "modified" or "saved"
//   tester_desktop notepad-file FILE     opens a Notepad showing FILE (once its title names it)
//   tester_desktop chat SECONDS KEYS     a chat window that takes the front every SECONDS for one
//                                        second; it appends each key it receives, down or up, to the
//                                        file KEYS
//   tester_desktop stop-run              stops a kit run as Ctrl+C does, answered with Y
//   tester_desktop processes             prints each process of this Wine prefix: "PID NAME"
//   tester_desktop put-picture W H       puts a W x H 32-bit picture (CF_DIB) of a fixed pattern
//   tester_desktop picture               prints the picture's size and a digest of its bytes, or "<none>"
//   tester_desktop unanswering           offers text to be rendered on request, then never answers
//                                        (runs until ended); prints "offered PID"
//   tester_desktop hold-clipboard-at FILE MS
//                                        once FILE exists, holds the clipboard open for MS
//   tester_desktop formats               prints the clipboard's format numbers, sorted
//   tester_desktop retitle PID TITLE     titles the Notepad of process PID so
//   tester_desktop packaged-notepad LOG [TEXT]
//                                        Windows 11's packaged Notepad, started outside any test's
//                                        job, to which the stand-in notepad.exe hands its file: it opens
//                                        it in a new window, or as a tab of the window it shows; with
//                                        TEXT, a window of the tester's own showing TEXT is open from its
//                                        start; appends each window opened, tab added and window closed
//                                        to LOG (runs until told to quit); prints "serving PID"
//   tester_desktop packaged-notepad-windows PID
//                                        prints each window of that packaged Notepad: "TITLE|TEXT|N tabs"
//   tester_desktop packaged-notepad-quit ends the packaged Notepad
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* const TesterFormat = "Tester's own format";

bool OpenClipboardPatiently(HWND owner)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        Sleep(50);
    }
    return false;
}

HGLOBAL Block(const std::string& bytes)
{
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
    std::memcpy(GlobalLock(block), bytes.c_str(), bytes.size() + 1);
    GlobalUnlock(block);
    return block;
}

int PutClipboard(const std::string& text)
{
    const HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!OpenClipboardPatiently(owner))
        return 1;
    EmptyClipboard();
    const bool put =
        SetClipboardData(CF_TEXT, Block(text)) && SetClipboardData(RegisterClipboardFormatA(TesterFormat), Block(text));
    CloseClipboard();
    DestroyWindow(owner);
    return put ? 0 : 1;
}

std::string ReadFormat(UINT format)
{
    const HANDLE data = GetClipboardData(format);
    const char* bytes = data ? static_cast<const char*>(GlobalLock(data)) : nullptr;
    if (!bytes)
        return "<none>";
    std::string text(bytes, strnlen(bytes, GlobalSize(data)));
    GlobalUnlock(data);
    return text;
}

int PrintClipboard()
{
    if (!OpenClipboardPatiently(nullptr)) {
        std::printf("<clipboard held>\n");
        return 1;
    }
    std::printf("%s|%s\n", ReadFormat(CF_TEXT).c_str(), ReadFormat(RegisterClipboardFormatA(TesterFormat)).c_str());
    CloseClipboard();
    return 0;
}

struct ProcessWindow {
    DWORD process;
    const char* className;
    HWND window;
};

BOOL CALLBACK FindProcessWindow(HWND window, LPARAM found)
{
    auto& wanted = *reinterpret_cast<ProcessWindow*>(found);
    DWORD process = 0;
    char className[64];
    GetWindowThreadProcessId(window, &process);
    if (process == wanted.process && GetClassNameA(window, className, 64) &&
        std::strcmp(className, wanted.className) == 0) {
        wanted.window = window;
        return FALSE;
    }
    return TRUE;
}

HWND NotepadEdit(DWORD process)
{
    ProcessWindow notepad{process, "Notepad", nullptr};
    EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&notepad));
    return notepad.window ? FindWindowExA(notepad.window, nullptr, "Edit", nullptr) : nullptr;
}

int OpenNotepad(const std::string& text)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    char line[] = "notepad.exe";
    if (!CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 1;
    WaitForInputIdle(process.hProcess, 10000);
    HWND edit = nullptr;
    for (int attempt = 0; attempt < 100 && !edit; ++attempt, Sleep(50))
        edit = NotepadEdit(process.dwProcessId);
    if (!edit)
        return 1;
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageA(edit, EM_SETMODIFY, TRUE, 0);
    std::printf("%lu\n", process.dwProcessId);
    return 0;
}

int OpenNotepadOn(const std::string& file)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string line = "notepad.exe \"" + file + "\"";
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 1;
    const std::string name = file.substr(file.find_last_of('\\') + 1);
    // Notepad titles itself "(untitled)" for a moment before the file's name.
    for (int attempt = 0; attempt < 200; ++attempt, Sleep(50)) {
        ProcessWindow notepad{process.dwProcessId, "Notepad", nullptr};
        EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&notepad));
        char title[256] = {};
        if (notepad.window && GetWindowTextA(notepad.window, title, sizeof title) &&
            std::strncmp(title, name.c_str(), name.size()) == 0) {
            std::printf("%lu\n", process.dwProcessId);
            return 0;
        }
    }
    return 1;
}

int PrintNotepadText(DWORD process)
{
    const HWND edit = NotepadEdit(process);
    if (!edit) {
        std::printf("<no Notepad>\n");
        return 1;
    }
    char text[1024] = {};
    SendMessageA(edit, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    std::printf("%s|%s\n", text, SendMessageA(edit, EM_GETMODIFY, 0, 0) ? "modified" : "saved");
    return 0;
}

const char* keysFile = nullptr;

LRESULT CALLBACK ChatProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_KEYUP || message == WM_SYSKEYUP ||
        message == WM_CHAR) {
        if (FILE* keys = std::fopen(keysFile, "a")) {
            std::fprintf(keys, "message %u key %u\n", message, static_cast<unsigned>(wParam));
            std::fclose(keys);
        }
        return 0;
    }
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

// Takes the front every period and gives it back to whichever window had it
// a second later, as a chat window that shows a new message does.
// Wine lets any program take the front at any moment. Windows lets one in
// the background take it only once the person has given no input for the
// foreground lock time (200 s unless they changed it), so that what they,
// or the kit, type never lands in a window that jumped up: the chat keeps
// to that rule as Windows would hold it to it, and asks again and again.
bool WindowsWouldLetItTakeTheFront()
{
    constexpr DWORD ForegroundLockMs = 200000;
    LASTINPUTINFO last = {};
    last.cbSize = sizeof last;
    if (!GetLastInputInfo(&last) || GetTickCount() - last.dwTime < ForegroundLockMs)
        return false;
    for (int key : {VK_SHIFT, VK_CONTROL, VK_MENU})
        if (GetAsyncKeyState(key) < 0)
            return false;
    return true;
}

int Chat(unsigned seconds, const char* keys)
{
    keysFile = keys;
    WNDCLASSA chatClass = {};
    chatClass.lpfnWndProc = ChatProcedure;
    chatClass.hInstance = GetModuleHandleA(nullptr);
    chatClass.lpszClassName = "TesterChat";
    RegisterClassA(&chatClass);
    const HWND chat = CreateWindowExA(0, "TesterChat", "Chat - new message from Hanako", WS_OVERLAPPEDWINDOW, 600, 400,
                                      300, 200, nullptr, nullptr, chatClass.hInstance, nullptr);
    ShowWindow(chat, SW_SHOWNOACTIVATE);
    SetTimer(chat, 1, seconds * 1000, nullptr);
    HWND previous = nullptr;
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && message.wParam == 1) {
            if (!WindowsWouldLetItTakeTheFront()) {
                SetTimer(chat, 1, 250, nullptr);  // tried again soon
                continue;
            }
            SetTimer(chat, 1, seconds * 1000, nullptr);
            previous = GetForegroundWindow();
            SetForegroundWindow(chat);
            SetTimer(chat, 2, 1000, nullptr);
            continue;
        }
        if (message.message == WM_TIMER && message.wParam == 2) {
            KillTimer(chat, 2);
            if (previous && GetForegroundWindow() == chat)
                SetForegroundWindow(previous);
            continue;
        }
        DispatchMessageA(&message);
    }
    return 0;
}

PROCESSENTRY32 FirstProcess(HANDLE snapshot, bool (*wanted)(const PROCESSENTRY32&, DWORD), DWORD key)
{
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        if (wanted(entry, key))
            return entry;
    return PROCESSENTRY32{};
}

bool Named(const PROCESSENTRY32& entry, DWORD) { return _stricmp(entry.szExeFile, "kit_guard.exe") == 0; }
bool ChildOf(const PROCESSENTRY32& entry, DWORD parent) { return entry.th32ParentProcessID == parent; }

void End(DWORD id)
{
    const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
    TerminateProcess(process, 1);
    WaitForSingleObject(process, 10000);
    CloseHandle(process);
}

bool IsTestProgram(const PROCESSENTRY32& entry, DWORD)
{
    const std::size_t length = std::strlen(entry.szExeFile);
    return length > 10 && _stricmp(entry.szExeFile + length - 10, "_tests.exe") == 0;
}

void EndEveryTestProgram()
{
    for (;;) {
        const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        const DWORD running = FirstProcess(snapshot, IsTestProgram, 0).th32ProcessID;
        CloseHandle(snapshot);
        if (!running)
            return;
        End(running);
    }
}

// What Ctrl+C and "Y" to cmd's question do on Windows: the event goes to
// every program of the kit's console, the running test program ends, and so
// does the suites' cmd. Wine's cmd and test programs do not act on the
// event, so both are then ended as the event would end them.
int StopRun()
{
    // Between two suites the suites' cmd runs no test program: wait for the next.
    DWORD guard = 0, suites = 0, test = 0;
    for (int attempt = 0; attempt < 200 && !test; ++attempt, Sleep(50)) {
        const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        guard = FirstProcess(snapshot, Named, 0).th32ProcessID;
        suites = guard ? FirstProcess(snapshot, ChildOf, guard).th32ProcessID : 0;
        const PROCESSENTRY32 child = suites ? FirstProcess(snapshot, ChildOf, suites) : PROCESSENTRY32{};
        if (IsTestProgram(child, 0))
            test = child.th32ProcessID;
        CloseHandle(snapshot);
    }
    if (!test) {
        std::printf("no test program of the kit is running\n");
        return 1;
    }
    FreeConsole();
    if (!AttachConsole(guard) || !SetConsoleCtrlHandler(nullptr, TRUE) || !GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) {
        std::printf("Ctrl+C could not be pressed in the kit's console: error %lu\n", GetLastError());
        return 1;
    }
    Sleep(500);
    // The suites' cmd first, so that it starts no next program; then every
    // test program, as the event reaches every program of the console: the
    // one found above may have ended meanwhile and the next one begun.
    End(suites);
    End(test);
    EndEveryTestProgram();
    return 0;
}

int PrintProcesses()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        std::printf("%lu %s\n", entry.th32ProcessID, entry.szExeFile);
    CloseHandle(snapshot);
    return 0;
}

int PutPicture(LONG width, LONG height)
{
    const SIZE_T size = sizeof(BITMAPINFOHEADER) + SIZE_T(width) * height * 4;
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    auto* bytes = block ? static_cast<unsigned char*>(GlobalLock(block)) : nullptr;
    if (!bytes)
        return 1;
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    std::memcpy(bytes, &header, sizeof header);
    for (SIZE_T at = sizeof header; at < size; ++at)
        bytes[at] = static_cast<unsigned char>(at * 2654435761u >> 13);
    GlobalUnlock(block);
    const HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!OpenClipboardPatiently(owner))
        return 1;
    EmptyClipboard();
    const bool put = SetClipboardData(CF_DIB, block) != nullptr;
    CloseClipboard();
    DestroyWindow(owner);
    return put ? 0 : 1;
}

int PrintPicture()
{
    if (!OpenClipboardPatiently(nullptr))
        return 1;
    const HANDLE data = GetClipboardData(CF_DIB);
    const auto* bytes = data ? static_cast<const unsigned char*>(GlobalLock(data)) : nullptr;
    if (!bytes) {
        std::printf("<none>\n");
    } else {
        const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(bytes);
        const SIZE_T size = sizeof *header + SIZE_T(header->biWidth) * header->biHeight * 4;
        unsigned long long digest = 14695981039346656037ull;
        for (SIZE_T at = 0; at < size && at < GlobalSize(data); ++at)
            digest = (digest ^ bytes[at]) * 1099511628211ull;
        std::printf("%ldx%ld %llx\n", header->biWidth, header->biHeight, digest);
        GlobalUnlock(data);
    }
    CloseClipboard();
    return 0;
}

int Unanswering()
{
    const HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!OpenClipboardPatiently(owner))
        return 1;
    EmptyClipboard();
    SetClipboardData(CF_TEXT, nullptr);
    SetClipboardData(RegisterClipboardFormatA(TesterFormat), nullptr);
    CloseClipboard();
    std::printf("offered %lu\n", GetCurrentProcessId());
    std::fflush(stdout);
    Sleep(INFINITE);
    return 0;
}

int HoldClipboardAt(const char* file, DWORD ms)
{
    while (GetFileAttributesA(file) == INVALID_FILE_ATTRIBUTES)
        Sleep(20);
    if (!OpenClipboardPatiently(nullptr))
        return 1;
    Sleep(ms);
    CloseClipboard();
    return 0;
}

int PrintFormats()
{
    if (!OpenClipboardPatiently(nullptr))
        return 1;
    std::string formats;
    for (UINT id = EnumClipboardFormats(0); id != 0; id = EnumClipboardFormats(id))
        formats += std::to_string(id) + "\n";
    CloseClipboard();
    std::printf("%s", formats.c_str());
    return 0;
}

int Retitle(DWORD process, const char* title)
{
    ProcessWindow notepad{process, "Notepad", nullptr};
    EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&notepad));
    const int length = MultiByteToWideChar(CP_ACP, 0, title, -1, nullptr, 0);
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(CP_ACP, 0, title, -1, &wide[0], length);
    return notepad.window && SetWindowTextW(notepad.window, wide.c_str()) ? 0 : 1;
}

// Windows 11's packaged Notepad, as the stand-in notepad.exe reaches it:
// top-level windows of class "Notepad" with no Edit control; a file opens
// as a tab (a child window) of a window it shows, or in a new window where
// it shows none. Titled as the tab in front.
const wchar_t* const NotepadName = L" - \u30e1\u30e2\u5e33";  // メモ帳
const char* packagedLog = nullptr;

void LogPackaged(const std::wstring& what)
{
    if (FILE* log = std::fopen(packagedLog, "a")) {
        std::fprintf(log, "%ls\n", what.c_str());
        std::fclose(log);
    }
}

LRESULT CALLBACK PackagedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        wchar_t title[256] = {};
        GetWindowTextW(window, title, 256);
        LogPackaged(std::wstring(L"closed ") + title);
        DestroyWindow(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND packagedShown = nullptr;

HWND OpenPackagedWindow(const std::wstring& name, const std::wstring& text)
{
    const HWND window = CreateWindowExW(0, L"Notepad", (name + NotepadName).c_str(), WS_OVERLAPPEDWINDOW, 100, 100, 400,
                                        300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    CreateWindowExW(0, L"NotepadTextBox", text.c_str(), WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, window, nullptr,
                    GetModuleHandleW(nullptr), nullptr);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    return window;
}

std::wstring FileText(const wchar_t* path)
{
    std::wstring text;
    if (FILE* file = _wfopen(path, L"rb")) {
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
            text += static_cast<wchar_t>(c);
        std::fclose(file);
    }
    return text;
}

LRESULT CALLBACK PackagedServerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        PostQuitMessage(0);
        return 0;
    }
    if (message != WM_COPYDATA)
        return DefWindowProcW(window, message, wParam, lParam);
    const auto* file = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    const std::wstring path(static_cast<const wchar_t*>(file->lpData));
    const std::wstring name = path.substr(path.find_last_of(L'\\') + 1);
    if (IsWindow(packagedShown)) {
        CreateWindowExW(0, L"NotepadTab", name.c_str(), WS_CHILD, 0, 0, 0, 0, packagedShown, nullptr,
                        GetModuleHandleW(nullptr), nullptr);
        SetWindowTextW(packagedShown, (name + NotepadName).c_str());
        LogPackaged(L"tab " + path);
    } else {
        packagedShown = OpenPackagedWindow(name, FileText(path.c_str()));
        LogPackaged(L"window " + path);
    }
    return TRUE;
}

int PackagedNotepad(const char* log, const char* text)
{
    packagedLog = log;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass = {};
    windowClass.hInstance = instance;
    windowClass.lpfnWndProc = PackagedWindowProcedure;
    windowClass.lpszClassName = L"Notepad";
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassW(&windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = L"NotepadTextBox";
    RegisterClassW(&windowClass);
    windowClass.lpszClassName = L"NotepadTab";
    RegisterClassW(&windowClass);
    windowClass.lpfnWndProc = PackagedServerProcedure;
    windowClass.lpszClassName = L"TesterPackagedNotepad";
    RegisterClassW(&windowClass);
    CreateWindowExW(0, L"TesterPackagedNotepad", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    if (text) {
        const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
        std::wstring wide(length, L'\0');
        MultiByteToWideChar(CP_ACP, 0, text, -1, &wide[0], length);
        wide.resize(length - 1);
        packagedShown = OpenPackagedWindow(L"notes.txt", wide);
    }
    std::printf("serving %lu\n", GetCurrentProcessId());
    std::fflush(stdout);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}

struct PackagedWindows {
    DWORD process;
    std::string listed;
};

BOOL CALLBACK CountTab(HWND child, LPARAM tabs)
{
    char className[64];
    if (GetClassNameA(child, className, 64) && std::strcmp(className, "NotepadTab") == 0)
        ++*reinterpret_cast<int*>(tabs);
    return TRUE;
}

BOOL CALLBACK ListPackagedWindow(HWND window, LPARAM found)
{
    auto& packaged = *reinterpret_cast<PackagedWindows*>(found);
    DWORD process = 0;
    char className[64], title[256] = {}, text[1024] = {};
    GetWindowThreadProcessId(window, &process);
    if (process != packaged.process || !GetClassNameA(window, className, 64) || std::strcmp(className, "Notepad") != 0)
        return TRUE;
    GetWindowTextA(window, title, sizeof title);
    if (const HWND box = FindWindowExA(window, nullptr, "NotepadTextBox", nullptr))
        GetWindowTextA(box, text, sizeof text);
    int tabs = 0;
    EnumChildWindows(window, CountTab, reinterpret_cast<LPARAM>(&tabs));
    packaged.listed += std::string(title) + "|" + text + "|" + std::to_string(tabs) + " tabs\n";
    return TRUE;
}

int QuitPackagedNotepad()
{
    const HWND packaged = FindWindowExW(HWND_MESSAGE, nullptr, L"TesterPackagedNotepad", nullptr);
    return packaged && PostMessageW(packaged, WM_CLOSE, 0, 0) ? 0 : 1;
}

int PrintPackagedWindows(DWORD process)
{
    PackagedWindows packaged{process, ""};
    EnumWindows(ListPackagedWindow, reinterpret_cast<LPARAM>(&packaged));
    std::printf("%s", packaged.listed.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "put-clipboard" && argc == 3)
        return PutClipboard(argv[2]);
    if (command == "clipboard" && argc == 2)
        return PrintClipboard();
    if (command == "notepad" && argc == 3)
        return OpenNotepad(argv[2]);
    if (command == "notepad-file" && argc == 3)
        return OpenNotepadOn(argv[2]);
    if (command == "notepad-text" && argc == 3)
        return PrintNotepadText(std::strtoul(argv[2], nullptr, 10));
    if (command == "chat" && argc == 4)
        return Chat(std::strtoul(argv[2], nullptr, 10), argv[3]);
    if (command == "processes" && argc == 2)
        return PrintProcesses();
    if (command == "stop-run" && argc == 2)
        return StopRun();
    if (command == "put-picture" && argc == 4)
        return PutPicture(std::strtol(argv[2], nullptr, 10), std::strtol(argv[3], nullptr, 10));
    if (command == "picture" && argc == 2)
        return PrintPicture();
    if (command == "unanswering" && argc == 2)
        return Unanswering();
    if (command == "hold-clipboard-at" && argc == 4)
        return HoldClipboardAt(argv[2], std::strtoul(argv[3], nullptr, 10));
    if (command == "formats" && argc == 2)
        return PrintFormats();
    if (command == "packaged-notepad" && (argc == 3 || argc == 4))
        return PackagedNotepad(argv[2], argc == 4 ? argv[3] : nullptr);
    if (command == "packaged-notepad-quit" && argc == 2)
        return QuitPackagedNotepad();
    if (command == "packaged-notepad-windows" && argc == 3)
        return PrintPackagedWindows(std::strtoul(argv[2], nullptr, 10));
    if (command == "retitle" && argc == 4)
        return Retitle(std::strtoul(argv[2], nullptr, 10), argv[3]);
    std::fprintf(stderr, "usage: see the head of TesterDesktop.cpp\n");
    return 2;
}
