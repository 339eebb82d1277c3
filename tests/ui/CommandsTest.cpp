// Copy and Exit.
#include "report/Capture.h"
#include "support/ExpectedTexts.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

namespace {

// Clicks the form's Copy and Exit handlers against fake components and reads back what they left
// in the memo, the clipboard, the check boxes and the close count. A test first fills the memo
// through a capture where it needs a report, then sets the triggers and the clipboard, and clicks
// last. The failing clipboard is simulated by a lock flag, and its error reaches the test as an
// exception.
struct CommandsFixture : FormFixture {
    // Captures a real-looking window so that the memo holds a full report.
    void CaptureWindow()
    {
        desktop.foreground =
            desktop.AddWindow({"Untitled - Editor", "EditorFrame", {10, 20, 410, 320}, {0, 0, 392, 274}});
        CaptureForegroundInto(window.Memo(), desktop);
    }
    FakeCheckBox& ShiftTrigger() { return window.CheckBox("CheckBox1"); }
    FakeCheckBox& PrintTrigger() { return window.CheckBox("CheckBox2"); }
};

// Each search resumes two characters past the CR LF just found, so "a\r\nb\r\nc" gives "a" and
// "b", and empty text gives no lines.
std::vector<std::string> SplitAfterCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; start < text.size(); start = end + 2) {
        end = text.find("\r\n", start);
        if (end == std::string::npos)
            return lines;  // a tail without CR LF is no line
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

TEST(CopyTest, PutsTheWholeMemoOnTheClipboardAsTextAndSwitchesThePrintTriggerOff)
{
    const struct {
        const char* name;
        bool fullReport;
        bool printTrigger;
        bool shiftTrigger;
    } rows[] = {
        {"full report, Print on", true, true, true},
        {"full report, Print off", true, false, true},
        {"full report, both off", true, false, false},
        {"empty memo, Print on", false, true, false},
    };
    for (const auto& row : rows) {
        // A new fixture for each row keeps one row's memo, triggers and clipboard out of the next.
        CommandsFixture f;
        if (row.fullReport)
            f.CaptureWindow();
        f.PrintTrigger().checked = row.printTrigger;
        f.ShiftTrigger().checked = row.shiftTrigger;
        // An earlier format is put there so that the check for text alone proves the copy replaced
        // the content and did not add to it.
        f.application.clipboard.formats = {win::FormatBitmap};

        f.form.Button1Click(f.form.Button1);

        const std::string& copied = f.application.clipboard.text;
        EXPECT_EQ(copied, f.window.Memo().text) << row.name;
        if (row.fullReport) {
            const auto lines = SplitAfterCrLf(copied);
            // Fatal, because lines[0] is read below; a wrong count ends the whole test, later rows
            // included.
            ASSERT_EQ(lines.size(), 4u) << row.name << ": " << copied;
            // The splitter drops an unterminated tail silently, so the count of four alone would
            // not notice one.
            EXPECT_EQ(copied.substr(copied.size() - 2), "\r\n") << row.name;
            EXPECT_EQ(lines[0], std::string(ExpectedTexts::LabelTitle) + "\t:Untitled - Editor") << row.name;
        } else {
            EXPECT_EQ(copied, "") << row.name;
        }
        EXPECT_EQ(f.application.clipboard.formats, std::set<unsigned>{win::FormatText}) << row.name;
        EXPECT_FALSE(f.PrintTrigger().checked) << row.name;
        EXPECT_EQ(f.ShiftTrigger().checked, row.shiftTrigger) << row.name << ": the Shift trigger is never touched";
        EXPECT_TRUE(f.application.shownErrors.empty()) << row.name;
    }
}

TEST(CopyTest, LockedClipboardRaisesTheErrorAndKeepsItsContentButThePrintTriggerStaysOff)
{
    CommandsFixture f;
    f.CaptureWindow();
    f.PrintTrigger().checked = true;
    f.application.clipboard.formats = {win::FormatBitmap};
    f.application.clipboard.text = "held before";
    f.application.clipboard.locked = true;

    try {
        f.form.Button1Click(f.form.Button1);
        // Reached only when the click returns normally; the failure is not fatal, so the state
        // checks below still run.
        ADD_FAILURE() << "Copy on a locked clipboard raised nothing";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, ExpectedTexts::ErrorClipboardOpen);
    }
    EXPECT_EQ(f.application.clipboard.formats, std::set<unsigned>{win::FormatBitmap});
    EXPECT_EQ(f.application.clipboard.text, "held before");
    // The click ended in an exception, so the trigger must have been cleared before that left the
    // handler.
    EXPECT_FALSE(f.PrintTrigger().checked);
    EXPECT_TRUE(f.ShiftTrigger().checked);
}

TEST(ExitTest, ClosesTheFormAndNothingElse)
{
    CommandsFixture f;
    f.CaptureWindow();
    f.PrintTrigger().checked = true;
    f.form.Button2Click(f.form.Button2);
    EXPECT_EQ(f.window.closes, 1);
    EXPECT_TRUE(f.PrintTrigger().checked);
    // Nothing filled the clipboard in this test, so a format here would mean that Exit had copied.
    EXPECT_TRUE(f.application.clipboard.formats.empty());
}

}  // namespace
