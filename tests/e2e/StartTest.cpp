// A fresh start at 96 dpi: where the window opens, how it is framed and laid
// out, the state of its controls, and the one silent sound it plays.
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
        {"CheckBox1", &VeltaProcess::CheckBox1, 4, 4, 341, 17},
        {"CheckBox2", &VeltaProcess::CheckBox2, 4, 22, 341, 17},
        {"Memo1", &VeltaProcess::Memo1, 4, 44, 341, 65},
        {"Button1", &VeltaProcess::Button1, 192, 116, 73, 20},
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

}  // namespace
}  // namespace e2e
