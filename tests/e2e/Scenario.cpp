/*
 * Implements the shared fixture: it leaves the desktop in a known state around each test, starts
 * Velta, moves its focus, and compares what it shows, plays and copies with what a test expects.
 * The checks poll through WaitFor or HoldsFor, keep the last value seen in a local, and build
 * their failure text from it, so the message shows what the final poll read. Separately, a
 * listener registered with GoogleTest before main runs prints the state of the desktop at a test's
 * first failure.
 */
#include "Scenario.h"

#include "support/win32/TestPlatform.h"

#include <cstdio>

namespace e2e {

namespace {

// A play that is not one of the waves, described by where a wave stands in it.
std::string DescribeOther(const std::string& play, const std::string& se0, const std::string& se1)
{
    // A 324-byte play made of the 224 bytes of SE0 and then 100 bytes of 0x80 gives " other(324
    // bytes, SE0 at 0, then 100 bytes of silence, starts ...)", as long as SE1 is not found in it.
    std::string text = " other(" + std::to_string(play.size()) + " bytes";
    // SE1 is looked for first and the loop stops at the first wave found, so a play that holds
    // both is described by SE1 alone.
    for (const std::string* wave : {&se1, &se0}) {
        const size_t at = play.find(*wave);
        if (at == std::string::npos)
            continue;
        const std::string after = play.substr(at + wave->size());
        // A wave at the very end of the play leaves nothing after it, which reads as "then 0 bytes
        // of silence".
        text += std::string(wave == &se1 ? ", SE1" : ", SE0") + " at " + std::to_string(at) + ", then " +
                std::to_string(after.size()) + " bytes" +
                (after.find_first_not_of('\x80') == std::string::npos ? " of silence" : " not all silence");
        break;
    }
    return text + ", starts " + Printable(play.substr(0, 12)) + ")";
}

std::string Describe(const std::vector<std::string>& plays, const std::string& se0, const std::string& se1)
{
    std::string text = std::to_string(plays.size()) + " play(s):";
    // Each play is compared as a list of one, by the same function PlaysBecome uses, so the names
    // here agree with its verdict.
    for (const std::string& p : plays)
        text += sound::ArePlaysOf({p}, {se1})   ? " SE1"
                : sound::ArePlaysOf({p}, {se0}) ? " SE0"
                                                : DescribeOther(p, se0, se1);
    return text;
}

// On a scenario's first failure: the desktop as it was at that moment, in a
// picture and in a line of text, so that a rare failure can be read from one run.
class FailureRecorder : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override
    {
        name_ = std::string("failure-") + test.test_suite_name() + "." + test.name();
        recorded_ = false;
        // A picture left by an earlier run under this name would otherwise pass for one of this
        // run.
        DeleteFileA(ScreenshotFile(name_).c_str());
    }

    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        // Called for successes and skips too; after the first failure later ones print nothing, as
        // the desktop has moved on by then.
        if (!result.failed() || recorded_)
            return;
        recorded_ = true;
        const HWND front = GetForegroundWindow();
        // A negative result of GetAsyncKeyState has the top bit set: the key is down at this
        // moment.
        printf("at the failure: in front %s, focus %s, Shift %s\n", DescribeWindow(front).c_str(),
               DescribeWindow(front ? FocusOf(front) : nullptr).c_str(),
               GetAsyncKeyState(VK_SHIFT) < 0 ? "down" : "up");
        // Who emptied or filled the clipboard last: its owner, and the
        // sequence number to compare with the scenario's own changes.
        printf(
            "the clipboard at the failure: owner %s, %d format(s), sequence number %lu (%lu after this "
            "driver's last change; the driver is process %lu)\n",
            DescribeWindow(GetClipboardOwner()).c_str(), CountClipboardFormats(),
            static_cast<unsigned long>(GetClipboardSequenceNumber()),
            static_cast<unsigned long>(clipboard::LastOwnChange()), static_cast<unsigned long>(GetCurrentProcessId()));
        if (TestingAsWindows())
            printf("no screenshot of the desktop is kept in the Windows mode: it may show the person's own windows\n");
        else if (Screenshot(name_))
            printf("the desktop at the failure: %s\n", UnixPath(KeptScreenshotFile(name_)).c_str());
        else
            printf("no screenshot of the desktop could be taken\n");
        // Written out now, so that the lines survive if the test run is ended abruptly.
        fflush(stdout);
    }

    std::string name_;
    bool recorded_ = false;
};

// The comma expression is there only to run Append during static initialisation; GoogleTest owns
// the listener from then on and deletes it.
const bool failureRecorderInstalled = (testing::UnitTest::GetInstance()->listeners().Append(new FailureRecorder), true);

}  // namespace

void Scenario::SetUp()
{
    ReleaseModifiers();
    // When this fails, SetUp returns here and the test body does not run, but TearDown still does,
    // with velta null.
    ASSERT_EQ(FindWindowA("TFormVELTA", nullptr), nullptr)
        << "a Velta window is open before the test starts (left over from an earlier run?)";
    clipboard::Empty();
    ForgetPlays();
    NoteNotepadsOpenNow();
    EXPECT_TRUE(NotepadWindows().empty()) << "a Notepad of an earlier test is still open";
}

void Scenario::TearDown()
{
    ReleaseModifiers();
    CloseNotepads();
    velta.reset();
    // Emptied after Velta's object is gone, so that nothing copied up to then is left for the next
    // test.
    clipboard::Empty();
}

