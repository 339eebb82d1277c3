// The clipboard component on the real clipboard, with a second process
// (clipboard_holder.exe) standing for another program.
#include "platform/Exception.h"
#include "platform/FormsClipboard.h"
#include "platform/Win32DesktopServices.h"
#include "triggers/TriggerPoller.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

namespace {

// "The clipboard cannot be opened" (iconv -f UTF-8 -t CP932).
const std::string ClipboardError =
    "\x83\x4e\x83\x8a\x83\x62\x83\x76\x83\x7b\x81\x5b\x83\x68\x82\xf0\x8a\x4a\x82\xad"
    "\x82\xb1\x82\xc6\x82\xaa\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1";

constexpr DWORD WaitLimit = 15000;  // ms; a bound, not a pause

// Waits for the object, at most the limit, handling this thread's messages
// meanwhile: another process emptying the clipboard sends the owner window
// WM_DESTROYCLIPBOARD and waits for the answer.
bool WaitFor(HANDLE object)
{
    const DWORD start = GetTickCount();
    for (;;) {
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= WaitLimit)
            return false;
        const DWORD result = MsgWaitForMultipleObjects(1, &object, FALSE, WaitLimit - elapsed, QS_ALLINPUT);
        if (result == WAIT_OBJECT_0)
            return true;
        if (result != WAIT_OBJECT_0 + 1)
            return false;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }
}

std::string HolderPath()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string self(path, length);
    return self.substr(0, self.find_last_of('\\') + 1) + "clipboard_holder.exe";
}

// Starts clipboard_holder.exe with the given arguments.
PROCESS_INFORMATION StartHolder(const std::string& arguments)
{
    std::string commandLine = "\"" + HolderPath() + "\" " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        ADD_FAILURE() << "cannot start " << commandLine << ", error " << GetLastError();
    return process;
}

// Waits (bounded) for the holder to end and gives its exit code.
DWORD Finish(PROCESS_INFORMATION& process)
{
    DWORD code = 0xFFFFFFFF;
    if (WaitFor(process.hProcess))
        GetExitCodeProcess(process.hProcess, &code);
    else
        TerminateProcess(process.hProcess, 99);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

// Another process puts a bitmap and a text on the clipboard and ends.
void PutBitmapAndTextFromAnotherProcess()
{
    PROCESS_INFORMATION process = StartHolder("put");
    ASSERT_EQ(Finish(process), 0u) << "the holder placed its bitmap and text";
}

// Another process holds the clipboard open for the lifetime of this object.
class HeldByAnotherProcess {
public:
    HeldByAnotherProcess()
        : ready_(CreateEventA(nullptr, TRUE, FALSE, "VeltaTestClipboardReady")),
          release_(CreateEventA(nullptr, TRUE, FALSE, "VeltaTestClipboardRelease")),
          process_(StartHolder("hold VeltaTestClipboardReady VeltaTestClipboardRelease"))
    {
        opened = WaitFor(ready_);
    }
    ~HeldByAnotherProcess()
    {
        if (process_.hProcess)
            Release();
        CloseHandle(ready_);
        CloseHandle(release_);
    }
    // Lets the holder close the clipboard and end; gives its exit code.
    DWORD Release()
    {
        SetEvent(release_);
        const DWORD code = Finish(process_);
        process_ = {};
        return code;
    }
    bool opened = false;

private:
    HANDLE ready_;
    HANDLE release_;
    PROCESS_INFORMATION process_;
};

// The application object as the Print trigger's poll sees it, with another
// program in front; the exception box only records what it would show.
class PollingApplication : public TApplication {
public:
    PollingApplication(DesktopServices& desktop, HWND owner)
        : clipboard_(desktop, reinterpret_cast<WindowHandle>(owner))
    {
    }
    bool Active() const override { return false; }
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

// The bytes of the clipboard's CF_TEXT block, all of them.
std::string TextBlockOnClipboard(HWND owner)
{
    std::string bytes;
    if (!OpenClipboard(owner))
        return "(cannot open)";
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        const char* text = static_cast<const char*>(GlobalLock(block));
        bytes.assign(text, GlobalSize(block));
        GlobalUnlock(block);
    }
    CloseClipboard();
    return bytes;
}

class Win32ClipboardTest : public testing::Test {
protected:
    void SetUp() override
    {
        owner = CreateWindowExA(0, "STATIC", "clipboard owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(owner, nullptr);
    }
    void TearDown() override { DestroyWindow(owner); }

    Win32DesktopServices desktop;
    HWND owner = nullptr;
};

TEST_F(Win32ClipboardTest, HeldClipboardIsTestedWithoutOpeningAndRefusesChanges)
{
    PutBitmapAndTextFromAnotherProcess();
    FormsClipboard clipboard(desktop, reinterpret_cast<WindowHandle>(owner));
    {
        HeldByAnotherProcess held;
        ASSERT_TRUE(held.opened);
        ASSERT_FALSE(OpenClipboard(owner)) << "the other process holds the clipboard";

        EXPECT_TRUE(clipboard.HasFormat(CF_BITMAP)) << "seen without opening the clipboard";
        EXPECT_TRUE(clipboard.HasFormat(CF_TEXT));
        EXPECT_FALSE(clipboard.HasFormat(CF_WAVE));
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                clipboard.Clear();
                ADD_FAILURE() << "Clear did not raise the error";
            } catch (const Exception& error) {
                EXPECT_EQ(error.Message, ClipboardError);
                EXPECT_EQ(error.Message, ClipboardError);
            }
        }
        EXPECT_THROW(clipboard.SetAsText("replacement"), Exception);
        EXPECT_EQ(held.Release(), 0u) << "the holder kept the clipboard open until released";
    }
    EXPECT_TRUE(clipboard.HasFormat(CF_BITMAP)) << "the clipboard keeps what it held";
    EXPECT_EQ(TextBlockOnClipboard(owner), std::string("beside the bitmap", 18));
}

