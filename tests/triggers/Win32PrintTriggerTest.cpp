// The Print trigger's poll, the main form's timer event, on the real
// clipboard, with clipboard_holder.exe standing for a screenshot tool that
// writes the clipboard.
#include "forms/ClipboardAccess.h"
#include "platform/win32/Win32DesktopServices.h"
#include "support/ExpectedTexts.h"
#include "support/FakeComponents.h"
#include "support/win32/ChildProcess.h"
#include "support/win32/DesktopWindows.h"
#include "support/win32/TestPlatform.h"
#include "support/win32/Wait.h"
#include "ui/Unit1.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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
    TargetWindow owner("VeltaTestOwner", "clipboard owner", {0, 0, 10, 10}, TargetWindow::Hidden);
    ASSERT_NE(owner.Handle(), nullptr);
    Win32DesktopServices desktop;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, "VeltaTestClipboardWritten");
        ChildProcess writer("\"" + BesideTestProgram(VELTA_CLIPBOARD_HOLDER_RELATIVE) +
                            "\" put-held VeltaTestClipboardWritten " + std::to_string(c.heldMs));
        const bool written = WaitFor([ready] { return Signalled(ready); });
        CloseHandle(ready);
        ASSERT_TRUE(written) << "the writer put its bitmap";

        // The main form, with another program in front and the Print trigger on.
        ClipboardAccess clipboard(desktop, reinterpret_cast<WindowHandle>(owner.Handle()));
        FakeApplication application(clipboard);
        application.active = false;
        FakeBuiltForm window;
        TFormVELTA form(window, application, desktop);
        window.CheckBox("CheckBox1").checked = false;
        window.CheckBox("CheckBox2").checked = true;
        const DWORD start = GetTickCount();
        form.Timer1Timer(form.Timer1);
        const DWORD took = GetTickCount() - start;

        EXPECT_EQ(window.Memo().clears, 1) << "one capture";
        if (c.emptied) {
            EXPECT_TRUE(application.shownErrors.empty()) << "no error box";
            EXPECT_EQ(CountClipboardFormats(), 0) << "the clipboard was emptied after the writer closed it";
        } else {
            EXPECT_EQ(application.shownErrors, std::vector<AnsiString>{ExpectedTexts::ErrorClipboardOpen})
                << "one error box";
            EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP)) << "the bitmap stays";
            EXPECT_GE(took, 200u) << "the clipboard was waited for";
        }
        EXPECT_LT(took, 1000u) << "waited at most a moment";
        EXPECT_EQ(writer.WaitForExit(Patience), 0u) << "the writer placed its bitmap and its text";
    }
}

}  // namespace
