#include "Driver.h"

#include "support/ChildProcess.h"
#include "support/TestPlatform.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace e2e {

void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        PumpMessages();
        if (condition()) return true;
        if (static_cast<int>(GetTickCount() - start) >= timeoutMs) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

bool HoldsFor(const std::function<bool()>& condition, int durationMs)
{
    return !WaitFor([&] { return !condition(); }, durationMs);
}

std::string Printable(const std::string& bytes)
{
    std::string out;
    for (unsigned char c : bytes) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            wsprintfA(hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, Patience, &result) && IsWindow(window)) {
        printf("window %p (process %lu) did not answer message 0x%04X within %d s\n", static_cast<void*>(window),
               ProcessOf(window), message, Patience / 1000);
        fflush(stdout);
    }
    return static_cast<LRESULT>(result);
}

std::string WindowText(HWND window)
{
    const LRESULT length = Send(window, WM_GETTEXTLENGTH);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const LRESULT copied = Send(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<size_t>(copied));
    return text;
}

std::string ClassName(HWND window)
{
    char name[256];
    const int length = GetClassNameA(window, name, sizeof name);
    return std::string(name, length > 0 ? length : 0);
}

RECT WindowRect(HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    return r;
}

RECT ClientRect(HWND window)
{
    RECT r = {};
    GetClientRect(window, &r);
    return r;
}

HWND FocusOf(HWND window)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

namespace {

BOOL CALLBACK Collect(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> ChildWindows(HWND parent)
{
    std::vector<HWND> windows;
    EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

DWORD ProcessOf(HWND window)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    return pid;
}

namespace {

// Windows brings a window to the front only for a program that its
// foreground rules allow: the one in front, or one that the program in
// front let do so. The driver is in front when the user starts it (from
// its console or by a double-click) and passes that on at once to every
// program, Velta and itself among them, before anything else takes the
// front. The user's next key or click takes it back.
const bool frontPassedOn = AllowSetForegroundWindow(ASFW_ANY) != FALSE;

}  // namespace

testing::AssertionResult BringToFront(HWND window)
{
    if (!SetForegroundWindow(window))
        return testing::AssertionFailure()
               << "Windows refused to bring it to the front (SetForegroundWindow failed: the foreground rules; "
               << (frontPassedOn ? "the driver had passed the front on at its start"
                                 : "the driver was not in front at its start, so could not pass the front on")
               << ")";
    // Keys go to the focus of the window in front; until its thread has taken
    // the activation and set the focus, they would reach no control.
    if (!WaitFor([&] {
            GUITHREADINFO info = {};
            info.cbSize = sizeof info;
            return GetForegroundWindow() == window &&
                   GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) &&
                   info.hwndActive == window && info.hwndFocus != nullptr;
        }))
        return testing::AssertionFailure() << "it was not in front with a focused control within " << Patience
                                           << " ms";
    return testing::AssertionSuccess();
}

namespace {

std::string RectText(int left, int top, int right, int bottom, int width, int height)
{
    char text[1024];
    wsprintfA(text, "(%d,%d)-(%d,%d) %dx%d", left, top, right, bottom, width, height);
    return text;
}

}  // namespace

std::string ExpectedReport(const std::string& title, const std::string& className, const RECT& w, const RECT& c)
{
    // A title line holds at most 1023 bytes: the label, TAB and colon take 6.
    const std::string shownTitle = title.substr(0, 1017);
    const int border = ((w.right - w.left) - c.right) / 2;
    const int bottom = w.bottom - border;
    return std::string(ExpectedTexts::LabelTitle) + "\t:" + shownTitle + "\r\n" +
           ExpectedTexts::LabelClass + "\t:" + className + "\r\n" +
           ExpectedTexts::LabelWindow + "\t:" +
           RectText(w.left, w.top, w.right, w.bottom, w.right - w.left, w.bottom - w.top) + "\r\n" +
           ExpectedTexts::LabelClient + "\t:" +
           RectText(w.left + border, bottom - c.bottom, w.right - border, bottom, c.right, c.bottom) + "\r\n";
}

std::string ExpectedReport(HWND window)
{
    // The title is read as stored, not through GetWindowText's 1024 bytes.
    return ExpectedReport(WindowText(window), ClassName(window), WindowRect(window), ClientRect(window));
}

// Fonts --------------------------------------------------------------------

namespace {

template <class Measure>
void WithFont(int fontHeight, Measure measure)
{
    LOGFONTA description = {};
    description.lfHeight = fontHeight;
    description.lfCharSet = SHIFTJIS_CHARSET;
    lstrcpyA(description.lfFaceName, ExpectedTexts::FontMsGothic);
    HFONT font = CreateFontIndirectA(&description);
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    measure(screen);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
}

}  // namespace

TEXTMETRICA TextMetricsOf(int fontHeight)
{
    TEXTMETRICA metrics = {};
    WithFont(fontHeight, [&](HDC dc) { GetTextMetricsA(dc, &metrics); });
    return metrics;
}

int TextWidthOf(int fontHeight, const std::string& text)
{
    SIZE size = {};
    WithFont(fontHeight, [&](HDC dc) { GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size); });
    return size.cx;
}

