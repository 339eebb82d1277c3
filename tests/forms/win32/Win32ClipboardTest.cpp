// The clipboard component on the real clipboard, with a second process
// (clipboard_holder.exe), or a thread of the test's own holding the clipboard
// open, standing for another program.
#include "forms/ClipboardAccess.h"
#include "forms/Exception.h"
#include "platform/win32/Win32DesktopServices.h"
#include "support/ExpectedTexts.h"
#include "support/win32/ChildProcess.h"
#include "support/win32/Clipboard.h"
#include "support/win32/DesktopWindows.h"
#include "support/win32/TestPlatform.h"
#include "support/win32/Wait.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// clipboard_holder.exe, with the given arguments.
std::string HolderCommand(const std::string& arguments)
{
    return "\"" + BesideTestProgram(VELTA_CLIPBOARD_HOLDER_RELATIVE) + "\" " + arguments;
}

// Another process puts a bitmap and a text on the clipboard and ends.
void PutBitmapAndTextFromAnotherProcess()
{
    ChildProcess holder(HolderCommand("put"));
    ASSERT_TRUE(holder.Started()) << "cannot start clipboard_holder.exe";
    ASSERT_EQ(holder.WaitForExit(Patience), 0u) << "the holder placed its bitmap and text";
}

std::set<UINT> FormatsOnClipboard(HWND owner)
{
    std::set<UINT> formats;
    if (!OpenClipboard(owner)) {
        ADD_FAILURE() << "cannot open the clipboard to read its formats";
        return formats;
    }
    for (UINT f = EnumClipboardFormats(0); f != 0; f = EnumClipboardFormats(f))
        formats.insert(f);
    CloseClipboard();
    return formats;
}

class Win32ClipboardTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(owner, nullptr); }

    Win32DesktopServices desktop;
    TargetWindow ownerWindow{"VeltaTestOwner", "clipboard owner", {0, 0, 10, 10}, TargetWindow::Hidden};
    HWND owner = ownerWindow.Handle();
};

TEST_F(Win32ClipboardTest, HeldClipboardIsTestedWithoutOpeningAndRefusesChanges)
{
    PutBitmapAndTextFromAnotherProcess();
    ClipboardAccess clipboard(desktop, reinterpret_cast<WindowHandle>(owner));
    {
        clipboard::HeldElsewhere held(false);
        ASSERT_TRUE(held.Held());
        ASSERT_FALSE(OpenClipboard(owner)) << "the other process holds the clipboard";

        EXPECT_TRUE(clipboard.HasFormat(CF_BITMAP)) << "seen without opening the clipboard";
        EXPECT_TRUE(clipboard.HasFormat(CF_TEXT));
        EXPECT_FALSE(clipboard.HasFormat(CF_WAVE));
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                clipboard.Clear();
                ADD_FAILURE() << "Clear did not raise the error";
            } catch (const Exception& error) {
                EXPECT_EQ(error.Message, ExpectedTexts::ErrorClipboardOpen);
            }
        }
        EXPECT_THROW(clipboard.SetAsText("replacement"), Exception);
        EXPECT_TRUE(held.Release()) << "the holder kept the clipboard open until released";
    }
    EXPECT_TRUE(clipboard.HasFormat(CF_BITMAP)) << "the clipboard keeps what it held";
    EXPECT_EQ(clipboard::TextBlock(), std::string("beside the bitmap", 18));
}

TEST_F(Win32ClipboardTest, ClearDropsEveryFormat)
{
    PutBitmapAndTextFromAnotherProcess();
    ClipboardAccess clipboard(desktop, reinterpret_cast<WindowHandle>(owner));
    ASSERT_TRUE(clipboard.HasFormat(CF_BITMAP)) << "a bitmap placed by another process is seen";
    clipboard.Clear();
    EXPECT_FALSE(clipboard.HasFormat(CF_BITMAP));
    EXPECT_FALSE(clipboard.HasFormat(CF_TEXT)) << "the text beside the bitmap is gone too";
    EXPECT_EQ(CountClipboardFormats(), 0);
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr) << "closed again";
}

TEST_F(Win32ClipboardTest, SetAsTextPlacesExactlyTheTextAsCfText)
{
    // Formats the system offers beside CF_TEXT on its own.
    const std::set<UINT> synthesized = {CF_TEXT, CF_OEMTEXT, CF_UNICODETEXT, CF_LOCALE};
    const std::string texts[] = {
        "\xC0\xB2\xC4\xD9\t:Editor\r\n\xB8\xD7\xBD\x96\xBC\t:\x83\x81\x83\x82\x92\xA0\r\n",  // CP932 bytes
        "",
    };
    for (const std::string& text : texts) {
        PutBitmapAndTextFromAnotherProcess();
        ClipboardAccess clipboard(desktop, reinterpret_cast<WindowHandle>(owner));
        clipboard.SetAsText(text);
        EXPECT_EQ(clipboard::TextBlock(), text + '\0') << "text of " << text.size() << " bytes";
        const std::set<UINT> formats = FormatsOnClipboard(owner);
        EXPECT_EQ(formats.count(CF_TEXT), 1u);
        EXPECT_EQ(formats.count(CF_BITMAP), 0u) << "what was there before is gone";
        for (UINT format : formats)
            EXPECT_EQ(synthesized.count(format), 1u) << "unexpected format " << format;
        EXPECT_EQ(GetClipboardOwner(), owner) << "opened for the owner window";
        EXPECT_EQ(GetOpenClipboardWindow(), nullptr) << "closed again";
    }
}

// While it waits, the component still answers what other programs send to
// its window: a writer emptying the clipboard that this window owns asks it
// first, and would otherwise stall while holding the clipboard open.
TEST_F(Win32ClipboardTest, WaitForTheClipboardAnswersTheWriterThatEmptiesIt)
{
    ClipboardAccess clipboard(desktop, reinterpret_cast<WindowHandle>(owner));
    clipboard.SetAsText("ours");
    ASSERT_EQ(GetClipboardOwner(), owner);
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, "VeltaTestClipboardOpened");
    ChildProcess writer(HolderCommand("open-empty VeltaTestClipboardOpened 50"));
    // Its opening, too, waits on this window's thread under Wine: messages are served meanwhile.
    const bool opened = WaitFor([ready] { return Signalled(ready); });
    CloseHandle(ready);
    ASSERT_TRUE(opened) << "the writer opened the clipboard";

    const DWORD start = GetTickCount();
    EXPECT_NO_THROW(clipboard.Clear());
    EXPECT_LT(GetTickCount() - start, 1000u);
    EXPECT_EQ(CountClipboardFormats(), 0) << "emptied after the writer closed it";
    EXPECT_EQ(writer.WaitForExit(Patience), 0u) << "the writer's emptying was answered at once";
}

}  // namespace
