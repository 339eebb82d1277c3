// The Print trigger's poll on the real clipboard, with clipboard_holder.exe
// standing for a screenshot tool that writes the clipboard.
#include "forms/FormsClipboard.h"
#include "platform/win32/Win32DesktopServices.h"
#include "support/ChildProcess.h"
#include "support/ExpectedTexts.h"
#include "support/TestPlatform.h"
#include "triggers/TriggerPoller.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

constexpr DWORD WaitLimit = 15000;  // ms; a bound, not a pause

// The application object as the Print trigger's poll sees it, with another
// program in front; the exception box only records what it would show.
class PollingApplication : public TApplication {
public:
    PollingApplication(DesktopServices& desktop, HWND owner)
        : clipboard_(desktop, reinterpret_cast<WindowHandle>(owner))
    {
    }
    bool Active() const override { return false; }
    bool Terminated() const override { return false; }
    AnsiString ExeName() const override { return ""; }
    void ShowException(const Exception& error) override { boxes.push_back(error.Message); }
    TClipboard& Clipboard() override { return clipboard_; }
    std::vector<AnsiString> boxes;

private:
    FormsClipboard clipboard_;
};

class CheckBox : public TCheckBox {
public:
    explicit CheckBox(bool checked) : checked_(checked) {}
    bool Checked() const override { return checked_; }
    void SetChecked(bool checked) override { checked_ = checked; }

private:
    bool checked_;
};

// A screenshot tool holds the clipboard open after its bitmap until it has
// added its other formats: the poll that sees the bitmap waits for it a
// moment, then captures once and empties the clipboard; a clipboard held
// longer gives the one error box and keeps the bitmap.
TEST(Win32PrintTriggerTest, PollWaitsAMomentForAWriterThatStillHoldsTheClipboard)
{
    const struct {
        const char* name;
        int heldMs;
        bool emptied;
    } cases[] = {
        {"held 100 ms after the bitmap", 100, true},
        {"held 1500 ms after the bitmap", 1500, false},
    };
    HWND owner = CreateWindowExA(0, "STATIC", "clipboard owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(owner, nullptr);
    Win32DesktopServices desktop;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, "VeltaTestClipboardWritten");
        ChildProcess writer("\"" + BesideTestProgram(VELTA_CLIPBOARD_HOLDER_RELATIVE) +
                            "\" put-held VeltaTestClipboardWritten " + std::to_string(c.heldMs));
        const bool written = WaitHandlingMessages([ready] { return Signalled(ready); }, WaitLimit);
        CloseHandle(ready);
        ASSERT_TRUE(written) << "the writer put its bitmap";

        PollingApplication application(desktop, owner);
        CheckBox shiftTrigger(false), printTrigger(true);
        TTimer timer;
        int captures = 0;
        const DWORD start = GetTickCount();
        HandleTimerEvent(timer, application, [&] {
            CheckTriggers(application, desktop, shiftTrigger, printTrigger, [&] { ++captures; });
        });
        const DWORD took = GetTickCount() - start;

        EXPECT_EQ(captures, 1);
        if (c.emptied) {
            EXPECT_TRUE(application.boxes.empty()) << "no error box";
            EXPECT_EQ(CountClipboardFormats(), 0) << "the clipboard was emptied after the writer closed it";
        } else {
            EXPECT_EQ(application.boxes, std::vector<AnsiString>{ExpectedTexts::ErrorClipboardOpen})
                << "one error box";
            EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP)) << "the bitmap stays";
            EXPECT_GE(took, 200u) << "the clipboard was waited for";
        }
        EXPECT_LT(took, 1000u) << "waited at most a moment";
        EXPECT_EQ(writer.WaitForExit(WaitLimit), 0u) << "the writer placed its bitmap and its text";
    }
    DestroyWindow(owner);
}

}  // namespace
