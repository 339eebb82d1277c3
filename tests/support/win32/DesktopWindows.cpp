#include "support/win32/DesktopWindows.h"

#include "support/HelpNotepad.h"
#include "support/Printable.h"
#include "support/win32/ChildProcess.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

// The test program joins its job before any test runs, so that whatever the
// code under test starts (the help's Notepad) is in it from its start.
const HANDLE testJobJoined = TestJob();

BOOL CALLBACK Collect(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// Every Notepad window open when the test noted them, its own or not.
std::set<HWND> notepadsOpenAtStart;

std::vector<HWND> AllNotepadWindows()
{
    std::vector<HWND> windows;
    for (HWND window : TopLevelWindows())
        if (ClassName(window) == "Notepad")
            windows.push_back(window);
    return windows;
}

bool ShowsTheHelpFile(HWND window)
{
    wchar_t title[512] = {};
    return GetWindowTextW(window, title, 512) > 0 && TitleNamesTheHelpFile(title);
}

}  // namespace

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

std::string ClassName(HWND window)
{
    char name[256];
    const int length = GetClassNameA(window, name, sizeof name);
    return std::string(name, length > 0 ? length : 0);
}

std::string SystemTitle(HWND window)
{
    char title[1024];
    const int length = GetWindowTextA(window, title, sizeof title);
    return std::string(title, length > 0 ? length : 0);
}

std::string AnsweredText(HWND window)
{
    const LRESULT length = Send(window, WM_GETTEXTLENGTH);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const LRESULT copied = Send(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<size_t>(copied));
    return text;
}

