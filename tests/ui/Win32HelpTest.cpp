// F1's help on the real desktop: the system's Notepad opens the help file
// beside the executable, and a second F1 finds that Notepad again.
#include "forms/FormsClipboard.h"
#include "platform/win32/Win32DesktopServices.h"
#include "support/ExpectedTexts.h"
#include "support/TestPlatform.h"
#include "support/UnansweringWindow.h"
#include "ui/HelpKey.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string JapaneseTitle = std::string("velta.txt - ") + ExpectedTexts::NotepadJapanese;
const std::string EnglishTitle = "velta.txt - Notepad";

// The test's Wine desktop speaks Japanese; Windows names Notepad in its own
// language, and Velta matches both titles.
bool IsHelpTitle(const std::string& title)
{
    return title == JapaneseTitle || (TestingAsWindows() && title == EnglishTitle);
}

// The application object as the help sees it: active, run from ExeName.
class HelpApplication : public TApplication {
public:
    HelpApplication(const AnsiString& exeName, DesktopServices& desktop)
        : exeName_(exeName), clipboard_(desktop, nullptr)
    {
    }
    bool Active() const override { return true; }
    bool Terminated() const override { return false; }
    AnsiString ExeName() const override { return exeName_; }
    void ShowException(const Exception& error) override { ADD_FAILURE() << "exception box: " << error.Message; }
    TClipboard& Clipboard() override { return clipboard_; }

private:
    AnsiString exeName_;
    FormsClipboard clipboard_;
};

std::string ClassName(HWND window)
{
    char name[256];
    return std::string(name, GetClassNameA(window, name, sizeof name));
}

std::string Title(HWND window)
{
    char title[1024];
    return std::string(title, GetWindowTextA(window, title, sizeof title));
}

BOOL CALLBACK CollectNotepad(HWND window, LPARAM list)
{
    if (ClassName(window) == "Notepad")
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::vector<HWND> NotepadWindows()
{
    std::vector<HWND> found;
    EnumWindows(CollectNotepad, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Waits up to ten seconds for the condition; true when it came to hold.
template <typename Condition>
bool WaitFor(Condition condition)
{
    for (int waited = 0; waited < 10000; waited += 50) {
        if (condition())
            return true;
        Sleep(50);
    }
    return condition();
}

// The first Notepad window to show the help file's title (Notepad shows
// itself untitled before it has read the file), or null.
HWND WaitForHelpNotepad()
{
    HWND found = nullptr;
    WaitFor([&found] {
        for (HWND window : NotepadWindows())
            if (IsHelpTitle(Title(window)))
                found = window;
        return found != nullptr;
    });
    return found;
}

// Closes a Notepad, and ends its process if it will not close.
void CloseNotepad(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, processId);
    PostMessageA(window, WM_CLOSE, 0, 0);
    if (process) {
        if (WaitForSingleObject(process, 5000) != WAIT_OBJECT_0)
            TerminateProcess(process, 1);
        CloseHandle(process);
    }
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string EditText(HWND edit)
{
    std::vector<char> text(SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0) + 1);
    const auto length = SendMessageA(edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return std::string(text.data(), length);
}

// A window of the test's own, to take the foreground away from Notepad.
class OtherWindow {
public:
    OtherWindow()
        : handle(CreateWindowExA(0, "STATIC", "Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 400, 300,
                                 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr))
    {
    }
    ~OtherWindow() { DestroyWindow(handle); }
    HWND handle;
};

// The tool as installed in a folder whose name has a space: velta.exe with
// the built help text beside it.
class Win32HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        notepadsBefore_ = NotepadWindows();
        ASSERT_TRUE(notepadsBefore_.empty()) << "a Notepad was already open: close it and run the test again";
        folder_ = BesideTestProgram("Velta help " + std::to_string(GetCurrentProcessId()));
        // A run that was stopped half-way may have left the folder behind.
        ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) << folder_;
        exeName_ = folder_ + "\\velta.exe";
        helpFile_ = folder_ + "\\velta.txt";
        std::ofstream(exeName_, std::ios::binary).put('\0');
        const std::string builtHelp = BesideTestProgram(VELTA_HELP_TEXT_RELATIVE);
        ASSERT_TRUE(CopyFileA(builtHelp.c_str(), helpFile_.c_str(), FALSE)) << builtHelp;
    }

    void TearDown() override
    {
        // Only the Notepads the test opened: on Windows the user's own may be open.
        for (HWND window : NotepadWindows())
            if (std::find(notepadsBefore_.begin(), notepadsBefore_.end(), window) == notepadsBefore_.end())
                CloseNotepad(window);
        DeleteFileA(helpFile_.c_str());
        DeleteFileA(exeName_.c_str());
        RemoveDirectoryA(folder_.c_str());
    }

    void PressF1()
    {
        HelpApplication application(exeName_, desktop_);
        OpenHelp(application, desktop_);
    }

    Win32DesktopServices desktop_;
    std::string folder_, exeName_, helpFile_;
    std::vector<HWND> notepadsBefore_;
};