// Paths --------------------------------------------------------------------

std::string VeltaExe() { return BesideTestProgram(E2E_VELTA_EXE); }

std::string WorkDir()
{
    static const std::string folder = [] {
        const std::string path = BesideTestProgram(E2E_WORK_DIR);
        CreateDirectoryA(path.c_str(), nullptr);
        return path;
    }();
    return folder;
}

std::string ScreenshotDir() { return BesideTestProgram(E2E_SCREENSHOT_DIR); }

// Velta --------------------------------------------------------------------

namespace {

// One job for everything the driver starts; closing its last handle (also
// when the driver is killed) ends every process in it.
HANDLE DriverJob()
{
    static HANDLE job = [] {
        HANDLE h = CreateJobObjectA(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(h, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        return h;
    }();
    return job;
}

}  // namespace

VeltaProcess::VeltaProcess(const std::string& exe)
{
    std::string command = "\"" + exe + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessA(exe.c_str(), &command[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                        &startup, &info_))
        return;
    AssignProcessToJobObject(DriverJob(), info_.hProcess);
    ResumeThread(info_.hThread);
}

VeltaProcess::~VeltaProcess()
{
    if (!info_.hProcess) return;
    // Closed as the user closes it where possible: killing the process in
    // front leaves Wine's keyboard input going nowhere for seconds.
    if (Running() && window_) {
        PostMessageA(window_, WM_CLOSE, 0, 0);
        WaitForExit(3000);
    }
    if (Running()) {
        TerminateProcess(info_.hProcess, 99);
        WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
}

HWND VeltaProcess::WaitForWindow(int timeoutMs)
{
    WaitFor(
        [&] {
            for (HWND w : TopLevelWindows()) {
                if (ProcessOf(w) == info_.dwProcessId && IsWindowVisible(w) && ClassName(w) == "TFormVELTA") {
                    window_ = w;
                    return true;
                }
            }
            return !Running();
        },
        timeoutMs);
    return window_;
}

DWORD VeltaProcess::WaitForExit(int timeoutMs)
{
    DWORD code = STILL_ACTIVE;
    WaitFor([&] { return GetExitCodeProcess(info_.hProcess, &code) && code != STILL_ACTIVE; }, timeoutMs);
    return code;
}

bool VeltaProcess::Running() const
{
    return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

HWND VeltaProcess::Child(const char* caption) const
{
    for (HWND child : ChildWindows(window_))
        if (WindowText(child) == caption) return child;
    return nullptr;
}

HWND VeltaProcess::Memo1() const
{
    for (HWND child : ChildWindows(window_)) {
        const std::string name = ClassName(child);
        if (lstrcmpiA(name.c_str(), "Edit") == 0 || lstrcmpiA(name.c_str(), "TMemo") == 0) return child;
    }
    return nullptr;
}

bool VeltaProcess::Checked(HWND checkBox) const
{
    return Send(checkBox, BM_GETCHECK) == BST_CHECKED;
}

void VeltaProcess::SetChecked(HWND checkBox, bool checked)
{
    if (Checked(checkBox) != checked) Send(checkBox, BM_CLICK);
    WaitFor([&] { return Checked(checkBox) == checked; });
}

std::vector<HWND> VeltaProcess::DialogBoxes() const
{
    std::vector<HWND> boxes;
    for (HWND w : TopLevelWindows())
        if (ProcessOf(w) == info_.dwProcessId && IsWindowVisible(w) && ClassName(w) == "#32770") boxes.push_back(w);
    return boxes;
}

// Targets ------------------------------------------------------------------

TargetWindow::TargetWindow(const std::string& className, const std::string& title, int x, int y, int width,
                           int height)
    : className_(className)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = className_.c_str();
    RegisterClassA(&wc);
    window_ = CreateWindowExA(0, className_.c_str(), title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, width,
                              height, nullptr, nullptr, wc.hInstance, nullptr);
    PumpMessages();
}

TargetWindow::~TargetWindow()
{
    DestroyWindow(window_);
    UnregisterClassA(className_.c_str(), GetModuleHandleA(nullptr));
    PumpMessages();
}

// Keyboard -----------------------------------------------------------------

namespace {

WORD KeyCode(const std::string& name)
{
    static const struct {
        const char* name;
        WORD key;
    } named[] = {
        {"shift", VK_SHIFT}, {"alt", VK_MENU},    {"ctrl", VK_CONTROL}, {"Tab", VK_TAB}, {"Escape", VK_ESCAPE},
        {"Return", VK_RETURN}, {"space", VK_SPACE}, {"F1", VK_F1},        {"F4", VK_F4},
    };
    for (const auto& n : named)
        if (name == n.name) return n.key;
    return name.size() == 1 ? static_cast<WORD>(toupper(static_cast<unsigned char>(name[0]))) : 0;
}

void SendKey(WORD key, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

}  // namespace

void Press(const std::string& keys)
{
    std::vector<WORD> codes;
    for (size_t at = 0; at <= keys.size();) {
        const size_t plus = std::min(keys.find('+', at), keys.size());
        codes.push_back(KeyCode(keys.substr(at, plus - at)));
        at = plus + 1;
    }
    for (WORD key : codes) SendKey(key, false);
    for (auto key = codes.rbegin(); key != codes.rend(); ++key) SendKey(*key, true);
}

void TypeCharacter(wchar_t character)
{
    INPUT input[2] = {};
    for (INPUT& key : input) {
        key.type = INPUT_KEYBOARD;
        key.ki.wScan = character;
        key.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    input[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
}

HeldKey::HeldKey(const std::string& key) : key_(key)
{
    if (RunningUnderWine()) RunUnix("xdotool keydown " + key_);
    SendKey(KeyCode(key_), false);
}

HeldKey::~HeldKey()
{
    SendKey(KeyCode(key_), true);
    if (RunningUnderWine()) RunUnix("xdotool keyup " + key_);
}

void ReleaseModifiers()
{
    for (WORD key : {VK_SHIFT, VK_MENU, VK_CONTROL}) SendKey(key, true);
    // Shift is the one key held on the X side. A scenario stopped while it
    // held Shift (at its time limit) leaves it down there, and Wine takes
    // its key state back from the X server at the next focus change.
    RunUnix("xdotool keyup shift");
}

// Clipboard ----------------------------------------------------------------

namespace clipboard {
namespace {

HWND Owner()
{
    static HWND window = CreateWindowExA(0, "STATIC", "e2e clipboard owner", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                         GetModuleHandleA(nullptr), nullptr);
    return window;
}

bool Open()
{
    return WaitFor([] { return OpenClipboard(Owner()) != FALSE; });
}

DWORD lastOwnChange = 0;

// Closes the clipboard after a change of the driver's own.
void CloseChanged()
{
    CloseClipboard();
    lastOwnChange = GetClipboardSequenceNumber();
}

void SetBitmap()
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
    ReleaseDC(nullptr, screen);
    SetClipboardData(CF_BITMAP, bitmap);
}

}  // namespace

void PutBitmap()
{
    if (!Open()) return;
    EmptyClipboard();
    SetBitmap();
    CloseChanged();
}

void PutText(const std::string& text)
{
    if (!Open()) return;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
    CloseChanged();
}

void Empty()
{
    if (!Open()) return;
    EmptyClipboard();
    CloseChanged();
}

DWORD LastOwnChange() { return lastOwnChange; }
int FormatCount() { return CountClipboardFormats(); }
bool HasBitmap() { return IsClipboardFormatAvailable(CF_BITMAP) != FALSE; }

std::string Text()
{
    if (!Open()) return "<clipboard locked>";
    std::string text = "<no text>";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

Lock::Lock(bool withBitmap)
{
    open_ = Open();
    if (open_ && withBitmap) {
        EmptyClipboard();
        SetBitmap();
    }
}

Lock::~Lock() { Release(); }

void Lock::Release()
{
    if (open_) CloseChanged();
    open_ = false;
}

}  // namespace clipboard

// Unix side ----------------------------------------------------------------

bool RunUnix(const std::string& shellCommand, int timeoutMs) { return RunHostShell(shellCommand, timeoutMs); }

void StartUnix(const std::string& shellCommand) { StartHostProgram("/bin/sh -c \"" + shellCommand + "\""); }

// Sound --------------------------------------------------------------------

namespace sound {
namespace {

// Where the ALSA file device of the test configuration writes.
std::string SoundDir() { return WorkDir() + "\\sound"; }

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The ALSA file device names its files play, play.0001, play.0002, ...
std::string PlayFile(int index)
{
    if (index == 0) return SoundDir() + "\\play";
    char suffix[16];
    wsprintfA(suffix, ".%04d", index);
    return SoundDir() + "\\play" + suffix;
}

}  // namespace

void Reset()
{
    CreateDirectoryA(SoundDir().c_str(), nullptr);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((SoundDir() + "\\play*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        DeleteFileA((SoundDir() + "\\" + found.cFileName).c_str());
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

std::vector<std::string> Plays()
{
    std::vector<std::string> plays;
    for (int i = 0; GetFileAttributesA(PlayFile(i).c_str()) != INVALID_FILE_ATTRIBUTES; ++i)
        plays.push_back(ReadFile(PlayFile(i)));
    return plays;
}

bool ArePlaysOf(const std::vector<std::string>& plays, const std::vector<std::string>& waves)
{
    const auto isPlayOf = [](const std::string& play, const std::string& wave) {
        return play.compare(0, wave.size(), wave) == 0 &&
               play.find_first_not_of('\x80', wave.size()) == std::string::npos;  // 8-bit silence
    };
    return plays.size() == waves.size() && std::equal(plays.begin(), plays.end(), waves.begin(), isPlayOf);
}

std::string WaveSamples(const std::string& exe, const char* name)
{
    HMODULE module = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return "<cannot load " + exe + ">";
    std::string samples = std::string("<no WAVE ") + name + ">";
    if (HRSRC resource = FindResourceA(module, name, "WAVE")) {
        const char* wave = static_cast<const char*>(LockResource(LoadResource(module, resource)));
        const std::string bytes(wave, SizeofResource(module, resource));
        // Chunks follow "RIFF" size "WAVE"; the samples are the data chunk.
        for (size_t at = 12; at + 8 <= bytes.size();) {
            const DWORD size = *reinterpret_cast<const DWORD*>(&bytes[at + 4]);
            if (bytes.compare(at, 4, "data") == 0) {
                samples = bytes.substr(at + 8, size);
                break;
            }
            at += 8 + size + (size & 1);
        }
    }
    FreeLibrary(module);
    return samples;
}

}  // namespace sound

namespace {

// An area of the desktop through GDI, as a 24-bit BMP file.
bool SaveDesktopBitmap(const std::string& file, const RECT& area)
{
    const int left = area.left, top = area.top;
    const int width = area.right - area.left, height = area.bottom - area.top;
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = ((width * 3 + 3) & ~3) * height;  // rows padded to four bytes
    BITMAPFILEHEADER header = {};
    header.bfType = 0x4D42;  // "BM"
    header.bfOffBits = sizeof header + sizeof info;
    header.bfSize = header.bfOffBits + info.biSizeImage;

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap =
        CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    bool saved = bitmap && BitBlt(memory, 0, 0, width, height, screen, left, top, SRCCOPY | CAPTUREBLT);
    GdiFlush();
    if (saved) {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(&info), sizeof info);
        out.write(static_cast<const char*>(bits), info.biSizeImage);
        out.close();
        saved = !out.fail();
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return saved;
}

}  // namespace

std::string ScreenshotFile(const std::string& name)
{
    return ScreenshotDir() + "\\" + name + (TestingAsWindows() ? ".bmp" : ".png");
}

bool Screenshot(const std::string& name)
{
    if (TestingAsWindows()) {
        const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
        return Screenshot(name, {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                                 top + GetSystemMetrics(SM_CYVIRTUALSCREEN)});
    }
    // The virtual desktop is the top-left 1024 x 768 of the X screen.
    return Screenshot(name, {0, 0, 1024, 768});
}

bool Screenshot(const std::string& name, const RECT& area)
{
    CreateDirectoryA(ScreenshotDir().c_str(), nullptr);
    const std::string file = ScreenshotFile(name);
    DeleteFileA(file.c_str());
    if (TestingAsWindows()) return SaveDesktopBitmap(file, area);
    // Under Wine's virtual desktop, desktop coordinates are those of the X screen.
    const std::string crop = std::to_string(area.right - area.left) + "x" + std::to_string(area.bottom - area.top) +
                             "+" + std::to_string(area.left) + "+" + std::to_string(area.top);
    return RunUnix("import -window root -crop " + crop + " +repage " + UnixPath(file)) &&
           GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Resolution ---------------------------------------------------------------

namespace {
const char DesktopKey[] = "Control Panel\\Desktop";
}

LogPixels::LogPixels(DWORD dpi)
{
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, DesktopKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return;
    DWORD size = sizeof previous_;
    hadValue_ = RegQueryValueExA(key, "LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&previous_), &size) ==
                ERROR_SUCCESS;
    RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    RegCloseKey(key);
}

LogPixels::~LogPixels()
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, DesktopKey, 0, KEY_WRITE, &key) != ERROR_SUCCESS) return;
    if (hadValue_)
        RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&previous_), sizeof previous_);
    else
        RegDeleteValueA(key, "LogPixels");
    RegCloseKey(key);
}

// Notepad ------------------------------------------------------------------

std::vector<HWND> NotepadWindows()
{
    std::vector<HWND> windows;
    for (HWND w : TopLevelWindows())
        if (IsWindowVisible(w) && ClassName(w) == "Notepad") windows.push_back(w);
    return windows;
}

void CloseNotepads(const std::vector<HWND>& keep)
{
    // Waited for until each process has ended, not only its window: a
    // Notepad that is still ending keeps the handles it was given, under Wine
    // the driver's own output among them (Velta passes on what it was given).
    std::vector<HANDLE> processes;
    for (HWND w : NotepadWindows()) {
        if (std::find(keep.begin(), keep.end(), w) != keep.end()) continue;
        if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, ProcessOf(w)))
            processes.push_back(process);
        // Closed as the user closes it, for the same reason as Velta.
        PostMessageA(w, WM_CLOSE, 0, 0);
    }
    const auto ended = [&] {
        return std::all_of(processes.begin(), processes.end(), [](HANDLE p) { return Signalled(p); });
    };
    if (!WaitFor(ended, 3000))
        for (HANDLE process : processes) TerminateProcess(process, 0);
    WaitFor(ended, 5000);
    for (HANDLE process : processes) CloseHandle(process);
}

}  // namespace e2e
