// The guard's keeping of the tester's clipboard, driven directly: what it
// keeps of each content, the bound on its time and memory, and what the
// console's events do to it (under Wine no console event reaches a
// program, so the guard's handler is called here as the system calls it).
#include "ClipboardKeeper.h"
#include "SavedClipboard.h"
#include "support/HelpNotepad.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Contents = std::map<UINT, std::string>;  // each listed format: its bytes, or "" for a handle

bool Open(HWND owner)
{
    for (int attempt = 0; attempt < 100; ++attempt, Sleep(20))
        if (OpenClipboard(owner))
            return true;
    return false;
}

HGLOBAL Block(const std::string& bytes)
{
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::copy(bytes.begin(), bytes.end(), static_cast<char*>(GlobalLock(block)));
    GlobalUnlock(block);
    return block;
}

struct Owner {
    Owner() : window(CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)) {}
    ~Owner() { DestroyWindow(window); }
    HWND window;
};

// Puts FORMATS on the clipboard as a program does; a null byte string is rendered when asked.
void Put(const std::vector<std::pair<UINT, std::string>>& formats)
{
    Owner owner;
    ASSERT_TRUE(Open(owner.window));
    EmptyClipboard();
    for (const auto& format : formats)
        ASSERT_TRUE(SetClipboardData(format.first, Block(format.second)));
    CloseClipboard();
}

bool IsHandle(UINT id) { return id == CF_BITMAP || id == CF_PALETTE || id == CF_METAFILEPICT || id == CF_ENHMETAFILE; }

