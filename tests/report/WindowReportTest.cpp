// The four report lines of one window, byte for byte.
#include "report/WindowReport.h"
#include "support/ExpectedTexts.h"
#include "support/FakeComponents.h"
#include "support/FakeDesktop.h"

#include <gtest/gtest.h>

namespace {

// The labels, each followed by TAB and colon.
const std::string Title = std::string(ExpectedTexts::LabelTitle) + "\t:";
const std::string Class = std::string(ExpectedTexts::LabelClass) + "\t:";
const std::string Window = std::string(ExpectedTexts::LabelWindow) + "\t:";
const std::string Client = std::string(ExpectedTexts::LabelClient) + "\t:";

// Builds the complete expected report. An empty argument leaves a bare label, which is also how a
// failed read is expected to show.
std::string Report(const std::string& title, const std::string& cls, const std::string& window,
                   const std::string& client)
{
    return Title + title + "\r\n" + Class + cls + "\r\n" + Window + window + "\r\n" + Client + client + "\r\n";
}

// One row of the table: the window given to the fake desktop and the complete report expected for
// it. Both rectangles in the window are corner coordinates, the client one starting at (0,0).
struct ReportCase {
    const char* name;
    FakeWindow window;
    std::string expected;
};

class WindowReportTest : public testing::Test {
protected:
    // A new memo for each call keeps the text of one report out of the next; the desktop is shared
    // within the test.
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
    // Client positions follow from a border of half the width difference, used at the sides and
    // the bottom. The division truncates toward zero. In the odd case 641-624 = 17 gives 8, so the
    // printed edges 8 and 633 lie 625 apart although the width reads 624. With the client wider
    // than the window, 100-103 = -3 gives -1, not -2, which moves the left edge to -1 and the
    // bottom to 101.
    const ReportCase cases[] = {
        {"worked example",
         {"Editor", "Notepad", {100, 50, 740, 530}, {0, 0, 624, 442}},
         Report("Editor", "Notepad", "(100,50)-(740,530) 640x480", "(108,80)-(732,522) 624x442")},
        {"maximised at negative coordinates",
         {"Max", "C", {-4, -4, 804, 604}, {0, 0, 800, 570}},
         Report("Max", "C", "(-4,-4)-(804,604) 808x608", "(0,30)-(800,600) 800x570")},
        {"frameless",
         {"Bare", "C", {10, 20, 110, 220}, {0, 0, 100, 200}},
         Report("Bare", "C", "(10,20)-(110,220) 100x200", "(10,20)-(110,220) 100x200")},
        {"odd horizontal difference",
         {"Odd", "C", {0, 0, 641, 400}, {0, 0, 624, 370}},
         Report("Odd", "C", "(0,0)-(641,400) 641x400", "(8,22)-(633,392) 624x370")},
        {"client wider than window",
         {"Wide", "C", {0, 0, 100, 100}, {0, 0, 103, 90}},
         Report("Wide", "C", "(0,0)-(100,100) 100x100", "(-1,11)-(101,101) 103x90")},
        {"empty title",
         {"", "C", {0, 0, 10, 10}, {0, 0, 10, 10}},
         Report("", "C", "(0,0)-(10,10) 10x10", "(0,0)-(10,10) 10x10")},
        {"percent in title",
         {"100% %s %d", "C", {0, 0, 10, 10}, {0, 0, 10, 10}},
         Report("100% %s %d", "C", "(0,0)-(10,10) 10x10", "(0,0)-(10,10) 10x10")},
        {"code page 932 title",
         {"\x83\x81\x83\x82\x92\xA0", "\x82\xA0", {0, 0, 10, 10}, {0, 0, 10, 10}},
         Report("\x83\x81\x83\x82\x92\xA0", "\x82\xA0", "(0,0)-(10,10) 10x10", "(0,0)-(10,10) 10x10")},
        {"title of 1017 bytes",
         {std::string(1017, 'a'), "C", {0, 0, 1, 1}, {0, 0, 1, 1}},
         Report(std::string(1017, 'a'), "C", "(0,0)-(1,1) 1x1", "(0,0)-(1,1) 1x1")},
        {"title of 1018 bytes",
         {std::string(1018, 'a'), "C", {0, 0, 1, 1}, {0, 0, 1, 1}},
         Report(std::string(1017, 'a'), "C", "(0,0)-(1,1) 1x1", "(0,0)-(1,1) 1x1")},
        {"title of 2000 bytes",
         {longTitle, "C", {0, 0, 1, 1}, {0, 0, 1, 1}},
         Report(std::string(1017, 'x'), "C", "(0,0)-(1,1) 1x1", "(0,0)-(1,1) 1x1")},
    };
    for (const auto& c : cases) {
        desktop.windows.clear();
        EXPECT_EQ(ReportOf(desktop.AddWindow(c.window)), c.expected) << c.name;
    }
}

// A title or class name never adds lines of its own to the report: each CR
// and LF byte shows as one space, every other byte as it is.
TEST_F(WindowReportTest, LineBreaksInTitleAndClassNameShowAsSpaces)
{
    // Bytes are replaced one for one, so a CR LF pair becomes two spaces and the length stays the
    // same.
    const struct {
        const char* name;
        std::string title, className;
        std::string shownTitle, shownClass;
    } cases[] = {
        {"forged class line", "Innocent\r\n" + Class + "Forged\r\n", "C", "Innocent  " + Class + "Forged  ", "C"},
        {"lone CR and LF", "a\rb\nc", "C\r", "a b c", "C "},
        {"line break in the class name", "T", "Velta\nClass", "T", "Velta Class"},
        {"TAB and double-byte characters kept", "\t\x83\x81\r\n\x92\xA0", "\x82\xA0\n", "\t\x83\x81  \x92\xA0",
         "\x82\xA0 "},
    };
    for (const auto& c : cases) {
        desktop.windows.clear();
        const WindowHandle w = desktop.AddWindow({c.title, c.className, {0, 0, 10, 10}, {0, 0, 10, 10}});
        EXPECT_EQ(ReportOf(w), Report(c.shownTitle, c.shownClass, "(0,0)-(10,10) 10x10", "(0,0)-(10,10) 10x10"))
            << c.name;
    }
}

// A cut title line ends on a whole character: the memo would take a lone
// lead byte together with the CR LF after it and lose the line's end.
TEST_F(WindowReportTest, LongTitleIsCutOnAWholeCharacter)
{
    const auto repeated = [](const std::string& character, int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += character;
        return text;
    };
    const std::string a = "\x82\xA0";       // あ
    const std::string smallA = "\x82\x9F";  // ぁ: its trail byte has a lead byte's value
    // The title has room for 1017 bytes. 509 double-byte characters are 1018 bytes, so the cut
    // leaves a lone lead byte that must go too, giving 1016. With an "x" in front, byte 1017 ends
    // a whole character and nothing more may be dropped, although that last byte looks like a lead
    // byte. Telling the two apart means walking the text from its start rather than looking at the
    // final byte.
    const struct {
        const char* name;
        std::string title, shown;
    } cases[] = {
        {"509 double-byte characters", repeated(a, 509), repeated(a, 508)},
        {"trail bytes of lead-byte value, split", repeated(smallA, 509), repeated(smallA, 508)},
        {"trail bytes of lead-byte value, whole", "x" + repeated(smallA, 509), "x" + repeated(smallA, 508)},
        {"half-width katakana are single bytes", std::string(1100, '\xB1'), std::string(1017, '\xB1')},
    };
    for (const auto& c : cases) {
        desktop.windows.clear();
        const WindowHandle w = desktop.AddWindow({c.title, "C", {0, 0, 1, 1}, {0, 0, 1, 1}});
        const std::string report = ReportOf(w);
        const std::string expected = Report(c.shown, "C", "(0,0)-(1,1) 1x1", "(0,0)-(1,1) 1x1");
        // Compared as a bool so that a failure prints the two line lengths instead of reports over
        // a thousand bytes long.
        EXPECT_TRUE(report == expected) << c.name << ": a title line of " << report.find("\r\n") << " bytes, expected "
                                        << expected.find("\r\n");
    }
}

TEST_F(WindowReportTest, ExtremeCoordinatesWrapInsteadOfOverflowing)
{
    // The width is 2147483647 - (-2147483648) = 4294967295, which wraps to -1 in 32 bits.
    WindowHandle w = desktop.AddWindow({"T", "C", {-2147483647 - 1, 0, 2147483647, 1}, {0, 0, 1, 1}});
    ReportBuffer text;
    ASSERT_TRUE(FormatWindowRect(desktop, w, text));
    EXPECT_STREQ(text, "(-2147483648,0)-(2147483647,1) -1x1");
}

TEST_F(WindowReportTest, InvalidHandleGivesFourBareLabels)
{
    // Another window exists, so a lookup that fell back to whatever window is there would show its
    // title.
    desktop.AddWindow({"Other", "C", {0, 0, 1, 1}, {0, 0, 1, 1}});
    EXPECT_EQ(ReportOf(reinterpret_cast<WindowHandle>(0xDEAD)),
              Title + "\r\n" + Class + "\r\n" + Window + "\r\n" + Client + "\r\n");
}

TEST_F(WindowReportTest, EachFailedReadLeavesOnlyItsOwnLineBare)
{
    WindowHandle w = desktop.AddWindow({"T", "C", {100, 50, 740, 530}, {0, 0, 624, 442}});
    const std::string window = "(100,50)-(740,530) 640x480";
    const std::string client = "(108,80)-(732,522) 624x442";
    // A failed GetWindowRect empties two lines, because the client line is positioned from the
    // window rectangle. A failed GetClientRect costs only the client line.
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
        // The assignment replaces the previous set, so a single call fails in each round while the
        // window stays the same.
        desktop.failing = {c.failing};
        EXPECT_EQ(ReportOf(w), c.expected) << "failing call " << static_cast<int>(c.failing);
    }
}

