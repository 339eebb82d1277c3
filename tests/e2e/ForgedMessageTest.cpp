// Messages that any program of the session can send Velta's windows: none
// of them cuts a window off from what it does.
#include "Scenario.h"

namespace e2e {
namespace {

class ForgedMessage : public Scenario {};

TEST_F(ForgedMessage, DestroyMessageFromAnotherProgramLeavesVeltaWorking)
{
    ASSERT_TRUE(Launch());
    const HWND form = velta->Window();
    const HWND application = GetWindow(form, GW_OWNER);
    ASSERT_NE(application, nullptr);
    for (HWND window : {form, application}) {
        Send(window, WM_NCDESTROY);
        PostMessageA(window, WM_NCDESTROY, 0, 0);
    }
    ASSERT_TRUE(IsWindow(form));

    TargetWindow target("VeltaE2EForged", "Forged target", {120, 300, 400, 250}, TargetWindow::Shown);
    BringToFront(target.Handle());
    const std::string report = ExpectedReport(target.Handle());
    {
        HeldKey shift("shift");
        EXPECT_TRUE(MemoBecomes(report)) << "the timer fires and Shift captures";
    }
    BringToFront(form);
    const DWORD before = GetClipboardSequenceNumber();
    Send(velta->Button1(), BM_CLICK);
    EXPECT_TRUE(ClipboardTextBecomes(report, before)) << "Copy copies";
    Send(velta->Button2(), BM_CLICK);
    EXPECT_EQ(velta->WaitForExit(), 0u) << "Exit ends Velta";
}

}  // namespace
}  // namespace e2e