Contents Read()
{
    Contents contents;
    if (!Open(nullptr))
        return {{0, "the clipboard is held"}};
    for (UINT id = EnumClipboardFormats(0); id != 0; id = EnumClipboardFormats(id)) {
        std::string& bytes = contents[id];
        const HANDLE data = GetClipboardData(id);
        if (IsHandle(id) || !data)
            continue;
        if (const char* source = static_cast<const char*>(GlobalLock(data))) {
            bytes.assign(source, GlobalSize(data));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return contents;
}

std::string Dib(LONG width, LONG height)
{
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (LONG pixel = 0; pixel < width * height; ++pixel)
        for (int channel = 0; channel < 4; ++channel)
            bytes += static_cast<char>((pixel * 7 + channel * 61) & 0xff);
    return bytes;
}

// The guard beside this program answers the save's requests.
std::wstring Helper()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::wstring self(path, length < MAX_PATH ? length : 0);
    return self.substr(0, self.find_last_of(L'\\') + 1) + L"kit_guard.exe";
}

std::string Text(const char* text) { return std::string(text) + '\0'; }

const UINT testersFormat = RegisterClipboardFormatA("Tester's own format");
const UINT testsFormat = RegisterClipboardFormatA("A format of the tests");

// What the suites leave: something else, in a format of their own too.
void Scribble() { Put({{CF_UNICODETEXT, std::string("t\0e\0s\0t\0\0\0", 10)}, {testsFormat, "the tests' own"}}); }

struct Content {
    const char* name;
    std::vector<std::pair<UINT, std::string>> formats;
};

class KeptClipboard : public testing::TestWithParam<Content> {};

// Whatever the tester had, the clipboard holds exactly it again after the
// restore: no format more (none of the suites'), none fewer, each byte for
// byte, the formats the system makes made again.
TEST_P(KeptClipboard, ComesBackExactlyAfterTheSuitesChangedIt)
{
    Put(GetParam().formats);
    const Contents before = Read();
    SavedClipboard saved(Helper());
    ASSERT_EQ(saved.Save(), SavedClipboard::Saved::Read);
    EXPECT_TRUE(saved.Lost().empty()) << "lost: " << saved.Lost().size();
    Scribble();
    ASSERT_TRUE(saved.Restore());
    const Contents after = Read();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& format : before) {
        ASSERT_EQ(after.count(format.first), 1u) << "format " << format.first << " is gone";
        EXPECT_TRUE(after.at(format.first) == format.second) << "format " << format.first << " differs";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Contents, KeptClipboard,
    testing::Values(Content{"text_and_own_format",
                            {{CF_TEXT, Text("the tester's text")}, {testersFormat, std::string("own\0bytes", 9)}}},
                    Content{"unicode_text", {{CF_UNICODETEXT, std::string("\x42\x30\x44\x30\0\0", 6)}}},
                    Content{"picture", {{CF_DIB, Dib(97, 31)}}},
                    Content{"picture_and_text", {{CF_DIB, Dib(8, 8)}, {CF_TEXT, Text("a caption")}}},
                    Content{"nothing", {}}),
    [](const testing::TestParamInfo<Content>& info) { return std::string(info.param.name); });

std::wstring Joined(const std::vector<std::wstring>& names)
{
    std::wstring joined;
    for (const std::wstring& name : names)
        joined += name + L";";
    return joined;
}

// A format larger than what the guard may still hold is named and not
// kept; the others are, and come back.
TEST(SavedClipboard, AFormatBeyondTheBoundIsNamedAndTheRestKept)
{
    Put({{CF_TEXT, Text("small")}, {CF_DIB, Dib(64, 64)}});
    SavedClipboard saved(Helper(), 4096);
    ASSERT_EQ(saved.Save(), SavedClipboard::Saved::Read);
    EXPECT_EQ(Joined(saved.Lost()), L"picture (too large to keep);");
    Scribble();
    ASSERT_TRUE(saved.Restore());
    const Contents after = Read();
    EXPECT_EQ(after.count(CF_DIB), 0u);
    EXPECT_EQ(after.count(testsFormat), 0u);
    ASSERT_EQ(after.count(CF_TEXT), 1u);
    EXPECT_EQ(after.at(CF_TEXT).substr(0, 5), "small");
}

// A program that offers formats to render on request and then stops
// answering: its window's thread waits for ever.
class HangingOwner {
public:
    explicit HangingOwner(DWORD answerAfter) : answerAfter_(answerAfter)
    {
        thread_ = CreateThread(nullptr, 0, Start, this, 0, nullptr);
        WaitForSingleObject(ready_, 10000);
    }
    ~HangingOwner()
    {
        SetEvent(release_);
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
        CloseHandle(ready_);
        CloseHandle(release_);
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_RENDERFORMAT) {
            SetClipboardData(static_cast<UINT>(wParam), Block("rendered late"));
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
    static DWORD WINAPI Start(void* owner) { return static_cast<HangingOwner*>(owner)->Run(); }
    DWORD Run()
    {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = Procedure;
        windowClass.lpszClassName = "HangingClipboardOwner";
        RegisterClassA(&windowClass);
        const HWND window =
            CreateWindowExA(0, windowClass.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        if (Open(window)) {
            EmptyClipboard();
            SetClipboardData(CF_TEXT, nullptr);
            SetClipboardData(testersFormat, nullptr);
            CloseClipboard();
        }
        SetEvent(ready_);
        // Answers nothing until released, or until its time.
        WaitForSingleObject(release_, answerAfter_);
        MSG message;
        for (const DWORD until = GetTickCount() + 500; GetTickCount() < until; Sleep(10))
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&message);
        DestroyWindow(window);
        UnregisterClassA(windowClass.lpszClassName, nullptr);
        return 0;
    }

    DWORD answerAfter_;
    HANDLE ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE release_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread_ = nullptr;
};

// Whether the owner never answers or answers too late, the save gives up
// within its time and names what it could not have; the clipboard is free
// again for the suites.
TEST(SavedClipboard, AnOwnerThatDoesNotAnswerHoldsTheSaveForItsTimeAtMost)
{
    for (const DWORD answerAfter : {DWORD{INFINITE}, DWORD{SavedClipboard::SaveTime + 3000}}) {
        HangingOwner owner(answerAfter);
        SavedClipboard saved(Helper());
        const DWORD start = GetTickCount();
        const SavedClipboard::Saved result = saved.Save();
        const DWORD took = GetTickCount() - start;
        EXPECT_LE(took, SavedClipboard::SaveTime + 500) << "answering after " << answerAfter << " ms";
        if (result == SavedClipboard::Saved::Read)
            EXPECT_NE(Joined(saved.Lost()).find(L"(its program did not answer in time)"), std::wstring::npos)
                << "answering after " << answerAfter << " ms";
        else
            EXPECT_EQ(result, SavedClipboard::Saved::Unanswered);
        const DWORD opened = GetTickCount();
        EXPECT_TRUE(Open(nullptr)) << "the clipboard stays open after the save gave up";
        CloseClipboard();
        EXPECT_LE(GetTickCount() - opened, 6000u);
    }
}

// The console's events as the system delivers them to the guard's handler.
class ConsoleEvents : public testing::Test {
protected:
    void SetUp() override
    {
        Put({{CF_TEXT, Text("the tester's text")}, {testersFormat, "own"}});
        testers = Read();
        ASSERT_EQ(saved.Save(), SavedClipboard::Saved::Read);
    }
    SavedClipboard saved{Helper()};
    ClipboardKeeper keeper{saved};
    Contents testers;
};

// Ctrl+C or Ctrl+Break during the suites: the guard is not ended and does
// not put the clipboard back under the suites still running; it does when
// they have ended.
TEST_F(ConsoleEvents, CtrlCDuringTheSuitesLeavesTheGuardToPutTheClipboardBackAtTheirEnd)
{
    for (const DWORD event : {CTRL_C_EVENT, CTRL_BREAK_EVENT}) {
        SavedClipboard again(Helper());
        ClipboardKeeper stopped(again);
        Put({{CF_TEXT, Text("the tester's text")}, {testersFormat, "own"}});
        ASSERT_EQ(again.Save(), SavedClipboard::Saved::Read);
        ASSERT_TRUE(stopped.BeginSuites(nullptr));
        Scribble();
        EXPECT_TRUE(stopped.OnConsoleEvent(event)) << "the event would end the guard: event " << event;
        EXPECT_EQ(Read().count(testsFormat), 1u) << "put back while the suites still run: event " << event;
        ASSERT_TRUE(stopped.PutBack());
        EXPECT_EQ(Read(), testers) << "event " << event;
    }
}

// Closing the console: the clipboard goes back before the handler returns,
// since the system ends the guard then; once.
TEST_F(ConsoleEvents, ClosingTheConsolePutsTheClipboardBackAtOnceAndOnlyOnce)
{
    ASSERT_TRUE(keeper.BeginSuites(nullptr));
    Scribble();
    EXPECT_TRUE(keeper.OnConsoleEvent(CTRL_CLOSE_EVENT));
    EXPECT_EQ(Read(), testers);
    Scribble();
    EXPECT_TRUE(keeper.PutBack());
    EXPECT_EQ(Read().count(testsFormat), 1u) << "put back a second time";
}

// Stopped during the save: the suites never begin, and the clipboard, which
// nothing changed, is left as it is.
TEST_F(ConsoleEvents, AStopDuringTheSaveKeepsTheSuitesFromBeginning)
{
    for (const DWORD event : {CTRL_C_EVENT, CTRL_CLOSE_EVENT}) {
        SavedClipboard again(Helper());
        ClipboardKeeper stopped(again);
        ASSERT_EQ(again.Save(), SavedClipboard::Saved::Read);
        EXPECT_TRUE(stopped.OnConsoleEvent(event));
        EXPECT_FALSE(stopped.BeginSuites(nullptr)) << "event " << event;
        EXPECT_TRUE(stopped.PutBack());
        EXPECT_EQ(Read(), testers);
    }
}

TEST(HelpNotepad, EveryTitleOfTheHelpFileIsKnownAndNoOther)
{
    for (const wchar_t* title : {L"velta.txt - メモ帳", L"*velta.txt - メモ帳", L"velta - メモ帳", L"*velta - メモ帳",
                                 L"VELTA.TXT - Notepad", L"velta.txt - Notepad", L"*velta - Notepad", L"velta.txt"})
        EXPECT_TRUE(TitleNamesTheHelpFile(title)) << testing::PrintToString(std::wstring(title));
    for (const wchar_t* title : {L"velta.txt.bak - メモ帳", L"veltas.txt - メモ帳", L"my velta.txt - メモ帳",
                                 L"無題 - メモ帳", L"veltanotes - Notepad", L""})
        EXPECT_FALSE(TitleNamesTheHelpFile(title)) << testing::PrintToString(std::wstring(title));
}

}  // namespace
