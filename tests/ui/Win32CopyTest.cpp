// Copy on the real clipboard: the memo's text is there as CF_TEXT for Windows
// programs and as the same text for X programs.
#include "forms/FormsClipboard.h"
#include "platform/win32/Win32DesktopServices.h"
#include "report/WindowReport.h"
#include "support/ChildProcess.h"
#include "support/ExpectedTexts.h"
#include "support/FakeForm.h"
#include "support/TestPlatform.h"
#include "support/XText.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// "表示テスト" (display test) in code page 932.
const std::string JapaneseTitle = "\x95\x5C\x8E\xA6\x83\x65\x83\x58\x83\x67";

// The application object with the real clipboard, opened for its window.
class ClipboardApplication : public TApplication {
public:
    ClipboardApplication(DesktopServices& desktop, HWND window)
        : clipboard_(desktop, reinterpret_cast<WindowHandle>(window))
    {
    }
    bool Active() const override { return true; }
    bool Terminated() const override { return false; }
    AnsiString ExeName() const override { return "C:\\Velta\\velta.exe"; }
    void ShowException(const Exception& error) override { ADD_FAILURE() << "exception box: " << error.Message; }
    TClipboard& Clipboard() override { return clipboard_; }

private:
    FormsClipboard clipboard_;
};

class TestWindow {
public:
    explicit TestWindow(const std::string& title)
        : handle(CreateWindowExA(0, "STATIC", title.c_str(), WS_OVERLAPPEDWINDOW, 100, 100, 320, 200, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr))
    {
    }
    ~TestWindow() { DestroyWindow(handle); }
    HWND handle;
};

std::string ClipboardText()
{
    std::string text = "(no CF_TEXT)";
    if (!OpenClipboard(nullptr))
        return "(clipboard not opened)";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void PutBitmapOnClipboard(HWND owner)
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    ReleaseDC(nullptr, screen);
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    SetClipboardData(CF_BITMAP, bitmap);
    CloseClipboard();
}

// Reads the X clipboard with xclip; the running test keeps the prefix's Wine up for it.
std::string XClipboardText()
{
    const std::string folder = "/tmp/velta-xclip-" + std::to_string(GetCurrentProcessId());
    const std::string windowsFolder = "Z:" + folder;
    CreateDirectoryA(windowsFolder.c_str(), nullptr);
    const bool ended = RunHostShell("xclip -o -selection clipboard > " + folder + "/out 2>" + folder + "/err", 10000);
    std::ifstream out(windowsFolder + "/out", std::ios::binary), err(windowsFolder + "/err", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    std::string error((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    out.close();
    err.close();
    for (const char* name : {"/out", "/err"})
        DeleteFileA((windowsFolder + name).c_str());
    RemoveDirectoryA(windowsFolder.c_str());
    if (!ended)
        return "(xclip did not end)";
    return error.empty() ? text : "(xclip: " + error + ")";
}

TEST(Win32CopyTest, CopyPutsTheReportOnTheClipboardAsTextForWindowsAndX)
{
    if (!HasCodePage932())
        SkipCheck(NeedsCodePage932("a title in Japanese; the title here is plain ASCII"));
    const std::string title = HasCodePage932() ? JapaneseTitle : "Display test";
    TestWindow owner("Velta");
    TestWindow target(title);
    ASSERT_NE(target.handle, nullptr);
    Win32DesktopServices desktop;
    ClipboardApplication application(desktop, owner.handle);
    FakeFormWindow window;
    TFormVELTA form(window, application, desktop);
    AppendWindowReport(desktop, reinterpret_cast<WindowHandle>(target.handle), window.Memo());
    const std::string report = window.Memo().text;
    ASSERT_EQ(report.substr(0, 6 + title.size() + 2), ExpectedTexts::LabelTitle + ("\t:" + title + "\r\n"));
    window.CheckBox("CheckBox2").checked = true;
    PutBitmapOnClipboard(owner.handle);

    form.Button1Click(form.Button1);

    EXPECT_FALSE(window.CheckBox("CheckBox2").checked);
    EXPECT_EQ(ClipboardText(), report);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP)) << "what the clipboard held before is gone";
    if (TestingAsWindows())
        SkipCheck(NeedsUnixSide("the X side reads the copied text with xclip"));
    else
        EXPECT_EQ(XClipboardText(), AsXText(report));
}

TEST(Win32CopyTest, EmptyMemoGivesAnEmptyText)
{
    TestWindow owner("Velta");
    Win32DesktopServices desktop;
    ClipboardApplication application(desktop, owner.handle);
    FakeFormWindow window;
    TFormVELTA form(window, application, desktop);
    PutBitmapOnClipboard(owner.handle);

    form.Button1Click(form.Button1);

    EXPECT_EQ(ClipboardText(), "");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
}

}  // namespace