TEST_F(Win32HelpTest, F1OpensTheHelpOnceThenBringsItsNotepadForwardOrRestoresIt)
{
    PressF1();
    HWND notepad = WaitForHelpNotepad();
    ASSERT_NE(notepad, nullptr) << "no Notepad showing velta.txt; Notepad windows: " << NotepadWindows().size();
    if (TestingAsWindows())
        Note(std::string("Notepad titled the help in ") + (Title(notepad) == EnglishTitle ? "English" : "Japanese"));
    if (HWND edit = FindWindowExA(notepad, nullptr, "Edit", nullptr))
        EXPECT_EQ(EditText(edit), ReadFileBytes(helpFile_)) << "Notepad shows the help file as it is";
    else if (TestingAsWindows())
        SkipCheck("this Notepad has no Edit control (Windows 11's shows files in a control of its own): "
                  "the text it shows is not compared");
    else
        ADD_FAILURE() << "Notepad has no edit field";
    EXPECT_TRUE(WaitFor([notepad] { return GetForegroundWindow() == notepad; }));

    OtherWindow other;
    SetForegroundWindow(other.handle);
    ASSERT_EQ(GetForegroundWindow(), other.handle);
    PressF1();
    EXPECT_EQ(FoundHelpWindow, reinterpret_cast<WindowHandle>(notepad));
    EXPECT_TRUE(WaitFor([notepad] { return GetForegroundWindow() == notepad; }))
        << "the open help comes to the front";

    ShowWindow(notepad, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(notepad));
    PressF1();
    EXPECT_EQ(FoundHelpWindow, reinterpret_cast<WindowHandle>(notepad));
    EXPECT_TRUE(WaitFor([notepad] { return !IsIconic(notepad); })) << "the minimised help is restored";

    Sleep(1000);  // time enough for a wrongly started second Notepad to show
    EXPECT_EQ(NotepadWindows().size(), 1u);
}

// F1 pressed again at once, or held down, starts no second Notepad: the
// first start returns once its Notepad waits for input, so that the next
// F1 finds its window.
TEST_F(Win32HelpTest, F1PressedAgainAtOnceStartsOneNotepad)
{
    for (int press = 0; press < 5; ++press)
        PressF1();
    ASSERT_NE(WaitForHelpNotepad(), nullptr);
    Sleep(1000);  // time enough for a wrongly started second Notepad to show
    EXPECT_EQ(NotepadWindows().size(), 1u);
}

// A hung Notepad, or any program naming a window so, must not stop the tool.
TEST_F(Win32HelpTest, F1RestoresAMinimisedHelpNotepadThatDoesNotAnswerWithoutWaitingForIt)
{
    UnansweringWindow notepad("notepad", 4000);
    ASSERT_TRUE(notepad.started);
    const HWND window = notepad.Find("Notepad");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(IsIconic(window));

    const DWORD start = GetTickCount();
    PressF1();
    const DWORD took = GetTickCount() - start;
    EXPECT_LT(took, 1000u) << "F1 waited for the Notepad to answer";
    EXPECT_EQ(FoundHelpWindow, reinterpret_cast<WindowHandle>(window));
    EXPECT_TRUE(WaitFor([window] { return !IsIconic(window); })) << "restored once it answers";
    EXPECT_EQ(NotepadWindows().size(), 1u) << "no Notepad started beside it";
}

TEST_F(Win32HelpTest, MissingHelpFileStartsNothing)
{
    ASSERT_TRUE(DeleteFileA(helpFile_.c_str()));
    PressF1();
    Sleep(1000);
    EXPECT_TRUE(NotepadWindows().empty());
}

}  // namespace
