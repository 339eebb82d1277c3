// The F1 help: the key, the search for an open help Notepad, and the start of a new one.
#include "ui/HelpKey.h"
#include "forms/Msg.h"
#include "support/ExpectedTexts.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

namespace {

const std::string Memochou = ExpectedTexts::NotepadJapanese;
// In a path, a byte-by-byte search for the last backslash would take the second byte for a folder
// separator and cut the name there. The tables below use it in a window title and in a folder
// name.
const std::string Hyou = "\x95\x5C";  // "表": its second byte is a backslash
// Expected whole as the program path, so that which Notepad starts does not hang on a search of
// folders. The command line carries only the bare NOTEPAD.EXE before the help file.
const std::string SystemNotepad = "C:\\windows\\system32\\NOTEPAD.EXE";

constexpr unsigned KeyUp = 0x0101;              // WM_KEYUP
constexpr unsigned Char = 0x0102;               // WM_CHAR
constexpr unsigned SysKeyDown = 0x0104;         // WM_SYSKEYDOWN
// Bit 30 says that the key was already down, and the low word holds a repeat count of 1.
constexpr std::intptr_t Repeated = 0x40000001;  // lParam of an auto-repeated key-down
// As a 16-bit value this is 0xFF80: the high bit, which marks a pressed key, makes it negative.
constexpr short Down = -128;                    // GetKeyState of a pressed key
// Only the low bit is set, so a check for non-zero instead of the high bit would take a toggled
// key for a pressed one.
constexpr short Toggled = 1;                    // GetKeyState of a released key whose toggle is on

// The form with the help file beside its executable and no Notepad open.
struct HelpFixture : FormFixture {
    HelpFixture()
    {
        application.exeName = "C:\\Velta\\velta.exe";
        // Without this entry F1 starts nothing, even when no help window is open.
        desktop.files.insert("C:\\Velta\\velta.txt");
    }
    // Goes through the form's message handler, so the key filter, the window search and the start
    // are tested together. What becomes of Handled is dropped here; the first test checks it.
    void Press(unsigned message, std::uintptr_t key, std::intptr_t lParam = 0)
    {
        TMsg msg{nullptr, message, key, lParam};
        bool handled = false;
        form.ApplicationEvents1Message(msg, handled);
    }
    // Counts every start since the fixture was made, so a test with several presses compares
    // running totals.
    int NotepadsStarted() const { return static_cast<int>(desktop.started.size()); }
};

// No Notepad window is ever added here, so each accepted message starts another Notepad and the
// number of starts tells how many messages were accepted.
TEST(HelpKeyTest, OnlyF1AloneWhileActiveOpensTheHelp)
{
    const struct {
        const char* name;
        unsigned message;
        std::uintptr_t key;
        std::intptr_t lParam;
        bool active;
        // GetKeyState values the fake desktop reports for the three modifiers: 0, Down or Toggled.
        short ctrl, shift, alt;
        bool opens;
    } rows[] = {
        {"F1", win::MsgKeyDown, win::KeyF1, 0x003B0001, true, 0, 0, 0, true},
        {"F1 auto-repeated", win::MsgKeyDown, win::KeyF1, Repeated, true, 0, 0, 0, true},
        {"F1 with toggled modifiers", win::MsgKeyDown, win::KeyF1, 0, true, Toggled, Toggled, Toggled, true},
        {"F1 while another program is in front", win::MsgKeyDown, win::KeyF1, 0, false, 0, 0, 0, false},
        {"Ctrl+F1", win::MsgKeyDown, win::KeyF1, 0, true, Down, 0, 0, false},
        {"Shift+F1", win::MsgKeyDown, win::KeyF1, 0, true, 0, Down, 0, false},
        {"Alt+F1", win::MsgKeyDown, win::KeyF1, 0, true, 0, 0, Down, false},
        {"F2", win::MsgKeyDown, 0x71, 0, true, 0, 0, 0, false},
        {"P", win::MsgKeyDown, 'P', 0, true, 0, 0, 0, false},
        {"F1 released", KeyUp, win::KeyF1, 0, true, 0, 0, 0, false},
        {"F1 as a system key", SysKeyDown, win::KeyF1, 0, true, 0, 0, 0, false},
        {"the character p", Char, 'p', 0, true, 0, 0, 0, false},
    };
    for (const auto& row : rows) {
        HelpFixture f;
        f.application.active = row.active;
        f.desktop.keys = {{win::KeyControl, row.ctrl}, {win::KeyShift, row.shift}, {win::KeyMenu, row.alt}};
        // Starting from both values catches a handler that writes either constant: one that set
        // true would pass unnoticed if only true were tried.
        for (bool handled : {false, true}) {
            TMsg msg{nullptr, row.message, row.key, row.lParam};
            bool after = handled;
            f.form.ApplicationEvents1Message(msg, after);
            EXPECT_EQ(after, handled) << row.name << ": Handled is left as it was";
        }
        // The loop above sends the message twice, so plain F1 gives 2 starts and Ctrl+F1 gives 0.
        EXPECT_EQ(f.NotepadsStarted(), row.opens ? 2 : 0) << row.name << ", pressed twice";
    }
}

// A start on the fake desktop is only recorded and opens no window, so the search keeps failing
// and three presses give three starts. Once the window is added, the fourth press finds it and the
// total stays at 3.
TEST(HelpKeyTest, EveryRepeatOpensTheHelpAgainUntilItsNotepadShows)
{
    HelpFixture f;
    f.Press(win::MsgKeyDown, win::KeyF1);
    f.Press(win::MsgKeyDown, win::KeyF1, Repeated);
    f.Press(win::MsgKeyDown, win::KeyF1, Repeated);
    EXPECT_EQ(f.NotepadsStarted(), 3);

    const WindowHandle notepad = f.desktop.AddWindow({"velta.txt - " + Memochou, "Notepad", {}, {}});
    f.Press(win::MsgKeyDown, win::KeyF1, Repeated);
    EXPECT_EQ(f.NotepadsStarted(), 3);
    EXPECT_EQ(f.desktop.broughtForward, std::vector<WindowHandle>{notepad});
}

// The class comes before the title here, while AddWindow takes the title first. Both are strings,
// so a swapped pair would still compile.
struct Window {
    std::string className;
    std::string title;
    bool iconic = false;
};

// The title must begin with the help file's name, with or without .txt, followed by " - " and
// Notepad's name; text may follow. So "velta.txt.bak - Notepad" fails, as ".bak" stands where " -
// " is due. The class must match as a whole, and case counts in neither.
TEST(HelpKeyTest, FindsTheFirstNotepadShowingTheHelpFile)
{
    const struct {
        const char* name;
        std::vector<Window> windows;
        int found;  // index of the help window, -1 for none
    } rows[] = {
        {"velta.txt, Japanese", {{"Notepad", "velta.txt - " + Memochou}}, 0},
        {"velta, Japanese", {{"Notepad", "velta - " + Memochou}}, 0},
        {"velta.txt, English", {{"Notepad", "velta.txt - Notepad"}}, 0},
        {"velta, English", {{"Notepad", "velta - Notepad"}}, 0},
        {"capitals", {{"Notepad", "VELTA.TXT - NOTEPAD"}}, 0},
        {"capitals, Japanese", {{"Notepad", "Velta.Txt - " + Memochou}}, 0},
        {"more after the pattern", {{"Notepad", "velta - " + Memochou + " (2)"}}, 0},
        {"pattern after the first character", {{"Notepad", "*velta.txt - Notepad"}}, -1},
        {"pattern after a space", {{"Notepad", " velta - Notepad"}}, -1},
        {"pattern after a double-byte character", {{"Notepad", Hyou + "velta - Notepad"}}, -1},
        {"another file", {{"Notepad", "readme.txt - Notepad"}}, -1},
        {"a longer name", {{"Notepad", "velta.txt.bak - Notepad"}}, -1},
        {"no title", {{"Notepad", ""}}, -1},
        {"another class with the title", {{"Editor", "velta.txt - Notepad"}}, -1},
        {"a class beginning with Notepad", {{"Notepad++", "velta.txt - Notepad"}}, -1},
        {"class in capitals", {{"NOTEPAD", "velta.txt - Notepad"}}, 0},
        {"class in small letters", {{"notepad", "velta.txt - Notepad"}}, 0},
        {"class in full-width letters",
         {{"\x82\x6D\x82\x8F\x82\x94\x82\x85\x82\x90\x82\x81\x82\x84", "velta - Notepad"}},
         -1},
        {"behind other windows",
         {{"Editor", "velta.txt - Notepad"}, {"Notepad", "readme.txt - Notepad"}, {"Notepad", "velta - Notepad"}},
         2},
        {"several matches", {{"Notepad", "velta.txt - Notepad"}, {"Notepad", "velta.txt - Notepad"}}, 0},
        {"minimised", {{"Notepad", "velta.txt - Notepad", true}}, 0},
        {"minimised behind another match", {{"Notepad", "velta - Notepad", true}, {"Notepad", "velta - Notepad"}}, 0},
    };
    for (const auto& row : rows) {
        HelpFixture f;
        // Filled in the order of the row's windows, so that row.found indexes both lists.
        std::vector<WindowHandle> handles;
        for (const auto& w : row.windows)
            handles.push_back(f.desktop.AddWindow({w.title, w.className, {}, {}, nullptr, w.iconic}));

        f.Press(win::MsgKeyDown, win::KeyF1);

        // The fixture's help file exists, so a failed search must go on to exactly one start.
        if (row.found < 0) {
            EXPECT_EQ(FoundHelpWindow, nullptr) << row.name;
            EXPECT_TRUE(f.desktop.broughtForward.empty()) << row.name;
            EXPECT_TRUE(f.desktop.posted.empty()) << row.name;
            EXPECT_EQ(f.NotepadsStarted(), 1) << row.name << ": the help opens in a new Notepad";
            continue;
        }
        const WindowHandle help = handles[row.found];
        EXPECT_EQ(FoundHelpWindow, help) << row.name;
        EXPECT_EQ(f.NotepadsStarted(), 0) << row.name;
        // The two ways exclude each other: a minimised window only gets the posted restore
        // command, any other is only brought forward. In the last row the minimised window still
        // wins, because it comes first.
        if (row.windows[row.found].iconic) {
            // Posted: a Notepad whose thread does not answer must not hold up the tool.
            ASSERT_EQ(f.desktop.posted.size(), 1u) << row.name;
            EXPECT_EQ(f.desktop.posted[0].window, help) << row.name;
            EXPECT_EQ(f.desktop.posted[0].message, win::MsgSysCommand) << row.name;
            EXPECT_EQ(f.desktop.posted[0].wParam, win::CmdRestore) << row.name;
            EXPECT_EQ(f.desktop.posted[0].lParam, 0) << row.name;
            EXPECT_TRUE(f.desktop.broughtForward.empty()) << row.name << ": restored, not just activated";
        } else {
            EXPECT_EQ(f.desktop.broughtForward, std::vector<WindowHandle>{help}) << row.name;
            EXPECT_TRUE(f.desktop.posted.empty()) << row.name;
        }
    }
}

// FoundHelpWindow still holds the closed window's handle when the second press comes. That press
// must search afresh, clear the handle and start a Notepad; the first press started none, hence a
// total of 1.
TEST(HelpKeyTest, ANotepadClosedSinceTheLastSearchIsNotTakenForOpen)
{
    HelpFixture f;
    const WindowHandle notepad = f.desktop.AddWindow({"velta.txt - Notepad", "Notepad", {}, {}});
    f.Press(win::MsgKeyDown, win::KeyF1);
    ASSERT_EQ(FoundHelpWindow, notepad);
    f.desktop.RemoveWindow(notepad);
    f.Press(win::MsgKeyDown, win::KeyF1);
    EXPECT_EQ(FoundHelpWindow, nullptr);
    EXPECT_EQ(f.NotepadsStarted(), 1);
}

// The help file is the executable's path with the extension of its last part replaced by .txt, or
// with .txt added if it has none: in C:\v1.2\velta the dot belongs to the folder and stays. The
// path is quoted only when it holds a space.
TEST(HelpKeyTest, StartsTheSystemNotepadWithTheHelpFileOfTheExecutable)
{
    const struct {
        std::string exeName;
        std::string helpFile;     // "" when none exists
        std::string commandLine;  // "" when nothing starts
    } rows[] = {
        {"C:\\Velta\\velta.exe", "C:\\Velta\\velta.txt", "NOTEPAD.EXE C:\\Velta\\velta.txt"},
        {"C:\\Program Files\\Velta\\velta.exe", "C:\\Program Files\\Velta\\velta.txt",
         "NOTEPAD.EXE \"C:\\Program Files\\Velta\\velta.txt\""},
        {"C:\\Velta\\Window Tool.exe", "C:\\Velta\\Window Tool.txt", "NOTEPAD.EXE \"C:\\Velta\\Window Tool.txt\""},
        {"C:\\v1.2\\bin.d\\velta.exe", "C:\\v1.2\\bin.d\\velta.txt", "NOTEPAD.EXE C:\\v1.2\\bin.d\\velta.txt"},
        {"C:\\v1.2\\velta", "C:\\v1.2\\velta.txt", "NOTEPAD.EXE C:\\v1.2\\velta.txt"},
        {"C:\\" + Hyou + "\\velta.exe", "C:\\" + Hyou + "\\velta.txt", "NOTEPAD.EXE C:\\" + Hyou + "\\velta.txt"},
        {"C:\\Tools\\inspect.exe", "C:\\Tools\\inspect.txt", "NOTEPAD.EXE C:\\Tools\\inspect.txt"},
        {"C:\\Velta\\velta.exe", "", ""},
        {"C:\\Velta\\velta.exe", "C:\\Velta\\velta.exe.txt", ""},
        // The program's path cannot be written in the code page: no help,
        // whatever lies in the current folder.
        {"", ".txt", ""},
    };
    for (const auto& row : rows) {
        HelpFixture f;
        f.application.exeName = row.exeName;
        // Replaces the whole set, dropping the velta.txt the fixture put there; otherwise the row
        // without a help file would still find one.
        f.desktop.files = {row.exeName};
        if (!row.helpFile.empty())
            f.desktop.files.insert(row.helpFile);

        f.Press(win::MsgKeyDown, win::KeyF1);

        if (row.commandLine.empty()) {
            EXPECT_EQ(f.NotepadsStarted(), 0) << row.exeName << " with " << row.helpFile;
            continue;
        }
        // An assertion, not an expectation, because started[0] is read next and must exist. A
        // failure ends the whole test, leaving later rows untried.
        ASSERT_EQ(f.NotepadsStarted(), 1) << row.exeName;
        EXPECT_EQ(f.desktop.started[0].programPath, SystemNotepad) << row.exeName;
        EXPECT_EQ(f.desktop.started[0].commandLine, row.commandLine) << row.exeName;
    }
}

// The help file exists and F1 is accepted, so the failing call alone prevents the start: there is
// no falling back to a Notepad without a full path.
TEST(HelpKeyTest, StartsNothingWhenTheSystemFolderIsUnknown)
{
    HelpFixture f;
    f.desktop.failing.insert(Call::GetSystemDirectoryA);
    f.Press(win::MsgKeyDown, win::KeyF1);
    EXPECT_EQ(f.NotepadsStarted(), 0);
}

}  // namespace
