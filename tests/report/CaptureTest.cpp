// Capture of the foreground window into the memo, and the tick on a change.
#include "report/Capture.h"
#include "support/ExpectedTexts.h"
#include "support/FakeComponents.h"
#include "support/FakeDesktop.h"

#include <gtest/gtest.h>

namespace {

// Drives CaptureForegroundInto with a fake desktop and a fake memo, then checks the memo text, the
// sounds recorded and the global LastReport. LastReport outlives a test, so SetUp clears it before
// placing one window in front; without that, a first capture could match a report left by an
// earlier test and stay silent. The tests change the fake desktop between captures and count the
// sounds that follow.
class CaptureTest : public testing::Test {
protected:
    void SetUp() override
    {
        LastReport.clear();
        target = desktop.AddWindow({"Target", "TargetClass", {100, 50, 740, 530}, {0, 0, 624, 442}});
        desktop.foreground = target;
    }
    void Capture() { CaptureForegroundInto(memo, desktop); }
    int Ticks() const { return static_cast<int>(desktop.sounds.size()); }

    FakeDesktop desktop;
    FakeMemo memo;
    WindowHandle target = nullptr;
};

TEST_F(CaptureTest, FirstCaptureTicksOnceAndRepeatsAreSilent)
{
    Capture();
    EXPECT_EQ(desktop.sounds, std::vector<std::string>{"SE1"});
    EXPECT_EQ(LastReport, memo.text);
    EXPECT_NE(memo.text.find(std::string(ExpectedTexts::LabelTitle) + "\t:Target\r\n"), std::string::npos) << memo.text;
    const std::string first = memo.text;
    Capture();
    Capture();
    EXPECT_EQ(Ticks(), 1);
    EXPECT_EQ(memo.text, first) << "the memo is rebuilt to the same text";
}

TEST_F(CaptureTest, MemoIsRebuiltFromEmptyAtEveryCapture)
{
    memo.text = "left over\r\n";
    Capture();
    // Searching backwards from position 0 can match only at the start, so npos means the text no
    // longer begins with the leftover.
    EXPECT_EQ(memo.text.rfind("left over", 0), std::string::npos);
    EXPECT_EQ(memo.text.substr(0, 4), ExpectedTexts::LabelTitle);
}

TEST_F(CaptureTest, MemoIsToldToShowOnlyTheFinishedReport)
{
    Capture();
    // The second capture takes the path without a foreground window, where the update calls must
    // balance as well.
    desktop.foreground = nullptr;
    Capture();
    EXPECT_EQ(memo.changesShownAtOnce, 0);
    EXPECT_EQ(memo.updating, 0) << "every BeginUpdate has its EndUpdate";
}

TEST_F(CaptureTest, OnePixelMoveTicksAgain)
{
    Capture();
    // Both edges move together, so the size stays 640x480 and only the coordinates in the report
    // change.
    desktop.Window(target).windowRect.left += 1;
    desktop.Window(target).windowRect.right += 1;
    Capture();
    EXPECT_EQ(Ticks(), 2);
    EXPECT_EQ(LastReport, memo.text);
}

TEST_F(CaptureTest, AnotherWindowInFrontTicks)
{
    Capture();
    desktop.foreground = desktop.AddWindow({"Other", "TargetClass", {100, 50, 740, 530}, {0, 0, 624, 442}});
    Capture();
    EXPECT_EQ(Ticks(), 2);
}

TEST_F(CaptureTest, NoForegroundWindowEmptiesTheMemoAndTicksOnlyAfterAReport)
{
    desktop.foreground = nullptr;
    Capture();
    EXPECT_EQ(memo.text, "");
    EXPECT_EQ(Ticks(), 0) << "empty after empty is no change";

    desktop.foreground = target;
    Capture();
    desktop.foreground = nullptr;
    Capture();
    EXPECT_EQ(memo.text, "");
    EXPECT_EQ(LastReport, "");
    // One tick for empty to report, one for report to empty; the first capture added none.
    EXPECT_EQ(Ticks(), 2);
}

TEST_F(CaptureTest, ComparisonIsCaseSensitive)
{
    Capture();
    desktop.Window(target).title = "TARGET";
    Capture();
    EXPECT_EQ(Ticks(), 2);
}

TEST_F(CaptureTest, FailedSoundLeavesTheReportStored)
{
    desktop.failing = {Call::PlaySoundA};
    Capture();
    EXPECT_EQ(LastReport, memo.text);
    EXPECT_FALSE(LastReport.empty());
}

}  // namespace
