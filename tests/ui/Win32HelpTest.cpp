// F1's help on the real desktop: the system's Notepad opens the help file
// beside the executable, and a second F1 finds that Notepad again.
#include "forms/ClipboardAccess.h"
#include "platform/win32/Win32DesktopServices.h"
#include "support/ExpectedTexts.h"
#include "support/FakeComponents.h"
#include "support/win32/DesktopWindows.h"
#include "support/win32/TestPlatform.h"
#include "support/win32/UnansweringWindow.h"
#include "support/win32/Wait.h"
#include "ui/HelpKey.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <fstream>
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

// The first Notepad window to show the help file's title (Notepad shows
// itself untitled before it has read the file), or null.
HWND WaitForHelpNotepad()
{
    HWND found = nullptr;
    WaitFor([&found] {
        for (HWND window : NotepadWindows())
            if (IsHelpTitle(SystemTitle(window)))
                found = window;
        return found != nullptr;
    });
    return found;
}

// The tool as installed in a folder whose name has a space: velta.exe with
// the built help text beside it.
class Win32HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NoteNotepadsOpenNow();
        ASSERT_TRUE(NotepadWindows().empty()) << "a Notepad of an earlier test is still open";
        folder_ = BesideTestProgram("Velta help " + std::to_string(GetCurrentProcessId()));
        // A run that was stopped half-way may have left the folder behind.
        ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS)
            << ShownPath(folder_);
        exeName_ = folder_ + "\\velta.exe";
        helpFile_ = folder_ + "\\velta.txt";
        std::ofstream(exeName_, std::ios::binary).put('\0');
        const std::string builtHelp = BesideTestProgram(VELTA_HELP_TEXT_RELATIVE);
        ASSERT_TRUE(CopyFileA(builtHelp.c_str(), helpFile_.c_str(), FALSE)) << ShownPath(builtHelp);
    }

    void TearDown() override
    {
        // Only the Notepads the test opened: on Windows the user's own may be open.
        CloseNotepads();
        DeleteFileA(helpFile_.c_str());
        DeleteFileA(exeName_.c_str());
        RemoveDirectoryA(folder_.c_str());
    }

    // As the form's handler does, with Velta active and run from exeName_.
    void PressF1()
    {
        ClipboardAccess clipboard(desktop_, nullptr);
        FakeApplication application(clipboard);
        application.exeName = exeName_;
        OpenHelp(application, desktop_);
        EXPECT_TRUE(application.shownErrors.empty()) << "exception box: " << application.shownErrors.front();
    }

    // Skips the test, before F1 is pressed, where the help would open as a
    // tab of another program's Notepad; the test then returns at once:
    // if (IsSkipped()) return;
    void SkipWhereNotepadWouldTakeTheHelpAsATab()
    {
        const std::string tabbed = NotepadThatWouldTakeTheHelpAsATab();
        if (!tabbed.empty()) {
            Note("Notepad opened the help: not tried, as " + tabbed);
            GTEST_SKIP() << tabbed;
        }
    }

    Win32DesktopServices desktop_;
    std::string folder_, exeName_, helpFile_;
};