TEST_F(Win32ClipboardTest, ClearDropsEveryFormat)
{
    PutBitmapAndTextFromAnotherProcess();
    FormsClipboard clipboard(desktop, reinterpret_cast<WindowHandle>(owner));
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
        FormsClipboard clipboard(desktop, reinterpret_cast<WindowHandle>(owner));
        clipboard.SetAsText(text);
        EXPECT_EQ(TextBlockOnClipboard(owner), text + '\0') << "text of " << text.size() << " bytes";
        const std::set<UINT> formats = FormatsOnClipboard(owner);
        EXPECT_EQ(formats.count(CF_TEXT), 1u);
        EXPECT_EQ(formats.count(CF_BITMAP), 0u) << "what was there before is gone";
        for (UINT format : formats)
            EXPECT_EQ(synthesized.count(format), 1u) << "unexpected format " << format;
        EXPECT_EQ(GetClipboardOwner(), owner) << "opened for the owner window";
        EXPECT_EQ(GetOpenClipboardWindow(), nullptr) << "closed again";
    }
}

// A screenshot tool holds the clipboard open after its bitmap until it has
// added its other formats: the poll that sees the bitmap waits for it a
// moment, then captures once and empties the clipboard; a clipboard held
// longer gives the one error box and keeps the bitmap.
TEST_F(Win32ClipboardTest, PrintTriggerWaitsAMomentForAWriterThatStillHoldsTheClipboard)
{
    const struct {
        const char* name;
        int heldMs;
        bool emptied;
    } cases[] = {
        {"held 100 ms after the bitmap", 100, true},
        {"held 1500 ms after the bitmap", 1500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, "VeltaTestClipboardWritten");
        PROCESS_INFORMATION writer = StartHolder("put-held VeltaTestClipboardWritten " + std::to_string(c.heldMs));
        ASSERT_TRUE(WaitFor(ready)) << "the writer put its bitmap";
        CloseHandle(ready);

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
            EXPECT_EQ(application.boxes, std::vector<AnsiString>{ClipboardError}) << "one error box";
            EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP)) << "the bitmap stays";
            EXPECT_GE(took, 200u) << "the clipboard was waited for";
        }
        EXPECT_LT(took, 1000u) << "waited at most a moment";
        EXPECT_EQ(Finish(writer), 0u) << "the writer placed its bitmap and its text";
    }
}

// While it waits, the component still answers what other programs send to
// its window: a writer emptying the clipboard that this window owns asks it
// first, and would otherwise stall while holding the clipboard open.
TEST_F(Win32ClipboardTest, WaitForTheClipboardAnswersTheWriterThatEmptiesIt)
{
    FormsClipboard clipboard(desktop, reinterpret_cast<WindowHandle>(owner));
    clipboard.SetAsText("ours");
    ASSERT_EQ(GetClipboardOwner(), owner);
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, "VeltaTestClipboardOpened");
    PROCESS_INFORMATION writer = StartHolder("open-empty VeltaTestClipboardOpened 50");
    // Its opening, too, waits on this window's thread under Wine: messages are served meanwhile.
    ASSERT_TRUE(WaitFor(ready)) << "the writer opened the clipboard";
    CloseHandle(ready);

    const DWORD start = GetTickCount();
    EXPECT_NO_THROW(clipboard.Clear());
    EXPECT_LT(GetTickCount() - start, 1000u);
    EXPECT_EQ(CountClipboardFormats(), 0) << "emptied after the writer closed it";
    EXPECT_EQ(Finish(writer), 0u) << "the writer's emptying was answered at once";
}

}  // namespace
