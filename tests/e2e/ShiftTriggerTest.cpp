// The Shift trigger: while another program is in front and Shift is held,
// Velta shows that window's four lines and ticks when they change.
#include "Scenario.h"
#include "support/win32/TestPlatform.h"

#include <algorithm>
#include <memory>

namespace e2e {
namespace {

class ShiftTrigger : public Scenario {
protected:
    void SetUp() override
    {
        Scenario::SetUp();
        ASSERT_TRUE(Launch());
    }
};

TEST_F(ShiftTrigger, FollowsTheWindowInFrontAndTicksOncePerChange)
{
    TargetWindow target("VeltaE2ETarget", "Target window", {120, 300, 520, 320}, TargetWindow::Shown);
    ASSERT_TRUE(BringToFront(target.Handle()));
    const std::string se0 = SE0(), se1 = SE1();
    if (HearsSounds()) {
        ASSERT_TRUE(PlaysBecome({se0}));
    }

    HeldKey shift("shift");
    const std::string first = ExpectedReport(target.Handle());
    EXPECT_TRUE(MemoBecomes(first));
    EXPECT_TRUE(MemoFontIs(-11)) << "no scaling at 96 dpi";
    if (HearsSounds()) {
        EXPECT_TRUE(PlaysBecome({se0, se1}));
        EXPECT_TRUE(HoldsFor([] { return Plays().size() == 2; }, 600))
            << "held longer over an unchanged window, Velta stays silent";
    }
    if (KeepsScreenshots()) {
        EXPECT_TRUE(Screenshot("capture-96dpi"));
    }

    const RECT r = WindowRect(target.Handle());
    SetWindowPos(target.Handle(), nullptr, r.left + 1, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const std::string moved = ExpectedReport(target.Handle());
    ASSERT_NE(moved, first);
    EXPECT_TRUE(MemoBecomes(moved));
    if (!HearsSounds())
        return;
    // One tick for the move; a second one when the move fell between the
    // report's two reads of the window rectangle, which then showed a report
    // half old, half new for one poll.
    std::vector<std::string> plays;
    EXPECT_TRUE(WaitFor([&] {
        plays = Plays();
        return sound::ArePlaysOf(plays, {se0, se1, se1}) || sound::ArePlaysOf(plays, {se0, se1, se1, se1});
    })) << plays.size()
        << " plays";
    EXPECT_TRUE(HoldsFor([&] { return Plays().size() == plays.size(); }, 600)) << "then silence";
}

std::string LongTitle(size_t length)
{
    std::string title;
    while (title.size() < length)
        title += "<" + std::to_string(title.size()) + ">";
    return title.substr(0, length);
}

std::string Repeated(const std::string& text, int count)
{
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

TEST_F(ShiftTrigger, TitlesComeOutAsBytesAndAreCutAtTheLineLimit)
{
    const std::string hiragana = "\x82\xa0";  // あ
    struct Case {
        const char* name;
        std::string title;
        std::string shown;  // the title as the report shows it
        bool japanese;
    };
    std::vector<Case> cases = {
        {"percent signs", "100% %s %d %%", "100% %s %d %%", false},
        {"2000 bytes", LongTitle(2000), LongTitle(2000), false},
        // "メモ帳 ｱｲｳ漢字": double-byte and half-width katakana
        {"code page 932", "\x83\x81\x83\x82\x92\xa0 \xb1\xb2\xb3\x8a\xbf\x8e\x9a",
         "\x83\x81\x83\x82\x92\xa0 \xb1\xb2\xb3\x8a\xbf\x8e\x9a", true},
        // A line of its own would show a class name Velta never read.
        {"line breaks", "Innocent\r\n\xb8\xd7\xbd\x96\xbc\t:Forged", "Innocent  \xb8\xd7\xbd\x96\xbc\t:Forged", true},
        // Cut at the limit, the line keeps whole characters: 508 of 509.
        {"509 double-byte characters", Repeated(hiragana, 509), Repeated(hiragana, 508), true},
    };
    if (!HasCodePage932()) {
        SkipCheck(NeedsCodePage932("a title in Japanese"));
        cases.erase(std::remove_if(cases.begin(), cases.end(), [](const Case& c) { return c.japanese; }), cases.end());
    }
    // All targets stay open: each comes in front in turn.
    std::vector<std::unique_ptr<TargetWindow>> targets;
    for (const auto& c : cases)
        targets.push_back(std::make_unique<TargetWindow>(
            "VeltaE2ETitle" + std::to_string(targets.size()), c.title,
            TargetWindow::Bounds{150 + 20 * static_cast<int>(targets.size()), 260, 400, 300}, TargetWindow::Shown));
    for (size_t i = 0; i < targets.size(); ++i) {
        const HWND w = targets[i]->Handle();
        ASSERT_TRUE(BringToFront(w));
        HeldKey shift("shift");
        EXPECT_TRUE(MemoBecomes(ExpectedReport(cases[i].shown, ClassName(w), WindowRect(w), ClientRect(w))))
            << cases[i].name;
    }
}

TEST_F(ShiftTrigger, CapturesNothingWithVeltaInFrontOrWithCheckBox1Cleared)
{
    TargetWindow a("VeltaE2ETargetA", "Target A", {120, 300, 400, 250}, TargetWindow::Shown);
    TargetWindow b("VeltaE2ETargetB", "Target B", {300, 350, 450, 300}, TargetWindow::Shown);
    ASSERT_TRUE(BringToFront(a.Handle()));
    {
        HeldKey shift("shift");
        ASSERT_TRUE(MemoBecomes(ExpectedReport(a.Handle())));
    }

    ASSERT_TRUE(BringToFront(velta->Window()));
    {
        HeldKey shift("shift");
        EXPECT_TRUE(MemoStays(ExpectedReport(a.Handle()))) << "Velta in front";
        ASSERT_TRUE(BringToFront(b.Handle()));
        EXPECT_TRUE(MemoBecomes(ExpectedReport(b.Handle())))
            << "the same Shift press counts once another window is in front";
    }

    ASSERT_TRUE(BringToFront(velta->Window()));
    ASSERT_EQ(FocusOf(velta->Window()), velta->CheckBox1());
    Press("space");
    ASSERT_TRUE(WaitFor([&] { return !velta->Checked(velta->CheckBox1()); })) << "Space clears CheckBox1";
    ASSERT_TRUE(BringToFront(a.Handle()));
    const size_t plays = Plays().size();
    HeldKey shift("shift");
    EXPECT_TRUE(MemoStays(ExpectedReport(b.Handle()))) << "CheckBox1 cleared";
    if (HearsSounds()) {
        EXPECT_EQ(Plays().size(), plays);
    }
}

}  // namespace
}  // namespace e2e
