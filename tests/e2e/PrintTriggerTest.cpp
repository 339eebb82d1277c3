// The Print trigger: with CheckBox2 on and Velta in the background, a
// bitmap arriving on the clipboard (as Print Screen puts one) is captured
// and the clipboard emptied; with it off the clipboard is left alone.
#include "Scenario.h"
#include "support/win32/TestPlatform.h"

#include <fstream>

namespace e2e {
namespace {

// An 8 x 8 24-bit BMP file, as a screenshot tool on the X side would offer.
std::string WriteBmp()
{
    const std::string path = WorkDir() + "\\print.bmp";
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    const DWORD pixels = 8 * 8 * 3;
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + pixels;
    info.biSize = sizeof info;
    info.biWidth = info.biHeight = 8;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out << std::string(pixels, '\x40');
    return path;
}

// The target windows are made before Velta starts: a window shown later
// would take the front from Velta, whose posted notice of that loss of
// activation (with CheckBox2 on, an emptying of the clipboard) may be taken
// only after the scenario has put its own text there, under load even after
// the scenario's own switch, so that the emptying the scenario waits for is
// the earlier one and the later one meets the clipboard it holds.
class PrintTrigger : public Scenario {
protected:
    testing::AssertionResult ClipboardBecomesEmpty()
    {
        if (WaitFor([] { return clipboard::FormatCount() == 0; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "clipboard expected empty, holds " << clipboard::FormatCount() << " format(s)";
    }
};

TEST_F(PrintTrigger, BitmapFromWineOrFromXIsCapturedOnceAndTheClipboardEmptied)
{
    TargetWindow a("VeltaE2EPrintA", "Print target A", {120, 300, 400, 250}, TargetWindow::Shown);
    TargetWindow b("VeltaE2EPrintB", "Print target B", {300, 350, 450, 300}, TargetWindow::Shown);
    ASSERT_TRUE(Launch());
    velta->SetChecked(velta->CheckBox2(), true);
    ASSERT_TRUE(BringToFront(velta->Window()));
    clipboard::PutText("on the clipboard when leaving Velta");
    ASSERT_TRUE(BringToFront(a.Handle()));
    EXPECT_TRUE(ClipboardBecomesEmpty()) << "leaving Velta with CheckBox2 on";
    EXPECT_EQ(velta->MemoText(), "") << "leaving Velta captures nothing";

    clipboard::PutBitmap();
    EXPECT_TRUE(MemoBecomes(ExpectedReport(a.Handle())));
    EXPECT_TRUE(ClipboardBecomesEmpty());
    if (HearsSounds()) {
        EXPECT_TRUE(PlaysBecome({SE0(), SE1()}));
    }

    if (TestingAsWindows()) {
        SkipCheck(NeedsUnixSide("a BMP offered from the X side with xclip"));
        return;
    }
    ASSERT_TRUE(BringToFront(b.Handle()));
    ASSERT_TRUE(clipboard::OfferBitmapFromX(UnixPath(WriteBmp()))) << "no offer from the X side reached Windows";
    EXPECT_TRUE(MemoBecomes(ExpectedReport(b.Handle()))) << "a BMP offered from the X side";
    EXPECT_TRUE(ClipboardBecomesEmpty());
    EXPECT_TRUE(PlaysBecome({SE0(), SE1(), SE1()}));
}

TEST_F(PrintTrigger, OffTheClipboardIsNeverTouched)
{
    TargetWindow a("VeltaE2EPrintA", "Print target A", {120, 300, 400, 250}, TargetWindow::Shown);
    ASSERT_TRUE(Launch());
    ASSERT_FALSE(velta->Checked(velta->CheckBox2()));
    clipboard::PutText("kept");
    ASSERT_TRUE(BringToFront(a.Handle()));
    clipboard::PutBitmap();
    {
        // A Shift capture shows that polls ran while the bitmap waited.
        HeldKey shift("shift");
        ASSERT_TRUE(MemoBecomes(ExpectedReport(a.Handle())));
    }
    EXPECT_TRUE(clipboard::HasBitmap());

    clipboard::PutText("kept");
    ASSERT_TRUE(BringToFront(velta->Window()));
    ASSERT_TRUE(BringToFront(a.Handle()));
    ASSERT_TRUE(BringToFront(velta->Window()));
    // Posted notices are taken before input: once the Tab is handled, so is
    // the loss of activation.
    ASSERT_TRUE(TabTo(velta->CheckBox2()));
    EXPECT_EQ(clipboard::Text(), "kept") << "leaving Velta with CheckBox2 off";
}

TEST_F(PrintTrigger, LockedClipboardGivesOneErrorBoxAndPollingGoesOn)
{
    TargetWindow a("VeltaE2EPrintA", "Print target A", {120, 300, 400, 250}, TargetWindow::Shown);
    TargetWindow b("VeltaE2EPrintB", "Print target B", {300, 350, 450, 300}, TargetWindow::Shown);
    ASSERT_TRUE(Launch());
    velta->SetChecked(velta->CheckBox2(), true);
    ASSERT_TRUE(BringToFront(velta->Window()));
    clipboard::PutText("emptied when Velta loses activation");
    ASSERT_TRUE(BringToFront(a.Handle()));
    ASSERT_TRUE(ClipboardBecomesEmpty());

    clipboard::HeldElsewhere held(true);  // a bitmap waits on a clipboard held open
    ASSERT_TRUE(WaitFor([&] { return velta->DialogBoxes().size() == 1; })) << "no error box appeared";
    const HWND box = velta->DialogBoxes().front();
    EXPECT_EQ(AnsweredText(box), "Velta");
    const std::string message = std::string(ExpectedTexts::ErrorClipboardOpen) + ".";  // the box adds the full stop
    bool messageShown = false;
    for (HWND child : ChildWindows(box))
        messageShown = messageShown || AnsweredText(child) == message;
    EXPECT_TRUE(messageShown) << "the box shows " << Printable(message);
    EXPECT_TRUE(HoldsFor([&] { return velta->DialogBoxes().size() == 1; }, 1000))
        << "while the clipboard stays locked, exactly one box";
    EXPECT_EQ(velta->MemoText(), ExpectedReport(a.Handle())) << "the capture ran before the clipboard was emptied";

    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitFor([&] { return velta->DialogBoxes().empty(); }));
    held.Release();
    // The closed box hands the activation back to Velta; let that settle
    // before another program comes in front: a focus move by Tab is handled
    // after it.
    ASSERT_TRUE(BringToFront(velta->Window()));
    const bool onCheckBox1 = FocusOf(velta->Window()) == velta->CheckBox1();
    ASSERT_TRUE(TabTo(onCheckBox1 ? velta->CheckBox2() : velta->CheckBox1()));

    // A text on the clipboard shows when Velta has taken its loss of
    // activation (which empties the clipboard) before the bitmap comes.
    clipboard::PutText("emptied when Velta loses activation");
    ASSERT_TRUE(BringToFront(b.Handle()));
    ASSERT_TRUE(ClipboardBecomesEmpty());
    clipboard::PutBitmap();
    EXPECT_TRUE(MemoBecomes(ExpectedReport(b.Handle()))) << "polling goes on after the box";
    EXPECT_TRUE(ClipboardBecomesEmpty());
    EXPECT_TRUE(velta->DialogBoxes().empty());
}

// Closing Velta while its poll waits for a clipboard that another program
// holds ends it at once: no box after the close, and nothing touches the
// clipboard on the way out, so the bitmap stays.
TEST_F(PrintTrigger, CloseDuringTheClipboardWaitEndsVeltaAtOnceAndLeavesTheClipboardAlone)
{
    const struct {
        const char* name;
        UINT message;
        WPARAM command;
    } closes[] = {
        {"WM_CLOSE", WM_CLOSE, 0},
        {"the system menu's Close", WM_SYSCOMMAND, SC_CLOSE},
    };
    for (const auto& c : closes) {
        SCOPED_TRACE(c.name);
        TargetWindow a("VeltaE2EPrintA", "Print target A", {120, 300, 400, 250}, TargetWindow::Shown);
        ASSERT_TRUE(Launch());
        velta->SetChecked(velta->CheckBox2(), true);
        ASSERT_TRUE(BringToFront(velta->Window()));
        clipboard::PutText("emptied when Velta loses activation");
        ASSERT_TRUE(BringToFront(a.Handle()));
        ASSERT_TRUE(ClipboardBecomesEmpty());

        clipboard::HeldElsewhere held(true);
        ASSERT_TRUE(MemoBecomes(ExpectedReport(a.Handle()))) << "the poll captured, and now waits for the clipboard";
        const DWORD seen = GetTickCount();
        PostMessageA(velta->Window(), c.message, c.command, 0);
        const DWORD posted = GetTickCount();
        const DWORD code = velta->WaitForExit(1500);
        EXPECT_EQ(code, 0u) << "Velta ended within about a second, while the clipboard was held; the close was posted "
                            << posted - seen << " ms after the capture was seen, Velta was still running "
                            << GetTickCount() - posted << " ms after it, with " << velta->DialogBoxes().size()
                            << " error box(es) open";
        held.Release();
        EXPECT_TRUE(clipboard::HasBitmap()) << "the bitmap is still on the clipboard";
        velta.reset();
    }
}

// Switching to the program that holds the clipboard and back to the box,
// as a person freeing the clipboard would, opens no second box: the loss of
// activation leaves the clipboard to a busy poll, and a box already open
// takes no other.
TEST_F(PrintTrigger, SwitchingAwayAndBackDuringAnErrorBoxOpensNoSecondBox)
{
    const struct {
        const char* name;
        bool bitmap;  // with a bitmap the poll fails first, else the loss of activation
    } boxes[] = {
        {"the poll's box", true},
        {"the deactivation's box", false},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        TargetWindow a("VeltaE2EPrintA", "Print target A", {120, 300, 400, 250}, TargetWindow::Shown);
        ASSERT_TRUE(Launch());
        velta->SetChecked(velta->CheckBox2(), true);
        ASSERT_TRUE(BringToFront(velta->Window()));
        clipboard::PutText("emptied when Velta loses activation");
        if (b.bitmap) {
            // Another program in front already: the poll meets the held clipboard.
            ASSERT_TRUE(BringToFront(a.Handle()));
            ASSERT_TRUE(ClipboardBecomesEmpty());
        }
        clipboard::HeldElsewhere held(b.bitmap);
        if (!b.bitmap) {
            ASSERT_TRUE(BringToFront(a.Handle()));  // the loss of activation meets the held clipboard
        }
        ASSERT_TRUE(WaitFor([&] { return velta->DialogBoxes().size() == 1; })) << "no error box appeared";
        EXPECT_EQ(velta->MemoText(), b.bitmap ? ExpectedReport(a.Handle()) : "") << "the box is the one of " << b.name;
        const HWND box = velta->DialogBoxes().front();
        // The box shows before it has activated itself, and its activation
        // would undo a switch made meanwhile.
        ASSERT_TRUE(WaitFor([&] { return IsChild(box, FocusOf(box)); })) << "the box did not take the focus";
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(BringToFront(a.Handle()));
            ASSERT_TRUE(BringToFront(box));
        }
        EXPECT_TRUE(HoldsFor([&] { return velta->DialogBoxes().size() == 1; }, 1000)) << "exactly one box";
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        held.Release();
        velta.reset();
    }
}

}  // namespace
}  // namespace e2e
