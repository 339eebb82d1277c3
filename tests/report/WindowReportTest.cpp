// The four report lines of one window, byte for byte.
#include "report/WindowReport.h"
#include "support/ExpectedTexts.h"
#include "support/FakeDesktop.h"

#include <gtest/gtest.h>

namespace {

// The labels, each followed by TAB and colon.
const std::string Title = std::string(ExpectedTexts::LabelTitle) + "\t:";
const std::string Class = std::string(ExpectedTexts::LabelClass) + "\t:";
const std::string Window = std::string(ExpectedTexts::LabelWindow) + "\t:";
const std::string Client = std::string(ExpectedTexts::LabelClient) + "\t:";

std::string Report(const std::string& title, const std::string& cls, const std::string& window,
                   const std::string& client)
{
    return Title + title + "\r\n" + Class + cls + "\r\n" + Window + window + "\r\n" + Client + client + "\r\n";
}

struct ReportCase {
    const char* name;
    FakeWindow window;
    std::string expected;
};

class WindowReportTest : public testing::Test {
protected:
    std::string ReportOf(WindowHandle window)
    {
        FakeMemo memo;
        AppendWindowReport(desktop, window, memo);
        return memo.text;
    }
    FakeDesktop desktop;
};

TEST_F(WindowReportTest, FormatsEachKindOfWindow)
{
    const std::string longTitle(2000, 'x');
    const ReportCase cases[] = {
        {"worked example", {"Editor", "Notepad", {100, 50, 740, 530}, {0, 0, 624, 442}},
         Report("Editor", "Notepad", "(100,50)-(740,530) 640x480", "(108,80)-(732,522) 624x442")},
        {"maximised at negative coordinates", {"Max", "C", {-4, -4, 804, 604}, {0, 0, 800, 570}},
         Report("Max", "C", "(-4,-4)-(804,604) 808x608", "(0,30)-(800,600) 800x570")},
        {"frameless", {"Bare", "C", {10, 20, 110, 220}, {0, 0, 100, 200}},
         Report("Bare", "C", "(10,20)-(110,220) 100x200", "(10,20)-(110,220) 100x200")},
        {"odd horizontal difference", {"Odd", "C", {0, 0, 641, 400}, {0, 0, 624, 370}},
         Report("Odd", "C", "(0,0)-(641,400) 641x400", "(8,22)-(633,392) 624x370")},
        {"client wider than window", {"Wide", "C", {0, 0, 100, 100}, {0, 0, 103, 90}},
         Report("Wide", "C", "(0,0)-(100,100) 100x100", "(-1,11)-(101,101) 103x90")},
        {"empty title", {"", "C", {0, 0, 10, 10}, {0, 0, 10, 10}},
         Report("", "C", "(0,0)-(10,10) 10x10", "(0,0)-(10,10) 10x10")},
        {"percent in title", {"100% %s %d", "C", {0, 0, 10, 10}, {0, 0, 10, 10}},
         Report("100% %s %d", "C", "(0,0)-(10,10) 10x10", "(0,0)-(10,10) 10x10")},
        {"code page 932 title", {"\x83\x81\x83\x82\x92\xA0", "\x82\xA0", {0, 0, 10, 10}, {0, 0, 10, 10}},
         Report("\x83\x81\x83\x82\x92\xA0", "\x82\xA0", "(0,0)-(10,10) 10x10", "(0,0)-(10,10) 10x10")},
        {"title of 1017 bytes", {std::string(1017, 'a'), "C", {0, 0, 1, 1}, {0, 0, 1, 1}},
         Report(std::string(1017, 'a'), "C", "(0,0)-(1,1) 1x1", "(0,0)-(1,1) 1x1")},
        {"title of 1018 bytes", {std::string(1018, 'a'), "C", {0, 0, 1, 1}, {0, 0, 1, 1}},
         Report(std::string(1017, 'a'), "C", "(0,0)-(1,1) 1x1", "(0,0)-(1,1) 1x1")},
        {"title of 2000 bytes", {longTitle, "C", {0, 0, 1, 1}, {0, 0, 1, 1}},
         Report(std::string(1017, 'x'), "C", "(0,0)-(1,1) 1x1", "(0,0)-(1,1) 1x1")},
    };
    for (const auto& c : cases) {
        desktop.windows.clear();
        EXPECT_EQ(ReportOf(desktop.AddWindow(c.window)), c.expected) << c.name;
    }
}

TEST_F(WindowReportTest, ExtremeCoordinatesWrapInsteadOfOverflowing)
{
    WindowHandle w = desktop.AddWindow({"T", "C", {-2147483647 - 1, 0, 2147483647, 1}, {0, 0, 1, 1}});
    ReportBuffer text;
    ASSERT_TRUE(FormatWindowRect(desktop, w, text));
    EXPECT_STREQ(text, "(-2147483648,0)-(2147483647,1) -1x1");
}

TEST_F(WindowReportTest, InvalidHandleGivesFourBareLabels)
{
    desktop.AddWindow({"Other", "C", {0, 0, 1, 1}, {0, 0, 1, 1}});
    EXPECT_EQ(ReportOf(reinterpret_cast<WindowHandle>(0xDEAD)), Title + "\r\n" + Class + "\r\n" + Window +
                                                                    "\r\n" + Client + "\r\n");
}

TEST_F(WindowReportTest, EachFailedReadLeavesOnlyItsOwnLineBare)
{
    WindowHandle w = desktop.AddWindow({"T", "C", {100, 50, 740, 530}, {0, 0, 624, 442}});
    const std::string window = "(100,50)-(740,530) 640x480";
    const std::string client = "(108,80)-(732,522) 624x442";
    const struct {
        Call failing;
        std::string expected;
    } cases[] = {
        {Call::GetWindowTextA, Report("", "C", window, client)},
        {Call::GetClassNameA, Report("T", "", window, client)},
        {Call::GetWindowRect, Report("T", "C", "", "")},
        {Call::GetClientRect, Report("T", "C", window, "")},
    };
    for (const auto& c : cases) {
        desktop.failing = {c.failing};
        EXPECT_EQ(ReportOf(w), c.expected) << "failing call " << static_cast<int>(c.failing);
    }
}

TEST_F(WindowReportTest, ClientRectIsNotReadWhenWindowRectFails)
{
    WindowHandle w = desktop.AddWindow({"T", "C", {0, 0, 1, 1}, {0, 0, 1, 1}});
    desktop.failing = {Call::GetWindowRect};
    ReportBuffer text = "untouched";
    EXPECT_FALSE(FormatClientRect(desktop, w, text));
    EXPECT_FALSE(FormatWindowRect(desktop, w, text));
    EXPECT_STREQ(text, "untouched");
    EXPECT_EQ(desktop.CallCount(Call::GetClientRect), 0);
}

TEST_F(WindowReportTest, ReadsItemsInOrderAndTheWindowRectTwice)
{
    WindowHandle w = desktop.AddWindow({"T", "C", {0, 0, 1, 1}, {0, 0, 1, 1}});
    ReportOf(w);
    const std::vector<Call> expected = {Call::GetWindowTextA, Call::GetClassNameA, Call::GetWindowRect,
                                        Call::GetWindowRect, Call::GetClientRect};
    EXPECT_EQ(desktop.calls, expected);
}

TEST_F(WindowReportTest, WindowMovingBetweenTheTwoReadsShowsBothPositions)
{
    WindowHandle w = desktop.AddWindow({"T", "C", {100, 50, 740, 530}, {0, 0, 624, 442}});
    desktop.beforeCall = [&](Call call) {
        if (call == Call::GetWindowRect && desktop.CallCount(Call::GetWindowRect) == 1)
            desktop.Window(w).windowRect = {101, 50, 741, 530};
    };
    EXPECT_EQ(ReportOf(w), Report("T", "C", "(100,50)-(740,530) 640x480", "(109,80)-(733,522) 624x442"));
}

}  // namespace
