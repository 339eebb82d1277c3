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

class PrintTrigger : public Scenario {
protected:
    testing::AssertionResult ClipboardBecomesEmpty()
    {
        if (WaitFor([] { return clipboard::FormatCount() == 0; })) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "clipboard expected empty, holds " << clipboard::FormatCount()
                                           << " format(s)";
    }
};

TEST_F(PrintTrigger, BitmapFromWineOrFromXIsCapturedOnceAndTheClipboardEmptied)
{
    ASSERT_TRUE(Launch());
    velta->SetChecked(velta->CheckBox2(), true);
    TargetWindow a("VeltaE2EPrintA", "Print target A", {120, 300, 400, 250}, TargetWindow::Shown);
    TargetWindow b("VeltaE2EPrintB", "Print target B", {300, 350, 450, 300}, TargetWindow::Shown);
    Front(velta->Window());
    clipboard::PutText("on the clipboard when leaving Velta");
    Front(a.Handle());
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
    Front(b.Handle());
    StartHostShell("timeout 20 xclip -quiet -selection clipboard -t image/bmp -i " + UnixPath(WriteBmp()) +
              " >/dev/null 2>&1");
    EXPECT_TRUE(MemoBecomes(ExpectedReport(b.Handle()))) << "a BMP offered from the X side";
    EXPECT_TRUE(ClipboardBecomesEmpty());
    EXPECT_TRUE(PlaysBecome({SE0(), SE1(), SE1()}));
}

TEST_F(PrintTrigger, OffTheClipboardIsNeverTouched)
{
    ASSERT_TRUE(Launch());
    ASSERT_FALSE(velta->Checked(velta->CheckBox2()));
    clipboard::PutText("kept");
    TargetWindow a("VeltaE2EPrintA", "Print target A", {120, 300, 400, 250}, TargetWindow::Shown);
    Front(a.Handle());
    clipboard::PutBitmap();
    {
        // A Shift capture shows that polls ran while the bitmap waited.
        HeldKey shift("shift");
        ASSERT_TRUE(MemoBecomes(ExpectedReport(a.Handle())));
    }
    EXPECT_TRUE(clipboard::HasBitmap());

    clipboard::PutText("kept");
    Front(velta->Window());
    Front(a.Handle());
    Front(velta->Window());
    // Posted notices are taken before input: once the Tab is handled, so is
    // the loss of activation.
    ASSERT_TRUE(TabTo(velta->CheckBox2()));
    EXPECT_EQ(clipboard::Text(), "kept") << "leaving Velta with CheckBox2 off";
}

TEST_F(PrintTrigger, LockedClipboardGivesOneErrorBoxAndPollingGoesOn)
{
    ASSERT_TRUE(Launch());
    velta->SetChecked(velta->CheckBox2(), true);
    TargetWindow a("VeltaE2EPrintA", "Print target A", {120, 300, 400, 250}, TargetWindow::Shown);
    TargetWindow b("VeltaE2EPrintB", "Print target B", {300, 350, 450, 300}, TargetWindow::Shown);
    Front(velta->Window());
    clipboard::PutText("emptied when Velta loses activation");
    Front(a.Handle());
    ASSERT_TRUE(ClipboardBecomesEmpty());

    clipboard::Lock lock(true);  // a bitmap waits on a clipboard held open
    ASSERT_TRUE(WaitFor([&] { return velta->DialogBoxes().size() == 1; })) << "no error box appeared";
    const HWND box = velta->DialogBoxes().front();
    EXPECT_EQ(WindowText(box), "Velta");
    const std::string message = std::string(ExpectedTexts::ErrorClipboardOpen) + ".";  // the box adds the full stop
    bool messageShown = false;
    for (HWND child : ChildWindows(box)) messageShown = messageShown || WindowText(child) == message;
    EXPECT_TRUE(messageShown) << "the box shows " << Printable(message);
    EXPECT_TRUE(HoldsFor([&] { return velta->DialogBoxes().size() == 1; }, 1000))
        << "while the clipboard stays locked, exactly one box";
    EXPECT_EQ(velta->MemoText(), ExpectedReport(a.Handle())) << "the capture ran before the clipboard was emptied";

    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitFor([&] { return velta->DialogBoxes().empty(); }));
    lock.Release();
    // The closed box hands the activation back to Velta; let that settle
    // before another program comes in front: a focus move by Tab is handled
    // after it.
    Front(velta->Window());
    const bool onCheckBox1 = FocusOf(velta->Window()) == velta->CheckBox1();
    ASSERT_TRUE(TabTo(onCheckBox1 ? velta->CheckBox2() : velta->CheckBox1()));

    // A text on the clipboard shows when Velta has taken its loss of
    // activation (which empties the clipboard) before the bitmap comes.
    clipboard::PutText("emptied when Velta loses activation");
    Front(b.Handle());
    ASSERT_TRUE(ClipboardBecomesEmpty());
    clipboard::PutBitmap();
    EXPECT_TRUE(MemoBecomes(ExpectedReport(b.Handle()))) << "polling goes on after the box";
    EXPECT_TRUE(ClipboardBecomesEmpty());
    EXPECT_TRUE(velta->DialogBoxes().empty());
}

}  // namespace
}  // namespace e2e
