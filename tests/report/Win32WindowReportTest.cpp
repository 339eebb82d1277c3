// The window report against real windows of the Win32 desktop, and our
// formatting against the system's own wsprintfA.
#include "platform/win32/Win32DesktopServices.h"
#include "report/WindowReport.h"
#include "support/ExpectedTexts.h"
#include "support/FakeComponents.h"
#include "support/win32/DesktopWindows.h"
#include "support/win32/TestPlatform.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the window report against values taken straight from the Win32 API. Each test that needs
// a window creates a hidden one, lets AppendWindowReport write into a fake memo, and compares the
// text with a line built here by wsprintfA from GetWindowRect and GetClientRect. Coordinates that
// real windows would not give are fed in through an overridden GetWindowRect. The prefixes below
// are the label, a TAB and a colon, which is also what a line looks like when its value could not
// be read.
const std::string Title = std::string(ExpectedTexts::LabelTitle) + "\t:";
const std::string Class = std::string(ExpectedTexts::LabelClass) + "\t:";
const std::string Window = std::string(ExpectedTexts::LabelWindow) + "\t:";
const std::string Client = std::string(ExpectedTexts::LabelClient) + "\t:";

WindowHandle HandleOf(const TargetWindow& window) { return reinterpret_cast<WindowHandle>(window.Handle()); }

std::string WsprintfRect(const RECT& r)
{
    char text[1024];
    // Subtracts as unsigned because the signed difference may overflow, which is undefined. For
    // top -2147483648 and bottom 0 the height wraps to -2147483648.
    const auto minus = [](LONG a, LONG b) { return static_cast<LONG>(static_cast<ULONG>(a) - static_cast<ULONG>(b)); };
    wsprintfA(text, "(%d,%d)-(%d,%d) %dx%d", r.left, r.top, r.right, r.bottom, minus(r.right, r.left),
              minus(r.bottom, r.top));
    return text;
}

// Derives the client area's screen position from sizes alone: half the width difference is taken
// as the border at the left, right and bottom, and what remains lies above the client area. For a
// window (100,50)-(740,530) with a 624x442 client the border is (640-624)/2 = 8, the bottom 522
// and the top 522-442 = 80.
std::string ExpectedClientText(HWND window)
{
    RECT w, c;
    GetWindowRect(window, &w);
    // The client rectangle starts at (0,0), so its right and bottom are the width and height.
    GetClientRect(window, &c);
    const int border = ((w.right - w.left) - c.right) / 2;
    const int bottom = w.bottom - border;
    char text[1024];
    wsprintfA(text, "(%d,%d)-(%d,%d) %dx%d", w.left + border, bottom - c.bottom, w.right - border, bottom, c.right,
              c.bottom);
    return text;
}

TEST(Win32WindowReport, RealWindowsGiveTheirFourLines)
{
    const struct {
        const char* className;
        std::string title;
        bool japanese;
    } targets[] = {
        {"VeltaTestPlain", "Plain target", false},
        {"VeltaTestPercent", "100% %s %d done", false},
        {"VeltaTestJapanese", "\x83\x81\x83\x82\x92\xA0 \xB1\xB2\xB3", true},  // double-byte and half-width katakana
    };
    Win32DesktopServices desktop;
    for (const auto& t : targets) {
        // Without code page 932 only this row is skipped; the others are plain ASCII and still
        // run.
        if (t.japanese && !HasCodePage932()) {
            SkipCheck(NeedsCodePage932("a title in Japanese"));
            continue;
        }
        // The braces hold position and size, not two corners: 100+640 and 50+480 give the corner
        // (740,530) expected below.
        TargetWindow target(t.className, t.title, {100, 50, 640, 480}, TargetWindow::Hidden);
        ASSERT_NE(target.Handle(), nullptr);
        RECT w;
        GetWindowRect(target.Handle(), &w);
        FakeMemo memo;
        AppendWindowReport(desktop, HandleOf(target), memo);
        EXPECT_EQ(memo.text, Title + t.title + "\r\n" + Class + t.className + "\r\n" + Window + WsprintfRect(w) +
                                 "\r\n" + Client + ExpectedClientText(target.Handle()) + "\r\n")
            << t.className;
        // The comparison above reads the rectangle from the same system on both sides, so this
        // fixed text also pins the actual numbers.
        EXPECT_EQ(WsprintfRect(w), "(100,50)-(740,530) 640x480") << "the window lies where it was created";
    }
}

