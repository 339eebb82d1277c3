// The trigger poller on the main form: which polls capture, when the
// clipboard is emptied, and how a clipboard that cannot be opened is handled.
#include "report/Capture.h"
#include "support/ExpectedTexts.h"
#include "support/FormFixture.h"
#include "support/ThrownErrors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// GetAsyncKeyState results for Shift.
const short KeyDown = static_cast<short>(0x8000);
// The high bit says the key is down now, the low bit that it was pressed since an earlier call.
// The rows below set the bits apart to show that the high bit alone decides.
const short KeyDownPressedSince = static_cast<short>(0x8001);
const short KeyPressedSinceOnly = 0x0001;
const short KeyUp = 0;

// The form with another program's window in front and the tool in the background.
struct PollerFixture : FormFixture {
    // Sets up the case in which a poll may capture: a window to report on, and the tool not
    // active. With the tool active a poll does nothing, so tests that expect captures depend on
    // this.
    PollerFixture()
    {
        desktop.foreground = desktop.AddWindow({"Editor", "EditClass", {100, 50, 740, 530}, {0, 0, 624, 442}});
        application.active = false;
    }
    // Calls the timer's handler directly, so a poll runs exactly when a test asks for it and no
    // time has to pass.
    void Tick() { form.Timer1Timer(form.Timer1); }
    // Reports shown in the memo: each capture shows one, changed or not.
    int Captures() { return static_cast<int>(window.Memo().shownReports.size()); }
    // CheckBox1 switches the Shift trigger and CheckBox2 the Print trigger.
    void SetTriggers(bool shift, bool print)
    {
        window.CheckBox("CheckBox1").checked = shift;
        window.CheckBox("CheckBox2").checked = print;
    }
    // The text stands beside the bitmap so that a test can tell emptying the whole clipboard from
    // removing the bitmap alone.
    void PutBitmapAndText()
    {
        application.clipboard.formats = {win::FormatBitmap, win::FormatText};
        application.clipboard.text = "beside the bitmap";
    }
};

// Runs one poll for each row and compares the number of captures and the state of the clipboard
// afterwards. The triggers are independent: with both met, one poll captures twice.
TEST(Triggers, WhichPollsCaptureAndEmptyTheClipboard)
{
    // The first five columns are the state before the poll, the last two what it must lead to. For
    // example, {false, true, KeyDown, true, false, 1, false} has both triggers on and Shift held
    // but no bitmap: one capture, from Shift, and a clipboard left alone.
    const struct {
        bool active, shiftTrigger;
        short shift;
        bool printTrigger, bitmap;
        int captures;
        bool emptied;
    } rows[] = {
        // The tool in front: nothing, whatever holds.
        {true, true, KeyDown, true, true, 0, false},
        {true, true, KeyDown, false, false, 0, false},
        // Shift trigger.
        {false, true, KeyDown, false, false, 1, false},
        {false, true, KeyDownPressedSince, false, false, 1, false},
        {false, true, KeyPressedSinceOnly, false, false, 0, false},
        {false, true, KeyUp, false, false, 0, false},
        {false, false, KeyDown, false, false, 0, false},
        // Print trigger.
        {false, false, KeyUp, true, true, 1, true},
        {false, false, KeyUp, true, false, 0, false},
        {false, false, KeyUp, false, true, 0, false},
        {false, true, KeyUp, false, true, 0, false},
        // Both.
        {false, true, KeyDown, true, true, 2, true},
        {false, true, KeyDown, true, false, 1, false},
        {false, false, KeyDown, false, true, 0, false},
    };
    for (const auto& r : rows) {
        // A new fixture for each row, so that reports and clears counted in one row do not add to
        // the next.
        PollerFixture f;
        f.application.active = r.active;
        f.SetTriggers(r.shiftTrigger, r.printTrigger);
        f.desktop.asyncKeys[win::KeyShift] = r.shift;
        if (r.bitmap)
            f.PutBitmapAndText();
        // Copied before the poll, because a row that must not empty the clipboard is compared with
        // it afterwards.
        const auto formatsBefore = f.application.clipboard.formats;
        f.Tick();
        const std::string row = "active=" + std::to_string(r.active) + " CheckBox1=" + std::to_string(r.shiftTrigger) +
                                " shift=" + std::to_string(r.shift) + " CheckBox2=" + std::to_string(r.printTrigger) +
                                " bitmap=" + std::to_string(r.bitmap);
        EXPECT_EQ(f.Captures(), r.captures) << row;
        // One clear at most, even in the row with two captures: a capture by Shift does not empty
        // the clipboard.
        EXPECT_EQ(f.application.clipboard.clears, r.emptied ? 1 : 0) << row;
        if (r.emptied)
            EXPECT_TRUE(f.application.clipboard.formats.empty()) << row << ": every format is dropped";
        else
            EXPECT_EQ(f.application.clipboard.formats, formatsBefore) << row;
        EXPECT_TRUE(f.application.shownErrors.empty()) << row;
        EXPECT_EQ(f.form.Timer1->Tag, 0) << row << ": the busy flag is released";
    }
}

