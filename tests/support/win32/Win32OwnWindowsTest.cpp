// What the test library takes as the test's own, and how it leaves alone
// what is not: a Notepad of another program is neither listed, closed,
// described nor typed into.
#include "support/win32/ChildProcess.h"
#include "support/win32/DesktopWindows.h"
#include "support/win32/HostPrograms.h"
#include "support/win32/Keys.h"
#include "support/win32/Wait.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

std::string NotepadCommand()
{
    char system[MAX_PATH];
    const UINT length = GetSystemDirectoryA(system, sizeof system);
    return "\"" + std::string(system, length < sizeof system ? length : 0) + "\\notepad.exe\"";
}

HWND NotepadOf(const ChildProcess& process)
{
    HWND found = nullptr;
    WaitFor([&] {
        for (HWND window : TopLevelWindows())
            if (ProcessOf(window) == process.Id() && ClassName(window) == "Notepad" && IsWindowVisible(window))
                found = window;
        return found != nullptr;
    });
    return found;
}

// A Notepad started outside the test's job: a program of the person's own.
class OwnWindows : public testing::Test {
protected:
    void SetUp() override
    {
        others = std::make_unique<ChildProcess>(NotepadCommand(), -1, ChildProcess::OutsideTheTestJob);
        ASSERT_TRUE(others->Started());
        othersNotepad = NotepadOf(*others);
        ASSERT_NE(othersNotepad, nullptr);
    }
    void TearDown() override
    {
        PostMessageA(othersNotepad, WM_CLOSE, 0, 0);
        others->WaitForExit(3000);
        others.reset();  // ends it if it would not close
    }
    std::unique_ptr<ChildProcess> others;
    HWND othersNotepad = nullptr;
};

TEST_F(OwnWindows, AnotherProgramsNotepadIsNeitherListedNorClosedNorDescribed)
{
    ChildProcess own(NotepadCommand());
    const HWND ownNotepad = NotepadOf(own);
    ASSERT_NE(ownNotepad, nullptr);
    EXPECT_TRUE(IsOwnWindow(ownNotepad));
    EXPECT_FALSE(IsOwnWindow(othersNotepad));
    EXPECT_EQ(NotepadWindows(), std::vector<HWND>{ownNotepad});
    EXPECT_EQ(DescribeWindow(othersNotepad), "another program's window");
    EXPECT_NE(DescribeWindow(ownNotepad).find("class Notepad"), std::string::npos) << DescribeWindow(ownNotepad);

    CloseNotepads();
    EXPECT_FALSE(own.Running()) << "the test's own Notepad is closed";
    EXPECT_TRUE(others->Running());
    EXPECT_TRUE(IsWindow(othersNotepad)) << "the other program's Notepad is left open";
}

bool pressed = true;

// Keys wait for the test's own window; when another program's stays in
// front, the test stops as interrupted, and nothing reaches that window.
TEST_F(OwnWindows, KeysGoOnlyToTheTestsOwnWindowAndAnotherInFrontInterruptsTheTest)
{
    ASSERT_TRUE(BringToFront(othersNotepad));
    const HWND edit = FindWindowExA(othersNotepad, nullptr, "Edit", nullptr);
    ASSERT_NE(edit, nullptr);

    EXPECT_FATAL_FAILURE(pressed = Press("x"), "the test was interrupted: another program's window came to the front");
    EXPECT_FALSE(pressed);
    const DWORD before = GetTickCount();
    EXPECT_FALSE(Press("y")) << "a later key of the interrupted test";
    EXPECT_FALSE(TypeCharacter(L'z'));
    {
        HeldKey shift("shift");
        EXPECT_FALSE(GetAsyncKeyState(VK_SHIFT) < 0) << "Shift held into the other program's window";
    }
    EXPECT_LT(GetTickCount() - before, 1000u) << "refused at once once interrupted";
    EXPECT_TRUE(HoldsFor([&] { return AnsweredText(edit).empty(); }, 500)) << "a key reached the other window";
}

bool released = true;

// A key-up passes the same gate: Shift held in the test's own window and
// another program's window come to the front, the release waits, fails the
// test as interrupted and sends that window nothing, so Shift stays down.
TEST_F(OwnWindows, KeyUpsWaitForTheTestsOwnWindowAndNoneReachesAnother)
{
    ChildProcess own(NotepadCommand());
    const HWND ownNotepad = NotepadOf(own);
    ASSERT_NE(ownNotepad, nullptr);
    ASSERT_TRUE(BringToFront(ownNotepad));
    {
        HeldKey shift("shift");
        ASSERT_TRUE(GetAsyncKeyState(VK_SHIFT) < 0) << "Shift held in the test's own Notepad";
        ASSERT_TRUE(BringToFront(othersNotepad));
        EXPECT_FATAL_FAILURE(released = ReleaseModifiers(),
                             "the test was interrupted: another program's window came to the front");
        EXPECT_FALSE(released);
        EXPECT_TRUE(GetAsyncKeyState(VK_SHIFT) < 0) << "a key-up of Shift was sent to the other program's window";
    }
    EXPECT_TRUE(GetAsyncKeyState(VK_SHIFT) < 0) << "the held key let go in the other program's window";
    // Let go where it was pressed.
    ASSERT_TRUE(BringToFront(ownNotepad));
    INPUT up = {};
    up.type = INPUT_KEYBOARD;
    up.ki.wVk = VK_SHIFT;
    up.ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &up, sizeof up);
    RunXKeyboardCommand("xdotool keyup shift");
    EXPECT_TRUE(WaitFor([] { return GetAsyncKeyState(VK_SHIFT) >= 0; }));
}

}  // namespace