TEST_F(WindowReportTest, ClientRectIsNotReadWhenWindowRectFails)
{
    WindowHandle w = desktop.AddWindow({"T", "C", {0, 0, 1, 1}, {0, 0, 1, 1}});
    desktop.failing = {Call::GetWindowRect};
    // The marker text shows that a formatter returning false has not written to the caller's
    // buffer.
    ReportBuffer text = "untouched";
    EXPECT_FALSE(FormatClientRect(desktop, w, text));
    EXPECT_FALSE(FormatWindowRect(desktop, w, text));
    EXPECT_STREQ(text, "untouched");
    // The window rectangle is read first, and its failure ends the work before the client
    // rectangle is asked for.
    EXPECT_EQ(desktop.CallCount(Call::GetClientRect), 0);
}

// The window line and the client line each read the window where it is then.
TEST_F(WindowReportTest, WindowMovingBetweenTheTwoReadsShowsBothPositions)
{
    WindowHandle w = desktop.AddWindow({"T", "C", {100, 50, 740, 530}, {0, 0, 624, 442}});
    // Moves the window one pixel right after the first rectangle read and before the second. The
    // window line keeps 100 and 740, while the client line is worked out from 101 and 741 with a
    // border of 8, giving 109 and 733.
    desktop.beforeCall = [&](Call call) {
        if (call == Call::GetWindowRect && desktop.CallCount(Call::GetWindowRect) == 1)
            desktop.Window(w).windowRect = {101, 50, 741, 530};
    };
    EXPECT_EQ(ReportOf(w), Report("T", "C", "(100,50)-(740,530) 640x480", "(109,80)-(733,522) 624x442"));
}

}  // namespace
