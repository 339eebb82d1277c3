// F1 shows the help file beside velta.exe in the system's Notepad, and
// brings an open one forward instead of starting another.
#include "Scenario.h"
#include "support/win32/TestPlatform.h"

namespace e2e {
namespace {

const std::string JapaneseNotepadTitle = std::string("velta.txt - ") + ExpectedTexts::NotepadJapanese;
const std::string EnglishNotepadTitle = "velta.txt - Notepad";

// Notepad names itself in the language of the messages' locale under Wine,
// and in the system's language on Windows, where either title is taken
// (Velta matches both) and the one seen is noted.
testing::AssertionResult IsHelpNotepadTitle(const std::string& title)
{
    if (TestingAsWindows()) {
        if (title != JapaneseNotepadTitle && title != EnglishNotepadTitle)
            return testing::AssertionFailure() << "Notepad's title is " << Printable(title);
        Note(std::string("Notepad titled the help in ") + (title == EnglishNotepadTitle ? "English" : "Japanese"));
        return testing::AssertionSuccess();
    }
    char messages[64] = "";
    GetEnvironmentVariableA("LC_MESSAGES", messages, sizeof messages);
    const std::string expected = std::string(messages).rfind("en", 0) == 0 ? EnglishNotepadTitle : JapaneseNotepadTitle;
    if (title == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "Notepad's title expected " << Printable(expected) << ", seen "
                                       << Printable(title);
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string HelpFile(const std::string& exe) { return exe.substr(0, exe.size() - 4) + ".txt"; }

class Help : public Scenario {
protected:
    void PressF1()
    {
        ASSERT_TRUE(BringToFront(velta->Window()));
        Press("F1");
    }
};

TEST_F(Help, F1OpensNotepadOnceAndThenBringsItForward)
{
    ASSERT_TRUE(FileExists(HelpFile(VeltaExe()))) << ShownPath(HelpFile(VeltaExe()));
    // Before F1: the help must not become a tab of another program's Notepad.
    const std::string tabbed = NotepadThatWouldTakeTheHelpAsATab();
    if (!tabbed.empty()) {
        Note("Notepad opened the help: not tried, as " + tabbed);
        GTEST_SKIP() << tabbed;
    }
    ASSERT_TRUE(Launch());
    PressF1();
    ASSERT_TRUE(WaitFor([] { return NotepadWindows().size() == 1; })) << "no Notepad opened";
    const HWND notepad = NotepadWindows().front();
    EXPECT_TRUE(IsHelpNotepadTitle(AnsweredText(notepad)));
    if (TestingAsWindows())
        Note(HowNotepadOpenedTheHelp(notepad));
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == notepad; }));

    PressF1();
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == notepad; })) << "F1 again brings it forward";
    EXPECT_TRUE(HoldsFor([] { return NotepadWindows().size() == 1; }, 1000)) << "and starts no second Notepad";

    ShowWindow(notepad, SW_MINIMIZE);
    ASSERT_TRUE(WaitFor([&] { return IsIconic(notepad) != FALSE; }));
    PressF1();
    EXPECT_TRUE(WaitFor([&] { return !IsIconic(notepad); })) << "a minimised help Notepad is restored";
    EXPECT_EQ(NotepadWindows().size(), 1u);
}

// Notepad shows its window about 250 ms after it is started; a second is a
// generous time to see none.
constexpr int NotepadStartTime = 1000;

TEST_F(Help, ShiftF1OrAMissingHelpFileOpenNothing)
{
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(BringToFront(velta->Window()));
    {
        // Held on both sides, as a person holds it: Wine lets go of a Shift
        // pressed with SendInput alone when its window takes the X focus.
        HeldKey shift("shift");
        Press("F1");
    }
    EXPECT_TRUE(HoldsFor([] { return NotepadWindows().empty(); }, NotepadStartTime)) << "Shift+F1";
    velta.reset();

    const std::string folder = WorkDir() + "\\nohelp";
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string exe = folder + "\\velta.exe";
    ASSERT_TRUE(CopyFileA(VeltaExe().c_str(), exe.c_str(), FALSE));
    ASSERT_FALSE(FileExists(HelpFile(exe)));
    ASSERT_TRUE(Launch(exe));
    ASSERT_TRUE(BringToFront(velta->Window()));
    Press("F1");
    EXPECT_TRUE(HoldsFor([] { return NotepadWindows().empty(); }, NotepadStartTime)) << "F1 without a help file";
    EXPECT_TRUE(velta->Running());
}

}  // namespace
}  // namespace e2e