TEST(Win32WindowReport, InvalidHandleGivesFourBareLabels)
{
    Win32DesktopServices desktop;
    TargetWindow target("VeltaTestGone", "Gone", {0, 0, 100, 100}, TargetWindow::Hidden);
    // The handle is copied before the window is destroyed, so that the report is asked about a
    // window that no longer exists.
    const WindowHandle stale = HandleOf(target);
    DestroyWindow(target.Handle());
    FakeMemo memo;
    AppendWindowReport(desktop, stale, memo);
    EXPECT_EQ(memo.text, Title + "\r\n" + Class + "\r\n" + Window + "\r\n" + Client + "\r\n");
}

TEST(Win32WindowReport, LongTitleIsCutLikeTheSystemCutsIt)
{
    Win32DesktopServices desktop;
    // wsprintfA writes at most 1023 bytes and a terminator. The label, TAB and colon take 6,
    // leaving 1017 for the title: the first length just fits, the other two are cut.
    for (int length : {1017, 1018, 2000}) {
        const std::string title(length, 'w');
        TargetWindow target("VeltaTestLong", title, {0, 0, 100, 100}, TargetWindow::Hidden);
        FakeMemo memo;
        AppendWindowReport(desktop, HandleOf(target), memo);
        char expected[1024];
        wsprintfA(expected, "%s\t:%s", ExpectedTexts::LabelTitle, title.c_str());
        const std::string firstLine = memo.text.substr(0, memo.text.find("\r\n"));
        EXPECT_EQ(firstLine, expected) << "title of " << length << " bytes";
        EXPECT_EQ(firstLine.size(), Title.size() + std::min(length, 1017)) << "title of " << length << " bytes";
    }
}

// Whatever another program names its window, the report stays four lines.
TEST(Win32WindowReport, TitlesAndClassNamesStayOnTheirLines)
{
    // 509 characters make 1018 bytes, one more than fits. Cutting at 1017 would split the last
    // character, so 508 whole ones, 1016 bytes, are expected.
    std::string doubleByteTitle;
    for (int i = 0; i < 509; ++i)
        doubleByteTitle += "\x82\xA0";  // あ
    const struct {
        const char* className;
        std::string title;
        std::string shownClass, shownTitle;
    } targets[] = {
        {"VeltaTestForged", "Innocent\r\n" + Class + "Forged\r\n", "VeltaTestForged",
         "Innocent  " + Class + "Forged  "},
        {"VeltaTest\nLines\r", "Plain", "VeltaTest Lines ", "Plain"},
        {"VeltaTestDoubleByte", doubleByteTitle, "VeltaTestDoubleByte", doubleByteTitle.substr(0, 1016)},
    };
    Win32DesktopServices desktop;
    for (const auto& t : targets) {
        TargetWindow target(t.className, t.title, {0, 0, 100, 100}, TargetWindow::Hidden);
        ASSERT_NE(target.Handle(), nullptr) << t.shownClass;
        FakeMemo memo;
        AppendWindowReport(desktop, HandleOf(target), memo);
        // Only the title and class lines are compared. A break that got through would end one of
        // them early and shift what follows.
        const std::string expectedStart = Title + t.shownTitle + "\r\n" + Class + t.shownClass + "\r\n";
        EXPECT_TRUE(memo.text.compare(0, expectedStart.size(), expectedStart) == 0)
            << t.shownClass << ": the report begins " << memo.text.substr(0, 60);
    }
}

// Our rectangle text must be byte for byte what wsprintfA makes.
TEST(Win32WindowReport, RectangleTextMatchesWsprintf)
{
    const RECT rects[] = {
        {100, 50, 740, 530},
        {-4, -4, 804, 604},
        {0, 0, 0, 0},
        {-32000, -32000, -31840, -31973},
        {2147483647, -2147483647 - 1, 0, 0},
    };
    // Replaces just the rectangle read, so the formatter can be given coordinates at the limits of
    // a LONG. The handle is ignored, which is why the test can pass nullptr.
    struct FixedRect : Win32DesktopServices {
        RECT r;
        bool GetWindowRect(WindowHandle, Rect& rect) override
        {
            rect = {r.left, r.top, r.right, r.bottom};
            return true;
        }
    } desktop;
    for (const RECT& r : rects) {
        desktop.r = r;
        ReportBuffer text;
        ASSERT_TRUE(FormatWindowRect(desktop, nullptr, text));
        EXPECT_EQ(std::string(text), WsprintfRect(r));
    }
}

}  // namespace

// Titles and class names above are code page 932 bytes; the test desktop
// under Wine must read them as such, or the checks that need it would be
// skipped there unseen. Windows has a code page of its own choosing.
TEST(Win32WindowReport, WineTestDesktopRunsUnderCodePage932)
{
    if (!RunningUnderWine())
        GTEST_SKIP() << "the code page is the system's own here: " << GetACP();
    EXPECT_EQ(GetACP(), 932u);
}
