// velta.exe as a process: the start show states, the hand-over of a second
// start to the running copy, and the exit codes.
#include "support/win32/ChildProcess.h"
#include "support/win32/DesktopWindows.h"
#include "support/win32/TestPlatform.h"
#include "support/win32/UnansweringWindow.h"
#include "support/win32/Wait.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

std::string VeltaPath() { return BesideTestProgram(VELTA_EXE_RELATIVE); }

std::string VeltaCommand() { return "\"" + VeltaPath() + "\""; }

// Starts velta.exe and waits for it to end; returns its exit code.
DWORD SecondStart() { return ChildProcess(VeltaCommand()).WaitForExit(10000); }

class Velta {
public:
    // Starts velta.exe with a show state; waits until its main window exists.
    // Only this process's window is taken: a Velta of the person's own,
    // running beside the test, is never looked at nor closed.
    explicit Velta(WORD showState) : process_(VeltaCommand(), showState)
    {
        WaitFor(
            [this] {
                for (HWND found : TopLevelWindows())
                    if (ProcessOf(found) == process_.Id() && ClassName(found) == "TFormVELTA" &&
                        GetWindow(found, GW_OWNER) &&
                        (IsWindowVisible(found) || IsIconic(GetWindow(found, GW_OWNER))))
                        window_ = found;
                return window_ || !process_.Running();
            },
            5000);
        Sleep(200);  // the first show has settled
    }
    // Closed as the user closes it; what is left running is terminated.
    ~Velta()
    {
        if (process_.Running()) {
            PostMessageA(window_, WM_CLOSE, 0, 0);
            process_.WaitForExit(5000);
        }
    }
    HWND Window() const { return window_; }
    HWND ApplicationHandle() const { return GetWindow(window_, GW_OWNER); }
    // Closes the main form and returns the exit code.
    DWORD Close()
    {
        PostMessageA(window_, WM_CLOSE, 0, 0);
        return ExitCode();
    }
    DWORD ExitCode() { return process_.WaitForExit(10000); }

private:
    ChildProcess process_;
    HWND window_ = nullptr;
};

TEST(VeltaStartTest, NormalStartShowsTheFormAtSixteenAndEndsWithZero)
{
    Velta velta(SW_SHOWNORMAL);
    ASSERT_NE(velta.Window(), nullptr);
    RECT bounds{};
    GetWindowRect(velta.Window(), &bounds);
    EXPECT_EQ(bounds.left, 16);
    EXPECT_EQ(bounds.top, 16);
    EXPECT_FALSE(IsZoomed(velta.Window()));
    EXPECT_FALSE(IsIconic(velta.ApplicationHandle()));
    EXPECT_EQ(velta.Close(), 0u);
}

// A window of Velta's class that the test did not start (a Velta of the
// person's own, here one owned by a minimised window, as Velta's form is) is
// never taken for the one started, nor closed.
TEST(VeltaStartTest, AVeltaWindowOfAnotherProgramIsLeftAlone)
{
    TargetWindow owner("VeltaTestOwner", "owner", {0, 0, 100, 100}, TargetWindow::Shown);
    ShowWindow(owner.Handle(), SW_MINIMIZE);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TFormVELTA";
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    const HWND others = CreateWindowExA(WS_EX_TOPMOST, "TFormVELTA", "Velta", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600,
                                        400, 200, 100, owner.Handle(), nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(others, nullptr);
    {
        Velta velta(SW_SHOWNORMAL);
        ASSERT_NE(velta.Window(), nullptr);
        EXPECT_NE(velta.Window(), others);
        EXPECT_EQ(velta.Close(), 0u);
    }
    EXPECT_TRUE(IsWindow(others)) << "the other program's Velta window was closed";
    DestroyWindow(others);
    UnregisterClassA("TFormVELTA", windowClass.hInstance);
}

TEST(VeltaStartTest, MaximisedStartMaximisesTheFormDespiteItsMissingMaximiseBox)
{
    Velta velta(SW_SHOWMAXIMIZED);
    ASSERT_NE(velta.Window(), nullptr);
    EXPECT_TRUE(IsZoomed(velta.Window()));
    EXPECT_EQ(velta.Close(), 0u);
}

TEST(VeltaStartTest, MinimisedStartWithoutActivationStartsOnTheTaskbarAndASecondStartRestoresIt)
{
    HWND before = GetForegroundWindow();
    Velta velta(SW_SHOWMINNOACTIVE);
    ASSERT_NE(velta.Window(), nullptr);
    EXPECT_TRUE(IsIconic(velta.ApplicationHandle()));
    EXPECT_FALSE(IsWindowVisible(velta.Window()));
    EXPECT_EQ(GetForegroundWindow(), before);

    EXPECT_EQ(SecondStart(), 1u);
    // The restore is posted: it arrives when the running copy takes it.
    EXPECT_TRUE(WaitFor(
        [&] { return !IsIconic(velta.ApplicationHandle()) && IsWindowVisible(velta.Window()); }, 10000));
    EXPECT_EQ(velta.Close(), 0u);
}

TEST(VeltaStartTest, SecondStartBringsTheRunningCopyForwardAndEndsWithOne)
{
    Velta velta(SW_SHOWNORMAL);
    ASSERT_NE(velta.Window(), nullptr);
    TargetWindow other("VeltaTestOther", "other", {400, 300, 200, 100}, TargetWindow::Shown);
    SetForegroundWindow(other.Handle());
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == other.Handle(); }, 10000));

    EXPECT_EQ(SecondStart(), 1u);
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == velta.Window(); }, 10000));
    EXPECT_EQ(velta.Close(), 0u);
}

// A first copy that has stopped answering must not hold up a second start.
TEST(VeltaStartTest, SecondStartBehindAFirstCopyThatDoesNotAnswerEndsWithOneAtOnce)
{
    UnansweringWindow first("velta", 5000);
    ASSERT_TRUE(first.started);
    const HWND form = first.Find("TFormVELTA");
    ASSERT_NE(form, nullptr);
    const HWND application = GetWindow(form, GW_OWNER);
    ASSERT_TRUE(IsIconic(application));

    const DWORD start = GetTickCount();
    EXPECT_EQ(SecondStart(), 1u);
    const DWORD took = GetTickCount() - start;
    EXPECT_LT(took, 2000u) << "the second start waited for the first copy to answer";
    EXPECT_TRUE(WaitFor([application] { return !IsIconic(application); }, 10000))
        << "restored once it answers";
}

}  // namespace