RECT WindowRect(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

RECT ClientRect(HWND window)
{
    RECT rect = {};
    GetClientRect(window, &rect);
    return rect;
}

HWND FocusOf(HWND window)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

namespace {

enum class FrontPassing { NotTried, Passed, Refused } frontPassing = FrontPassing::NotTried;

// Whether the window came to the front with a focused control: keys go to
// the focus of the window in front; until its thread has taken the
// activation and set the focus, they would reach no control.
std::string WhyNotInFront(HWND window)
{
    if (!SetForegroundWindow(window))
        return "Windows refused to bring it to the front (SetForegroundWindow failed: the foreground rules)";
    if (!WaitFor([&] {
            GUITHREADINFO info = {};
            info.cbSize = sizeof info;
            return GetForegroundWindow() == window &&
                   GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndActive == window &&
                   info.hwndFocus != nullptr;
        }))
        return "it was not in front with a focused control within " + std::to_string(Patience) + " ms";
    return "";
}

}  // namespace

void PassTheFrontOn(DWORD processId)
{
    if (processId)
        frontPassing = AllowSetForegroundWindow(processId) ? FrontPassing::Passed : FrontPassing::Refused;
}

bool FrontPassedOn() { return frontPassing == FrontPassing::Passed; }

testing::AssertionResult BringToFront(HWND window)
{
    const std::string why = WhyNotInFront(window);
    if (why.empty())
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << DescribeWindow(window) << " did not come to the front: " << why << "; in front is "
            << DescribeWindow(GetForegroundWindow());
    if (frontPassing == FrontPassing::Passed)
        failure << "; the test program could pass the front on";
    else if (frontPassing == FrontPassing::Refused)
        failure << "; the test program was not in front when it started its program, so could not pass the front on";
    return failure;
}

DWORD ProcessOf(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return processId;
}

bool IsOwnWindow(HWND window)
{
    const DWORD process = ProcessOf(window);
    return process != 0 && (process == GetCurrentProcessId() || InTestJob(process));
}

std::string DescribeWindow(HWND window)
{
    if (!window)
        return "none";
    if (!IsOwnWindow(window))
        return "another program's window";
    return "\"" + Printable(SystemTitle(window).substr(0, 60)) + "\" (class " + ClassName(window) + ", process " +
           std::to_string(ProcessOf(window)) + ")";
}

std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> ShownBoxes(DWORD processId)
{
    std::vector<HWND> boxes;
    for (HWND window : TopLevelWindows())
        if (ProcessOf(window) == processId && IsWindowVisible(window) && ClassName(window) == "#32770")
            boxes.push_back(window);
    return boxes;
}

HWND WaitForShownWindow(DWORD processId, const std::string& className, int timeoutMs)
{
    HWND shown = nullptr;
    WaitFor(
        [&] {
            for (HWND window : TopLevelWindows())
                if (ProcessOf(window) == processId && IsWindowVisible(window) && ClassName(window) == className)
                    shown = window;
            return shown != nullptr;
        },
        timeoutMs);
    return shown;
}

std::vector<HWND> ChildWindows(HWND parent)
{
    std::vector<HWND> windows;
    EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

void NoteNotepadsOpenNow()
{
    const std::vector<HWND> open = AllNotepadWindows();
    notepadsOpenAtStart.clear();
    notepadsOpenAtStart.insert(open.begin(), open.end());
}

std::vector<HWND> NotepadWindows()
{
    std::vector<HWND> windows;
    for (HWND window : AllNotepadWindows())
        if (IsOwnWindow(window) || (notepadsOpenAtStart.count(window) == 0 && ShowsTheHelpFile(window)))
            windows.push_back(window);
    return windows;
}

std::string HowNotepadOpenedTheHelp(HWND notepad)
{
    return std::string("Notepad opened the help: ") +
           (IsOwnWindow(notepad) ? "in a process of the test's own"
                                 : "in a window of another program (Windows 11's Notepad), which the test closed");
}

std::string NotepadThatWouldTakeTheHelpAsATab()
{
    for (HWND window : AllNotepadWindows())
        if (!IsOwnWindow(window) && !FindWindowExA(window, nullptr, "Edit", nullptr))
            return "another program's Notepad is open that shows files as tabs (Windows 11's) and would take the "
                   "help as a tab of its own: close every Notepad window to run this test";
    return "";
}

void CloseNotepads()
{
    // Waited for until each process of the job has ended, not only its
    // window: a Notepad that is still ending keeps the handles it was given,
    // under Wine the test's own output among them (Velta passes on what it
    // was given). Another program's Notepad is only asked to close the
    // window of the help that it opened for the test.
    std::vector<HANDLE> processes;
    std::vector<HWND> othersWindows;
    for (HWND window : NotepadWindows()) {
        if (!IsOwnWindow(window))
            othersWindows.push_back(window);
        else if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, ProcessOf(window)))
            processes.push_back(process);
        // Closed as the user closes it: killing the process in front would
        // leave Wine's keyboard input going nowhere for seconds.
        PostMessageA(window, WM_CLOSE, 0, 0);
    }
    const auto ended = [&] {
        return std::all_of(processes.begin(), processes.end(),
                           [](HANDLE process) { return WaitForSingleObject(process, 0) == WAIT_OBJECT_0; }) &&
               std::none_of(othersWindows.begin(), othersWindows.end(), IsWindow);
    };
    if (!WaitFor(ended, 3000))
        for (HANDLE process : processes)
            TerminateProcess(process, 0);
    WaitFor(ended, 5000);
    for (HANDLE process : processes)
        CloseHandle(process);
}

TargetWindow::TargetWindow(const std::string& className, const std::string& title, Bounds bounds, Show show)
    : className_(className)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className_.c_str();
    RegisterClassA(&windowClass);  // fails harmlessly while another window of the class lives
    window_ = CreateWindowExA(0, className_.c_str(), title.c_str(),
                              WS_OVERLAPPEDWINDOW | (show == Shown ? WS_VISIBLE : 0), bounds.x, bounds.y, bounds.width,
                              bounds.height, nullptr, nullptr, windowClass.hInstance, nullptr);
    PumpMessages();
}

TargetWindow::~TargetWindow()
{
    DestroyWindow(window_);
    UnregisterClassA(className_.c_str(), GetModuleHandleA(nullptr));  // fails while another window of it lives
    PumpMessages();
}
