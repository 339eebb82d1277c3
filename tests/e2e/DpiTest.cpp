// At 120 dpi the form's font becomes -14 and the form grows by the font's
// text height over the designed 11, as measured here from the same font.
#include "Scenario.h"
#include "support/win32/TestPlatform.h"

namespace e2e {
namespace {

class Dpi : public Scenario {};

TEST_F(Dpi, At120TheFontIsMinus14AndTheFormScalesByItsTextHeight)
{
    if (!RunningUnderWine())
        GTEST_SKIP() << "sets the system resolution for the programs it starts, which only Wine takes at once "
                        "(Windows takes it at the next sign-in)";
    // Set before Launch, since the resolution counts for programs started after it.
    LogPixels dpi(120);
    ASSERT_TRUE(Launch());
    const HWND form = velta->Window();
    const int height = TextMetricsOf(-14).tmHeight;
    // At 11 the form would keep its designed size, and the checks below could not tell a scaled
    // form from an unscaled one.
    ASSERT_GT(height, 11) << "the font's text height at -14";
    // MulDiv rounds to the nearest whole number: were the height 14, the check boxes' 17 would
    // become 22 (from 21.6), where plain integer division gives 21.
    const auto scaled = [&](int value) { return MulDiv(value, height, 11); };

    const RECT w = WindowRect(form), c = ClientRect(form);
    EXPECT_EQ(w.left, 16) << "the position is not scaled";
    EXPECT_EQ(w.top, 16);
    EXPECT_EQ(c.right, scaled(349)) << "text height " << height;
    EXPECT_EQ(c.bottom, scaled(141)) << "text height " << height;

    const struct {
        const char* name;
        HWND control;
        int left, top, width, height;
    } controls[] = {
        {"CheckBox1", velta->CheckBox1(), 4, 4, 341, 17}, {"CheckBox2", velta->CheckBox2(), 4, 22, 341, 17},
        {"Memo1", velta->Memo1(), 4, 44, 341, 65},        {"Button1", velta->Button1(), 192, 116, 73, 20},
        {"Button2", velta->Button2(), 272, 116, 73, 20},
    };
    for (const auto& control : controls) {
        ASSERT_NE(control.control, nullptr) << control.name;
        RECT r = WindowRect(control.control);
        // Both corners go from screen coordinates to the form's client coordinates, so that its
        // caption and border stay out of left and top.
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, scaled(control.left)) << control.name;
        EXPECT_EQ(r.top, scaled(control.top)) << control.name;
        EXPECT_EQ(r.right - r.left, scaled(control.width)) << control.name;
        EXPECT_EQ(r.bottom - r.top, scaled(control.height)) << control.name;
    }

    // The target must be in front before Shift goes down, as the capture takes the foreground
    // window. The key then stays held to the end of the test, while the memo is awaited.
    TargetWindow target("VeltaE2EDpi", "Target at 120 dpi", {140, 320, 520, 320}, TargetWindow::Shown);
    ASSERT_TRUE(BringToFront(target.Handle()));
    HeldKey shift("shift");
    EXPECT_TRUE(MemoBecomes(ExpectedReport(target.Handle())));
    EXPECT_TRUE(MemoFontIs(-14));
    if (KeepsScreenshots()) {
        EXPECT_TRUE(Screenshot("capture-120dpi"));
    }
}

}  // namespace
}  // namespace e2e
