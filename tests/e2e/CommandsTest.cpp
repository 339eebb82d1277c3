// Copy and Exit, by access key, by Alt plus the key and by click; Alt+F4.
#include "Scenario.h"
#include "support/win32/TestPlatform.h"
#include "support/win32/XText.h"

namespace e2e {
namespace {

class Commands : public Scenario {
protected:
    // Switches the Print trigger on from the keyboard, leaving the focus on it.
    bool CheckBox2OnByKeyboard()
    {
        if (!TabTo(velta->CheckBox2()))
            return false;
        if (!velta->Checked(velta->CheckBox2()))
            Press("space");
        return WaitFor([&] { return velta->Checked(velta->CheckBox2()); });
    }
    testing::AssertionResult CheckBox2Cleared()
    {
        if (WaitFor([&] { return !velta->Checked(velta->CheckBox2()); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "CheckBox2 expected unchecked, is checked";
    }
};

TEST_F(Commands, CopyPutsExactlyTheMemoTextOnTheClipboard)
{
    ASSERT_TRUE(Launch());
    const HWND form = velta->Window();
    TargetWindow target("VeltaE2ECopy", "Copy target", {120, 300, 400, 250}, TargetWindow::Shown);
    ASSERT_TRUE(BringToFront(target.Handle()));
    const std::string report = ExpectedReport(target.Handle());
    {
        HeldKey shift("shift");
        ASSERT_TRUE(MemoBecomes(report));
    }
    ASSERT_TRUE(BringToFront(form));

    // C alone, with the focus on a check box.
    ASSERT_TRUE(CheckBox2OnByKeyboard());
    clipboard::PutBitmap();
    DWORD before = GetClipboardSequenceNumber();
    Press("c");
    EXPECT_TRUE(ClipboardTextBecomes(report, before)) << "C on a check box";
    EXPECT_FALSE(clipboard::HasBitmap()) << "what the clipboard held before is gone";
    EXPECT_TRUE(CheckBox2Cleared());
    EXPECT_TRUE(velta->Checked(velta->CheckBox1())) << "Copy never touches CheckBox1";
    if (TestingAsWindows())
        SkipCheck(NeedsUnixSide("the X side reads the copied text with xclip"));
    else
        EXPECT_EQ(clipboard::XText(), AsXText(report)) << "the X side reads the same text";

    // In the memo, C alone does nothing; Alt+C copies.
    ASSERT_TRUE(CheckBox2OnByKeyboard());
    clipboard::PutText("before");
    ASSERT_TRUE(TabTo(velta->Memo1()));
    Press("c");
    ASSERT_TRUE(TabTo(velta->Button1())) << "the Tab after C shows that C has been handled";
    EXPECT_EQ(clipboard::Text(), "before") << "C alone in the memo";
    ASSERT_TRUE(TabTo(velta->Memo1(), Backwards));
    before = GetClipboardSequenceNumber();
    Press("alt+c");
    EXPECT_TRUE(ClipboardTextBecomes(report, before)) << "Alt+C in the memo";
    EXPECT_TRUE(CheckBox2Cleared());

    // A click on the button.
    ASSERT_TRUE(CheckBox2OnByKeyboard());
    clipboard::PutText("before");
    before = GetClipboardSequenceNumber();
    Send(velta->Button1(), BM_CLICK);
    EXPECT_TRUE(ClipboardTextBecomes(report, before)) << "click on Copy";
    EXPECT_TRUE(CheckBox2Cleared());
}

TEST_F(Commands, ExitEndsTheProgramWithCodeZeroEveryWay)
{
    const struct {
        const char* name;
        void (*press)(VeltaProcess&);
    } ways[] = {
        {"E alone on a check box", [](VeltaProcess&) { Press("e"); }},
        {"Alt+E", [](VeltaProcess&) { Press("alt+e"); }},
        {"click on Exit", [](VeltaProcess& v) { Send(v.Button2(), BM_CLICK); }},
        {"Alt+F4", [](VeltaProcess&) { Press("alt+F4"); }},
    };
    for (const auto& way : ways) {
        ASSERT_TRUE(Launch()) << way.name;
        ASSERT_TRUE(BringToFront(velta->Window()));
        way.press(*velta);
        EXPECT_EQ(velta->WaitForExit(), 0u) << way.name;
        velta.reset();
    }
}

TEST_F(Commands, EscapeAndEnterOnACheckBoxDoNotExit)
{
    ASSERT_TRUE(Launch());
    const HWND form = velta->Window();
    ASSERT_TRUE(BringToFront(form));
    ASSERT_EQ(FocusOf(form), velta->CheckBox1());
    Press("Escape");
    Press("Return");
    EXPECT_TRUE(TabTo(velta->CheckBox2()));  // handled after the two keys before it
    Press("Escape");
    Press("Return");
    EXPECT_TRUE(TabTo(velta->CheckBox1(), Backwards));
    EXPECT_TRUE(velta->Running());
    EXPECT_TRUE(IsWindowVisible(form));
}

// An input method's katakana on the focused check box and on a focused
// button: the 8-bit program takes each as two bytes, and the second byte of
// テ and ウ is that of E, of ツ and イ that of C.
TEST_F(Commands, KatakanaTypedOnACheckBoxOrAButtonNeitherCopiesNorExits)
{
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(BringToFront(velta->Window()));
    clipboard::PutText("before");
    const DWORD sequence = GetClipboardSequenceNumber();
    const wchar_t katakana[] = {L'\u30C6', L'\u30A6', L'\u30C4', L'\u30A4'};  // テ ウ ツ イ
    const struct {
        HWND control;
        HWND next;  // reached by a Tab pressed after the characters, once they are handled
    } targets[] = {{velta->CheckBox1(), velta->CheckBox2()}, {velta->Button1(), velta->Button2()}};
    for (const auto& target : targets) {
        ASSERT_TRUE(TabTo(target.control));
        for (wchar_t character : katakana) {
            PostMessageW(target.control, WM_IME_CHAR, character, 1);
            TypeCharacter(character);
        }
        EXPECT_TRUE(TabTo(target.next));
        ASSERT_TRUE(velta->Running()) << "typed on " << AnsweredText(target.control);
    }
    EXPECT_EQ(GetClipboardSequenceNumber(), sequence) << "the clipboard was not touched";
    EXPECT_EQ(clipboard::Text(), "before");
    EXPECT_TRUE(velta->Checked(velta->CheckBox1()));
    EXPECT_FALSE(velta->Checked(velta->CheckBox2()));
}

}  // namespace
}  // namespace e2e