// Fixes the order inside a poll that meets both triggers: the capture for Shift, the capture for
// Print, then the emptying. Emptying any earlier would take away the bitmap that the second
// trigger looks for.
TEST(Triggers, BothTriggersCaptureTwiceShiftFirstAndTheSecondIsSilent)
{
    PollerFixture f;
    f.SetTriggers(true, true);
    f.desktop.asyncKeys[win::KeyShift] = KeyDown;
    f.PutBitmapAndText();
    std::vector<std::string> shown;
    // Runs as each report is shown, so it records the clipboard at that moment, which the state
    // after the poll could not tell.
    f.window.Memo().onShown = [&] {
        shown.push_back(f.application.clipboard.HasFormat(win::FormatBitmap) ? "report, bitmap on clipboard"
                                                                             : "report, clipboard empty");
    };
    f.Tick();
    EXPECT_EQ(shown, (std::vector<std::string>{"report, bitmap on clipboard", "report, bitmap on clipboard"}));
    EXPECT_TRUE(f.application.clipboard.formats.empty()) << "emptied after the second capture";
    // Two captures but one pair of sounds: a second capture with sound would add to this list.
    EXPECT_EQ(f.desktop.sounds, (std::vector<std::string>{"SE0", "SE1"})) << "start wave, then one tick";
    EXPECT_EQ(LastReport, f.window.Memo().text);
}

TEST(Triggers, ShiftPressBetweenTwoPollsAndSwitchesAreReadAtEveryPoll)
{
    PollerFixture f;
    // No trigger is set first: the capture expected from this poll relies on the Shift trigger
    // being on in a new form.
    f.desktop.asyncKeys[win::KeyShift] = KeyDown;
    f.Tick();
    EXPECT_EQ(f.Captures(), 1);
    // Released again before the next poll: the system reports only "pressed since".
    f.desktop.asyncKeys[win::KeyShift] = KeyPressedSinceOnly;
    f.Tick();
    EXPECT_EQ(f.Captures(), 1);
    // Shift stays held from here on, so the switch alone accounts for what the next two polls do.
    f.desktop.asyncKeys[win::KeyShift] = KeyDown;
    f.SetTriggers(false, false);
    f.Tick();
    EXPECT_EQ(f.Captures(), 1) << "Shift trigger switched off";
    f.SetTriggers(true, false);
    f.Tick();
    EXPECT_EQ(f.Captures(), 2) << "Shift trigger switched on again";
}

// The key is set as held and the call that reads it is made to fail, so the failure alone explains
// that nothing is captured.
TEST(Triggers, NoAnswerFromTheKeyTestCountsAsNotHeld)
{
    PollerFixture f;
    f.desktop.asyncKeys[win::KeyShift] = KeyDown;
    f.desktop.failing.insert(Call::GetAsyncKeyState);
    f.Tick();
    EXPECT_EQ(f.Captures(), 0);
}