TEST_F(Win32HelpTest, F1OpensTheHelpOnceThenBringsItsNotepadForwardOrRestoresIt)
{
    SkipWhereNotepadWouldTakeTheHelpAsATab();
    if (IsSkipped())
        return;
    PressF1();
    HWND notepad = WaitForHelpNotepad();
    ASSERT_NE(notepad, nullptr) << "no Notepad showing velta.txt; Notepad windows: " << NotepadWindows().size();
    if (TestingAsWindows()) {
        Note(std::string("Notepad titled the help in ") +
             (SystemTitle(notepad) == EnglishTitle ? "English" : "Japanese"));
        Note(HowNotepadOpenedTheHelp(notepad));
    }
    if (HWND edit = FindWindowExA(notepad, nullptr, "Edit", nullptr))
        EXPECT_EQ(AnsweredText(edit), FileBytes(helpFile_)) << "Notepad shows the help file as it is";
    else if (TestingAsWindows())
        SkipCheck(
            "this Notepad has no Edit control (Windows 11's shows files in a control of its own): "
            "the text it shows is not compared");
    else
        ADD_FAILURE() << "Notepad has no edit field";
    EXPECT_TRUE(WaitFor([notepad] { return GetForegroundWindow() == notepad; }));

    TargetWindow other("VeltaTestOther", "Another program", {500, 400, 300, 200}, TargetWindow::Shown);
    SetForegroundWindow(other.Handle());
    ASSERT_EQ(GetForegroundWindow(), other.Handle());
    PressF1();
    EXPECT_EQ(FoundHelpWindow, reinterpret_cast<WindowHandle>(notepad));
    EXPECT_TRUE(WaitFor([notepad] { return GetForegroundWindow() == notepad; })) << "the open help comes to the front";

    ShowWindow(notepad, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(notepad));
    PressF1();
    EXPECT_EQ(FoundHelpWindow, reinterpret_cast<WindowHandle>(notepad));
    EXPECT_TRUE(WaitFor([notepad] { return !IsIconic(notepad); })) << "the minimised help is restored";

    // Time enough for a wrongly started second Notepad to show.
    EXPECT_TRUE(HoldsFor([] { return NotepadWindows().size() == 1; }, 1000)) << "one Notepad only";
}

// F1 pressed again at once, or held down, starts no second Notepad: the
// first start returns once its Notepad waits for input, so that the next
// F1 finds its window.
TEST_F(Win32HelpTest, F1PressedAgainAtOnceStartsOneNotepad)
{
    SkipWhereNotepadWouldTakeTheHelpAsATab();
    if (IsSkipped())
        return;
    for (int press = 0; press < 5; ++press)
        PressF1();
    ASSERT_NE(WaitForHelpNotepad(), nullptr);
    // Time enough for a wrongly started second Notepad to show.
    EXPECT_TRUE(HoldsFor([] { return NotepadWindows().size() == 1; }, 1000)) << "one Notepad only";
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

// A program named notepad.exe where a search of the path would look first
// (beside the running program, in the current folder) is not the one F1
// starts: the help opens in the system's Notepad. The stand-in is a
// program that ends at once, showing nothing, when given Notepad's
// arguments.
TEST_F(Win32HelpTest, F1OpensTheSystemsNotepadWhateverNotepadLiesWhereASearchLooksFirst)
{
    const std::string decoy = BesideTestProgram(VELTA_UNANSWERING_WINDOW_RELATIVE);
    const struct {
        const char* where;
        std::string folder;
    } places[] = {
        {"beside the running program", BesideTestProgram(".")},
        {"in the current folder", folder_},
    };
    char current[MAX_PATH] = {};
    ASSERT_GT(GetCurrentDirectoryA(MAX_PATH, current), 0u);
    SkipWhereNotepadWouldTakeTheHelpAsATab();
    if (IsSkipped())
        return;
    ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        const std::string planted = place.folder + "\\notepad.exe";
        ASSERT_TRUE(CopyFileA(decoy.c_str(), planted.c_str(), FALSE)) << planted;
        PressF1();
        EXPECT_NE(WaitForHelpNotepad(), nullptr) << "the system's Notepad did not open the help";
        CloseNotepads();
        EXPECT_TRUE(DeleteFileA(planted.c_str())) << planted;
    }
    SetCurrentDirectoryA(current);
}

TEST_F(Win32HelpTest, MissingHelpFileStartsNothing)
{
    ASSERT_TRUE(DeleteFileA(helpFile_.c_str()));
    PressF1();
    EXPECT_TRUE(HoldsFor([] { return NotepadWindows().empty(); }, 1000));
}

}  // namespace
