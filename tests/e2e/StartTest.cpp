// A fresh start: at 96 dpi, where the window opens, how it is framed and laid
// out, the state of its controls, and the one silent sound it plays; the
// show state a shortcut asks for; a Velta window of another program.
#include "Scenario.h"

namespace e2e {
namespace {

struct Placement {
    const char* name;
    HWND (VeltaProcess::*control)() const;
    int left, top, width, height;
};

// Client coordinates of a child of `form`.
RECT ChildRect(HWND form, HWND child)
{
    RECT r = WindowRect(child);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

class Start : public Scenario {};
class StartState : public Scenario {};

TEST_F(Start, OpensAtSixteenSixteenWithItsDesignedLayout)
{
    HDC screen = GetDC(nullptr);
    ASSERT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96) << "the desktop must be at 96 dpi for this scenario";
    ReleaseDC(nullptr, screen);

    ASSERT_TRUE(Launch());
    const HWND form = velta->Window();

    const RECT w = WindowRect(form), c = ClientRect(form);
    EXPECT_EQ(w.left, 16);
    EXPECT_EQ(w.top, 16);
    EXPECT_EQ(c.right, 349);
    EXPECT_EQ(c.bottom, 141);

    const LONG style = GetWindowLongA(form, GWL_STYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX) << "no maximise box";
    EXPECT_FALSE(style & WS_THICKFRAME) << "no sizing border";
    EXPECT_NE(GetWindow(form, GW_OWNER), nullptr) << "the form is owned by the application window";

    const Placement placements[] = {
        {"CheckBox1", &VeltaProcess::CheckBox1, 4, 4, 341, 17}, {"CheckBox2", &VeltaProcess::CheckBox2, 4, 22, 341, 17},
        {"Memo1", &VeltaProcess::Memo1, 4, 44, 341, 65},        {"Button1", &VeltaProcess::Button1, 192, 116, 73, 20},
        {"Button2", &VeltaProcess::Button2, 272, 116, 73, 20},
    };
    for (const Placement& p : placements) {
        const HWND control = (velta.get()->*p.control)();
        ASSERT_NE(control, nullptr) << p.name << " not found";
        const RECT r = ChildRect(form, control);
        EXPECT_EQ(r.left, p.left) << p.name;
        EXPECT_EQ(r.top, p.top) << p.name;
        EXPECT_EQ(r.right - r.left, p.width) << p.name;
        EXPECT_EQ(r.bottom - r.top, p.height) << p.name;
    }

    EXPECT_TRUE(velta->Checked(velta->CheckBox1()));
    EXPECT_FALSE(velta->Checked(velta->CheckBox2()));
    EXPECT_EQ(FocusOf(form), velta->CheckBox1()) << "focus on CheckBox1";
    EXPECT_EQ(velta->MemoText(), "");

    const std::string se0 = SE0();
    ASSERT_EQ(se0.size(), 224u) << Printable(se0.substr(0, 40));
    if (HearsSounds()) {
        EXPECT_TRUE(PlaysBecome({se0}));
        EXPECT_TRUE(HoldsFor([] { return Plays().size() == 1; }, 500)) << "nothing plays after SE0";
    }
}

// The form takes the show state its shortcut names, maximised too although
// it has no maximise box; closed, Velta ends with 0.
TEST_F(StartState, OpensInTheShowStateItsShortcutAsksForAndEndsWithZero)
{
    const struct {
        const char* name;
        WORD showState;
        bool maximised;
    } starts[] = {{"normal", SW_SHOWNORMAL, false}, {"maximised", SW_SHOWMAXIMIZED, true}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        velta = std::make_unique<VeltaProcess>(VeltaExe(), start.showState);
        const HWND form = velta->WaitForWindow();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(IsZoomed(form) != FALSE, start.maximised);
        if (!start.maximised) {
            EXPECT_EQ(WindowRect(form).left, 16);
            EXPECT_EQ(WindowRect(form).top, 16);
            EXPECT_FALSE(IsIconic(GetWindow(form, GW_OWNER)));
        }
        EXPECT_EQ(velta->Close(), 0u);
    }
}

// A window of Velta's class that the driver did not start (a Velta of the
// person's own, here one owned by a minimised window, as Velta's form is) is
// never taken for the one started, nor closed.
TEST_F(StartState, AVeltaWindowOfAnotherProgramIsLeftAlone)
{
    TargetWindow owner("VeltaE2EOwner", "owner", {0, 0, 100, 100}, TargetWindow::Shown);
    ShowWindow(owner.Handle(), SW_MINIMIZE);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TFormVELTA";
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    const HWND others = CreateWindowExA(WS_EX_TOPMOST, "TFormVELTA", "Velta", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600,
                                        400, 200, 100, owner.Handle(), nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(others, nullptr);
    velta = std::make_unique<VeltaProcess>(VeltaExe(), SW_SHOWNORMAL);
    const HWND form = velta->WaitForWindow();
    EXPECT_NE(form, nullptr);
    EXPECT_NE(form, others);
    EXPECT_EQ(velta->Close(), 0u);
    EXPECT_TRUE(IsWindow(others)) << "the other program's Velta window was closed";
    DestroyWindow(others);
    UnregisterClassA("TFormVELTA", windowClass.hInstance);
}

}  // namespace
}  // namespace e2e
