// At a system resolution other than 96 dpi: the form scales by its own rule
// (the font -11 x dpi / 96, then every size by the font's text height over
// the designed 11, as measured here from the same font) and stands at
// (16,16) on the screen; and the report gives every window's rectangles in
// the screen's own pixels, whether its program is aware of the resolution
// per monitor, for the system or not at all (then the system stretches it,
// where it stretches anything).
#include "Scenario.h"
#include "support/win32/DpiTarget.h"
#include "support/win32/TestPlatform.h"

namespace e2e {
namespace {

// -14 at 120 dpi, -17 at 144 (halves away from zero, as MulDiv rounds).
int FontHeightAt(int dpi) { return -MulDiv(11, dpi, 96); }

class Dpi : public Scenario {
protected:
    void ExpectTheFormsRule(int dpi);
    void ExpectReportsInPixels(int dpi);
};

void Dpi::ExpectTheFormsRule(int dpi)
{
    const HWND form = velta->Window();
    const int fontHeight = FontHeightAt(dpi);
    const int height = TextMetricsOf(fontHeight).tmHeight;
    ASSERT_GT(height, 11) << "the font's text height at " << fontHeight;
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
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, scaled(control.left)) << control.name;
        EXPECT_EQ(r.top, scaled(control.top)) << control.name;
        EXPECT_EQ(r.right - r.left, scaled(control.width)) << control.name;
        EXPECT_EQ(r.bottom - r.top, scaled(control.height)) << control.name;
    }
}

// Each target asks for a window at the same bounds in its own coordinates.
// The driver, itself aware, must read it where the screen shows it: there
// for a program told the system's resolution, stretched by the system's
// over 96 for one told 96. Velta's four lines must then give those pixels.
void Dpi::ExpectReportsInPixels(int dpi)
{
    const RECT asked{100, 80, 500, 380};  // whole pixels at 1.25, 1.5 and 2
    for (const char* awareness : {"per-monitor", "system", "unaware"}) {
        SCOPED_TRACE(awareness);
        DpiTarget target(awareness, asked);
        ASSERT_NE(target.Handle(), nullptr) << "no target window showed";
        const int told = target.ToldDpi();
        ASSERT_TRUE(told == dpi || told == 96) << "told " << told << " dpi";
        const RECT w = WindowRect(target.Handle());
        EXPECT_EQ(w.left, MulDiv(asked.left, dpi, told)) << "told " << told << " dpi";
        EXPECT_EQ(w.top, MulDiv(asked.top, dpi, told));
        EXPECT_EQ(w.right, MulDiv(asked.right, dpi, told));
        EXPECT_EQ(w.bottom, MulDiv(asked.bottom, dpi, told));

        ASSERT_TRUE(BringToFront(target.Handle()));
        HeldKey shift("shift");
        EXPECT_TRUE(MemoBecomes(ExpectedReport(target.Handle())));
    }
}

TEST_F(Dpi, TheFormScalesByItsRuleAndReportsGiveTheScreensPixels)
{
    if (!RunningUnderWine())
        GTEST_SKIP() << "sets the system resolution for the programs it starts, which only Wine takes at once "
                        "(Windows takes it at the next sign-in)";
    for (int dpi : {120, 144, 192}) {
        SCOPED_TRACE(std::to_string(dpi) + " dpi");
        LogPixels resolution(dpi);
        ASSERT_TRUE(Launch());
        ExpectTheFormsRule(dpi);
        ExpectReportsInPixels(dpi);
        EXPECT_TRUE(MemoFontIs(FontHeightAt(dpi)));
        if (KeepsScreenshots()) {
            EXPECT_TRUE(Screenshot("capture-" + std::to_string(dpi) + "dpi"));
        }
        ASSERT_EQ(velta->Close(), 0u);
    }
}

}  // namespace
}  // namespace e2e