// Sends a second timer event from inside a running poll. Timer1's Tag is the busy flag: 1 while a
// poll runs, 0 otherwise, and an event that finds it set must leave without looking at the
// triggers.
TEST(Triggers, TimerEventDuringAPollReturnsAtOnce)
{
    PollerFixture f;
    f.desktop.asyncKeys[win::KeyShift] = KeyDown;
    int nested = 0;
    // Starts at a value the flag does not take, so the check for 1 also shows that the callback
    // ran.
    int tagInside = -1;
    f.desktop.beforeCall = [&](Call call) {
        // The counter lets the callback act at the first such call alone; later calls, those of
        // the last poll included, pass without a nested event.
        if (call == Call::GetForegroundWindow && nested++ == 0) {
            tagInside = f.form.Timer1->Tag;
            f.Tick();
        }
    };
    f.Tick();
    EXPECT_EQ(tagInside, 1) << "the busy flag is set while the poll runs";
    EXPECT_EQ(f.Captures(), 1) << "the nested event ran no capture";
    // Counted before the last poll, which reads the key again.
    EXPECT_EQ(f.desktop.CallCount(Call::GetAsyncKeyState), 1) << "the nested event looked at no trigger";
    EXPECT_EQ(f.form.Timer1->Tag, 0);
    f.Tick();
    EXPECT_EQ(f.Captures(), 2) << "the next event polls again";
}

// A locked clipboard makes the emptying fail after the capture is done, so each locked poll leaves
// one report and one error box. The busy flag has to stay set while the box is open: otherwise the
// events arriving then would each capture again and open a further box.
TEST(Triggers, LockedClipboardShowsOneBoxAtATimeAndPollingResumesAfterIt)
{
    PollerFixture f;
    f.SetTriggers(false, true);
    f.PutBitmapAndText();
    f.application.clipboard.locked = true;
    int tagWhileShown = -1;
    f.application.whileErrorShown = [&] {
        tagWhileShown = f.form.Timer1->Tag;
        // Timer events keep arriving while the box is open.
        f.Tick();
        f.Tick();
    };

    f.Tick();
    EXPECT_EQ(f.application.shownErrors, std::vector<std::string>{ExpectedTexts::ErrorClipboardOpen});
    EXPECT_EQ(tagWhileShown, 1);
    EXPECT_EQ(f.Captures(), 1) << "the events during the box did not poll";
    // The failed emptying took nothing away, neither the bitmap nor the text beside it.
    EXPECT_EQ(f.application.clipboard.formats, (std::set<unsigned>{win::FormatBitmap, win::FormatText}));
    EXPECT_EQ(f.application.clipboard.text, "beside the bitmap");
    EXPECT_EQ(f.form.Timer1->Tag, 0) << "released when the box is closed";

    // Still locked: after the box is closed, the next poll tries again.
    f.Tick();
    // The callback is still in place, so the second box also gets two timer events, and they add
    // neither a box nor a capture.
    EXPECT_EQ(f.application.shownErrors.size(), 2u);
    EXPECT_EQ(f.Captures(), 2);

    f.application.clipboard.locked = false;
    f.Tick();
    // The third capture comes from the bitmap that was still there; this time the emptying
    // succeeds, and the next poll finds nothing.
    EXPECT_EQ(f.Captures(), 3);
    EXPECT_TRUE(f.application.clipboard.formats.empty());
    EXPECT_EQ(f.application.shownErrors.size(), 2u) << "no error once the clipboard is free";
    f.Tick();
    EXPECT_EQ(f.Captures(), 3) << "the bitmap is gone, so no more captures";
}

// Whatever a poll throws is shown in the exception box, one box at a time,
// never left to unwind through the system's timer dispatch.
TEST(Triggers, AnyOtherErrorInAPollIsShownOnceAndPollingGoesOn)
{
    for (const auto& r : ErrorsOfEveryOtherKind()) {
        PollerFixture f;
        f.desktop.asyncKeys[win::KeyShift] = KeyDown;
        // Limits the error to the first poll. Without it the last poll would fail as well and
        // could not show that polling goes on.
        bool failed = false;
        f.desktop.beforeCall = [&](Call call) {
            if (call == Call::GetForegroundWindow && !failed) {
                failed = true;
                r.fail();
            }
        };
        f.application.whileErrorShown = [&] { f.Tick(); };
        f.Tick();
        EXPECT_EQ(f.application.shownErrors, std::vector<std::string>{r.shown}) << r.name;
        // One read of the key, by the poll that failed; a poll during the box would have made it
        // two.
        EXPECT_EQ(f.desktop.CallCount(Call::GetAsyncKeyState), 1)
            << r.name << ": the event during the box did not poll";
        EXPECT_EQ(f.form.Timer1->Tag, 0) << r.name;
        f.Tick();
        EXPECT_EQ(f.Captures(), 1) << r.name << ": the next event polls and captures";
    }
}

