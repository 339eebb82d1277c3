// One copy at a time: a second start hands over to the first and exits with 1.
#include "Scenario.h"

namespace e2e {
namespace {

class SingleInstance : public Scenario {};

TEST_F(SingleInstance, SecondStartExitsWithOneAndBringsTheFirstBack)
{
    ASSERT_TRUE(Launch());
    const HWND form = velta->Window();
    TargetWindow target("VeltaE2EOther", "Another program", {120, 300, 400, 250}, TargetWindow::Shown);
    ASSERT_TRUE(Front(target.Handle()));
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
}

}  // namespace
}  // namespace e2e