bool Scenario::Launch(const std::string& exe)
{
    // On a second call the new process object is built before the assignment destroys the old one;
    // a test that wants one copy at a time closes the first beforehand.
    velta = std::make_unique<VeltaProcess>(exe);
    const HWND window = velta->WaitForWindow();
    EXPECT_NE(window, nullptr) << "no TFormVELTA window of " << ShownPath(exe) << " appeared";
    // Velta comes up in front; tests that send it to the back start from there.
    const bool inFront = window && WaitFor([&] { return GetForegroundWindow() == window; });
    // With no window the check above has already failed, so this one passes rather than report the
    // same failure twice.
    EXPECT_TRUE(!window || inFront) << "Velta did not come to the front";
    return inFront;
}

// No key is pressed if the control already has the focus. Among five controls at most four moves
// are needed, so eight presses leave room for lost ones.
testing::AssertionResult Scenario::TabTo(HWND control, Direction direction)
{
    const HWND form = velta->Window();
    // Five controls take the focus; a Tab that has not moved it within
    // KeyArrival never arrived, and is pressed again from the same place.
    for (int presses = 0; presses < 8 && FocusOf(form) != control; ++presses) {
        const HWND from = FocusOf(form);
        if (!Press(direction == Backwards ? "shift+Tab" : "Tab"))
            return testing::AssertionFailure() << "no Tab sent";
        // The result is ignored on purpose: a timeout just means the next round presses again.
        WaitFor([&] { return FocusOf(form) != from; }, KeyArrival);
    }
    // Asked again because the loop also ends when its presses run out, and the last one may have
    // arrived.
    if (FocusOf(form) == control)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the focus did not reach " << DescribeWindow(control) << " by Tab; it is on "
                                       << DescribeWindow(FocusOf(form));
}

testing::AssertionResult Scenario::MemoBecomes(const std::string& expected, int timeoutMs)
{
    std::string seen;
    if (WaitFor([&] { return (seen = velta->MemoText()) == expected; }, timeoutMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "memo expected:\n"
                                       << Printable(expected) << "\nmemo seen:\n"
                                       << Printable(seen);
}

// Both sizes are differences between two character positions, so the memo's margins and scrolling
// cancel out. The second line's first character gives the line height, the fifth character of the
// first line the label's width.
testing::AssertionResult Scenario::MemoFontIs(int fontHeight)
{
    const HWND memo = velta->Memo1();
    const auto position = [&](LRESULT index) {
        const LRESULT at = Send(memo, EM_POSFROMCHAR, static_cast<WPARAM>(index));
        // The position comes packed as two 16-bit halves; the cast to short keeps the sign, so
        // 0xFFFF is read as -1 and not 65535.
        return POINT{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    };
    const int lineHeight = position(Send(memo, EM_LINEINDEX, 1)).y - position(0).y;
    const int labelWidth = position(4).x - position(0).x;  // "ﾀｲﾄﾙ", four half-width bytes
    const int expectedHeight = TextMetricsOf(fontHeight).tmHeight;
    const int expectedWidth = TextWidthOf(fontHeight, ExpectedTexts::LabelTitle);
    if (lineHeight == expectedHeight && labelWidth == expectedWidth)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "memo font at " << fontHeight << " expected line height " << expectedHeight
                                       << " and label width " << expectedWidth << ", seen " << lineHeight << " and "
                                       << labelWidth;
}

testing::AssertionResult Scenario::MemoStays(const std::string& expected, int durationMs)
{
    std::string seen;
    if (HoldsFor([&] { return (seen = velta->MemoText()) == expected; }, durationMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "memo expected to stay:\n"
                                       << Printable(expected) << "\nbut became:\n"
                                       << Printable(seen);
}

bool Scenario::HearsSounds()
{
    if (!TestingAsWindows())
        return true;
    // GoogleTest makes a new fixture object for each test, so the flag starts false and the skip
    // is noted once per test.
    if (!soundSkipNoted_)
        SkipCheck(NeedsUnixSide("the sounds played, counted through the ALSA file device"));
    soundSkipNoted_ = true;
    return false;
}

testing::AssertionResult Scenario::PlaysBecome(const std::vector<std::string>& expected, int timeoutMs)
{
    std::vector<std::string> seen;
    if (WaitFor([&] { return sound::ArePlaysOf(seen = Plays(), expected); }, timeoutMs))
        return testing::AssertionSuccess();
    const std::string se0 = SE0(), se1 = SE1();
    return testing::AssertionFailure() << "sounds expected: " << Describe(expected, se0, se1)
                                       << "\nsounds seen: " << Describe(seen, se0, se1);
}

// Take sequenceBefore ahead of the action that copies: read afterwards, it would already include
// the change and the wait would time out.
testing::AssertionResult Scenario::ClipboardTextBecomes(const std::string& expected, DWORD sequenceBefore,
                                                        int timeoutMs)
{
    if (!WaitFor([&] { return GetClipboardSequenceNumber() != sequenceBefore; }, timeoutMs))
        return testing::AssertionFailure()
               << "the clipboard did not change; error boxes open: " << velta->DialogBoxes().size();
    // Read once, after the first change seen; a text that arrives with a later change is not
    // waited for.
    const std::string seen = clipboard::Text();
    if (seen == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "clipboard text expected:\n"
                                       << Printable(expected) << "\nclipboard text seen:\n"
                                       << Printable(seen);
}

}  // namespace e2e