// Losing activation empties the clipboard without a capture. The Shift trigger is on in both
// rounds, so the difference between them comes from the Print trigger alone.
TEST(Triggers, DeactivateEmptiesTheClipboardOnlyWithThePrintTrigger)
{
    for (bool printTrigger : {false, true}) {
        PollerFixture f;
        f.SetTriggers(true, printTrigger);
        f.PutBitmapAndText();
        f.form.ApplicationEvents1Deactivate(nullptr);
        EXPECT_EQ(f.application.clipboard.formats.empty(), printTrigger) << "CheckBox2=" << printTrigger;
        EXPECT_EQ(f.application.clipboard.text.empty(), printTrigger) << "CheckBox2=" << printTrigger;
        EXPECT_EQ(f.Captures(), 0) << "no capture on deactivation";
    }
}

// Unlike a poll, the deactivation handler lets the clipboard error out to its caller and shows no
// box itself. The bitmap stays on the clipboard, so the next poll finds it and does the work.
TEST(Triggers, DeactivateWithLockedClipboardRaisesToTheFrameworkAndTheNextPollCaptures)
{
    PollerFixture f;
    f.SetTriggers(false, true);
    f.PutBitmapAndText();
    f.application.clipboard.locked = true;
    try {
        f.form.ApplicationEvents1Deactivate(nullptr);
        // Reached when the handler returns without throwing, which would otherwise pass unnoticed.
        ADD_FAILURE() << "expected the clipboard error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, ExpectedTexts::ErrorClipboardOpen);
    }
    EXPECT_TRUE(f.application.shownErrors.empty()) << "the framework shows it, not the handler";
    EXPECT_EQ(f.application.clipboard.formats.size(), 2u);

    f.application.clipboard.locked = false;
    f.Tick();
    EXPECT_EQ(f.Captures(), 1) << "the bitmap left behind is captured by the next poll";
    EXPECT_TRUE(f.application.clipboard.formats.empty());
}

// Once the close was asked, the program only ends: no poll, no emptying of
// the clipboard, whatever the triggers say.
TEST(Triggers, OnceTheApplicationIsEndingNothingIsPolledOrEmptied)
{
    // The same state gives two captures and one emptying in a running program, so the ending alone
    // explains the zeros below.
    PollerFixture f;
    f.SetTriggers(true, true);
    f.PutBitmapAndText();
    f.desktop.asyncKeys[win::KeyShift] = KeyDown;
    f.application.terminated = true;
    f.Tick();
    f.form.ApplicationEvents1Deactivate(nullptr);
    EXPECT_EQ(f.Captures(), 0);
    EXPECT_EQ(f.desktop.CallCount(Call::GetAsyncKeyState), 0) << "no trigger looked at";
    EXPECT_EQ(f.application.clipboard.clears, 0);
    EXPECT_EQ(f.application.clipboard.formats.size(), 2u);
}

// A loss of activation while a poll is busy (its clipboard wait, its error
// box) leaves the clipboard to that poll: no second wait, no second box;
// the next poll removes a bitmap left behind.
TEST(Triggers, DeactivateDuringAPollLeavesTheClipboardToThePoll)
{
    PollerFixture f;
    f.SetTriggers(false, true);
    f.PutBitmapAndText();
    f.application.clipboard.locked = true;
    int clearsDuringBox = -1;
    f.application.whileErrorShown = [&] {
        // With the clipboard free, an emptying here would succeed and be counted; that none is
        // shows the handler held back because of the busy poll.
        f.application.clipboard.locked = false;  // even when it could
        f.form.ApplicationEvents1Deactivate(nullptr);
        clearsDuringBox = f.application.clipboard.clears;
    };
    f.Tick();
    EXPECT_EQ(f.application.shownErrors.size(), 1u);
    EXPECT_EQ(clearsDuringBox, 0) << "the deactivation during the poll's box did not empty";

    f.application.whileErrorShown = nullptr;
    f.Tick();
    // One capture from each poll: the first came before its emptying failed, the second because
    // the bitmap was still there.
    EXPECT_EQ(f.Captures(), 2);
    EXPECT_TRUE(f.application.clipboard.formats.empty()) << "the next poll removed the bitmap";
}

}  // namespace
