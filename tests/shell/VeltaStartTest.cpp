// velta.exe as a process: the start show states, the hand-over of a second
// start to the running copy, and the exit codes.
#include "support/UnansweringWindow.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

std::string VeltaPath()
{
    std::string path = "Z:" VELTA_EXE;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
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

// Starts velta.exe and waits for it to end; returns its exit code.
DWORD SecondStart()
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string command = "\"" + VeltaPath() + "\"";
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return STILL_ACTIVE;
    DWORD code = STILL_ACTIVE;
    if (WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &code);
    else
        TerminateProcess(process.hProcess, 99);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

class Velta {
public:
    // Starts velta.exe with a show state; waits until its main window exists.
    explicit Velta(WORD showState)
    {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = showState;
        std::string command = "\"" + VeltaPath() + "\"";
        started_ = CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                  &process_) != 0;
        for (int i = 0; started_ && i < 200 && !window_; ++i) {
            Sleep(25);
            HWND found = FindWindowA("TFormVELTA", nullptr);
            if (found && GetWindow(found, GW_OWNER) && (IsWindowVisible(found) || IsIconic(GetWindow(found, GW_OWNER))))
                window_ = found;
        }
        Sleep(200);  // the first show has settled
    }
    ~Velta()
    {
        if (!started_)
            return;
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            PostMessageA(window_, WM_CLOSE, 0, 0);
            if (WaitForSingleObject(process_.hProcess, 5000) == WAIT_TIMEOUT)
                TerminateProcess(process_.hProcess, 99);
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    HWND Window() const { return window_; }
    HWND ApplicationWindow() const { return GetWindow(window_, GW_OWNER); }
    // Closes the main form and returns the exit code.
    DWORD Close()
    {
        PostMessageA(window_, WM_CLOSE, 0, 0);
        return ExitCode();
    }
    DWORD ExitCode()
    {
        if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0)
            return STILL_ACTIVE;
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

private:
    bool started_ = false;
    PROCESS_INFORMATION process_{};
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
    EXPECT_FALSE(IsIconic(velta.ApplicationWindow()));
    EXPECT_EQ(velta.Close(), 0u);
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
    EXPECT_TRUE(IsIconic(velta.ApplicationWindow()));
    EXPECT_FALSE(IsWindowVisible(velta.Window()));
    EXPECT_EQ(GetForegroundWindow(), before);

    EXPECT_EQ(SecondStart(), 1u);
    // The restore is posted: it arrives when the running copy takes it.
    EXPECT_TRUE(WaitFor([&] { return !IsIconic(velta.ApplicationWindow()) && IsWindowVisible(velta.Window()); }));
    EXPECT_EQ(velta.Close(), 0u);
}

TEST(VeltaStartTest, SecondStartBringsTheRunningCopyForwardAndEndsWithOne)
{
    Velta velta(SW_SHOWNORMAL);
    ASSERT_NE(velta.Window(), nullptr);
    HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300, 200, 100,
                                 nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(other);
    Sleep(200);
    ASSERT_EQ(GetForegroundWindow(), other);

    EXPECT_EQ(SecondStart(), 1u);
    Sleep(200);
    EXPECT_EQ(GetForegroundWindow(), velta.Window());
    DestroyWindow(other);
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
    EXPECT_TRUE(WaitFor([application] { return !IsIconic(application); })) << "restored once it answers";
}

}  // namespace
