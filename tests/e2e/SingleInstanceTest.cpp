// One copy at a time: a second start hands over to the first and exits with
// 1, at once also when the first does not answer.
#include "Scenario.h"

#include "support/win32/UnansweringWindow.h"

namespace e2e {
namespace {

class SingleInstance : public Scenario {};

TEST_F(SingleInstance, SecondStartExitsWithOneAndBringsTheFirstBack)
{
    ASSERT_TRUE(Launch());
    const HWND form = velta->Window();
    TargetWindow target("VeltaE2EOther", "Another program", {120, 300, 400, 250}, TargetWindow::Shown);
    ASSERT_TRUE(BringToFront(target.Handle()));
    {
        VeltaProcess second;
        EXPECT_EQ(second.WaitForExit(), 1u) << "second start, first in the background";
    }
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == form; })) << "the first comes forward";

    Send(form, WM_SYSCOMMAND, SC_MINIMIZE);  // its minimise box
    const HWND application = GetWindow(form, GW_OWNER);
    ASSERT_TRUE(WaitFor([&] { return IsIconic(application) || IsIconic(form) || !IsWindowVisible(form); }))
        << "Velta did not minimise";
    {
        VeltaProcess third;
        EXPECT_EQ(third.WaitForExit(), 1u) << "second start, first minimised";
    }
    EXPECT_TRUE(WaitFor([&] { return !IsIconic(application) && !IsIconic(form) && IsWindowVisible(form); }))
        << "the first is restored";

    // Task switchers restore the application window with ShowWindow.
    Send(form, WM_SYSCOMMAND, SC_MINIMIZE);
    ASSERT_TRUE(WaitFor([&] { return IsIconic(application) && !IsWindowVisible(form); }));
    ShowWindow(application, SW_RESTORE);
    EXPECT_TRUE(WaitFor([&] { return !IsIconic(application) && IsWindowVisible(form); }))
        << "the form comes back with the application window";
    EXPECT_TRUE(velta->Running());
    EXPECT_EQ(velta->Close(), 0u) << "the first ends as usual";
}

TEST_F(SingleInstance, AFirstStartedMinimisedWithoutActivationIsRestoredByASecondStart)
{
    velta = std::make_unique<VeltaProcess>(VeltaExe(), SW_SHOWMINNOACTIVE);
    const HWND form = velta->WaitForWindow();
    ASSERT_NE(form, nullptr);
    const HWND application = GetWindow(form, GW_OWNER);
    EXPECT_TRUE(IsIconic(application)) << "on the taskbar";
    EXPECT_FALSE(IsWindowVisible(form));
    // Whatever else comes to the front meanwhile (a program of the person's
    // own may), it is none of Velta's windows.
    EXPECT_NE(ProcessOf(GetForegroundWindow()), velta->Id()) << "Velta took the front";
    {
        VeltaProcess second;
        EXPECT_EQ(second.WaitForExit(), 1u);
    }
    // The restore is posted: it arrives when the running copy takes it.
    EXPECT_TRUE(WaitFor([&] { return !IsIconic(application) && IsWindowVisible(form); }));
    EXPECT_EQ(velta->Close(), 0u);
}

// A first copy that has stopped answering must not hold up a second start.
TEST_F(SingleInstance, SecondStartBehindAFirstThatDoesNotAnswerEndsWithOneAtOnce)
{
    UnansweringWindow first("velta", 5000);
    ASSERT_TRUE(first.started);
    const HWND form = first.Find("TFormVELTA");
    ASSERT_NE(form, nullptr);
    const HWND application = GetWindow(form, GW_OWNER);
    ASSERT_TRUE(IsIconic(application));

    const DWORD start = GetTickCount();
    {
        VeltaProcess second;
        EXPECT_EQ(second.WaitForExit(), 1u);
    }
    const DWORD took = GetTickCount() - start;
    EXPECT_LT(took, 2000u) << "the second start waited for the first copy to answer";
    EXPECT_TRUE(WaitFor([application] { return !IsIconic(application); })) << "restored once it answers";
}

}  // namespace
}  // namespace e2e
