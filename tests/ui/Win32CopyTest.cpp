// Copy on the real clipboard: the memo's text is there as CF_TEXT for Windows
// programs and as the same text for X programs.
#include "forms/ClipboardAccess.h"
#include "platform/win32/Win32DesktopServices.h"
#include "report/WindowReport.h"
#include "support/ExpectedTexts.h"
#include "support/FakeComponents.h"
#include "support/win32/Clipboard.h"
#include "support/win32/DesktopWindows.h"
#include "support/win32/TestPlatform.h"
#include "support/win32/XText.h"
#include "ui/Unit1.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// "表示テスト" (display test) in code page 932.
const std::string JapaneseTitle = "\x95\x5C\x8E\xA6\x83\x65\x83\x58\x83\x67";

// The form with the real clipboard, opened for the owner window.
struct CopyFixture {
    explicit CopyFixture(HWND owner) : clipboard(desktop, reinterpret_cast<WindowHandle>(owner)) {}
    ~CopyFixture()
    {
        // The destructor body runs before the members are destroyed, so the application's error
        // list can still be read. The streamed front() is evaluated only when the expectation
        // fails, that is, when the list has an entry.
        EXPECT_TRUE(application.shownErrors.empty()) << "exception box: " << application.shownErrors.front();
    }
    // Members are built in the order declared here, so keep each one above those whose
    // initialisers use it: desktop, then clipboard, then application and window, then form.
    Win32DesktopServices desktop;
    ClipboardAccess clipboard;
    FakeApplication application{clipboard};
    FakeBuiltForm window;
    TFormVELTA form{window, application, desktop};
};

TEST(Win32CopyTest, CopyPutsTheReportOnTheClipboardAsTextForWindowsAndX)
{
    if (!HasCodePage932())
        SkipCheck(NeedsCodePage932("a title in Japanese; the title here is plain ASCII"));
    // Without code page 932 the test still runs to its end, with the ASCII title.
    const std::string title = HasCodePage932() ? JapaneseTitle : "Display test";
    TargetWindow owner("VeltaTestOwner", "Velta", {100, 100, 320, 200}, TargetWindow::Hidden);
    TargetWindow target("VeltaTestTarget", title, {100, 100, 320, 200}, TargetWindow::Hidden);
    ASSERT_NE(target.Handle(), nullptr);
    CopyFixture f(owner.Handle());
    AppendWindowReport(f.desktop, reinterpret_cast<WindowHandle>(target.Handle()), f.window.Memo());
    // Copied before the click, so the clipboard is compared with what the memo held then.
    const std::string report = f.window.Memo().text;
    // Lengths are in bytes: 6 covers the label with its tab and colon, 2 the line end. "Display
    // test" has 12, so the first 20 bytes are compared.
    ASSERT_EQ(report.substr(0, 6 + title.size() + 2), ExpectedTexts::LabelTitle + ("\t:" + title + "\r\n"));
    // Ticked beforehand so that the click can be seen to clear it.
    f.window.CheckBox("CheckBox2").checked = true;
    clipboard::PutBitmap();

    f.form.Button1Click(f.form.Button1);

    EXPECT_FALSE(f.window.CheckBox("CheckBox2").checked);
    EXPECT_EQ(clipboard::Text(), report);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP)) << "what the clipboard held before is gone";
    if (TestingAsWindows())
        SkipCheck(NeedsUnixSide("the X side reads the copied text with xclip"));
    else
        EXPECT_EQ(clipboard::XText(), AsXText(report));
}

TEST(Win32CopyTest, EmptyMemoGivesAnEmptyText)
{
    TargetWindow owner("VeltaTestOwner", "Velta", {100, 100, 320, 200}, TargetWindow::Hidden);
    CopyFixture f(owner.Handle());
    // A bitmap is there first, so an empty memo must still replace the old contents.
    clipboard::PutBitmap();

    f.form.Button1Click(f.form.Button1);

    EXPECT_EQ(clipboard::Text(), "");
    // The format is checked too, as an empty string alone may not tell empty text from none.
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
}

}  // namespace
