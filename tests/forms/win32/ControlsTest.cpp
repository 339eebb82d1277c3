// The memo control on a real EDIT control: its text is what the control
// holds, and a rebuild is shown at once, complete, and only when it changed.
#include "ProbeForm.h"
#include "forms/Components.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

namespace {

using MemoControlTest = ProbeFormTest;

TEST_F(MemoControlTest, MemoTextIsItsLinesEachFollowedByCrLf)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    TMemo& memo = dynamic_cast<TMemo&>(application.MainForm()->Component("Memo1"));
    memo.AddLine("\xC0\xB2\xC4\xD9\t:\x96\xB3\x91\xE8");  // ﾀｲﾄﾙ	:無題
    memo.AddLine("");
    EXPECT_EQ(memo.Text(), "\xC0\xB2\xC4\xD9\t:\x96\xB3\x91\xE8\r\n\r\n");
    EXPECT_EQ(SystemTitle(Control("Memo1")), memo.Text()) << "the control shows the text";
    memo.Clear();
    EXPECT_EQ(memo.Text(), "");
    EXPECT_EQ(SystemTitle(Control("Memo1")), "");
}

// Another program may set the memo's text (WM_SETTEXT): the memo's text is
// what the control holds, so what Copy copies is what is shown, and the
// next rebuild replaces the foreign text even when the report is the same.
TEST_F(MemoControlTest, MemoTextIsWhatTheControlHoldsAndARebuildReplacesATextSetFromOutside)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    TMemo& memo = dynamic_cast<TMemo&>(application.MainForm()->Component("Memo1"));
    const HWND control = Control("Memo1");
    memo.AddLine("report");
    // As long as the report, longer, shorter, the report with more after it
    // (a character of one byte or of two), and nothing.
    for (const char* forged : {"forged\r\n", "a forged report\r\n", "rep", "report\r\nx", "report\r\n\x83\x65", ""}) {
        SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(forged));
        EXPECT_EQ(memo.Text(), forged) << "the text shown";
        memo.BeginUpdate();
        memo.Clear();
        memo.AddLine("report");
        memo.EndUpdate();
        EXPECT_EQ(SystemTitle(control), "report\r\n")
            << "the same report replaced the foreign text \"" << forged << '"';
        EXPECT_EQ(memo.Text(), "report\r\n");
    }
    SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("forged\r\n"));
    memo.AddLine("added");
    EXPECT_EQ(SystemTitle(control), "forged\r\nadded\r\n") << "a line is added to the text shown";
}

TEST_F(MemoControlTest, MemoShowsARebuildOnlyWhenItIsCompleteAndOnlyWhenItChanged)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    TMemo& memo = dynamic_cast<TMemo&>(application.MainForm()->Component("Memo1"));
    const HWND control = Control("Memo1");
    const auto rebuild = [&](const char* line) {
        memo.BeginUpdate();
        memo.Clear();
        memo.AddLine(line);
        EXPECT_EQ(SystemTitle(control), "first\r\n") << "nothing is shown halfway";
        memo.EndUpdate();
    };
    memo.AddLine("first");
    SendMessageA(control, EM_SETSEL, 1, 3);
    rebuild("first");
    DWORD start = 0, end = 0;
    SendMessageA(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u) << "an unchanged text is not set again, so the selection stays";
    EXPECT_EQ(end, 3u);
    rebuild("second");
    EXPECT_EQ(SystemTitle(control), "second\r\n");
    EXPECT_EQ(memo.Text(), "second\r\n");
}

// A control that answers WM_GETTEXT with whole characters only, leaving out
// a double-byte character that does not fit, as Windows' conversion of a
// text does; Wine's edit control writes its lead byte instead.
WNDPROC editProcedure = nullptr;

LRESULT CALLBACK AnswerWholeCharacters(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_GETTEXT || wParam == 0)
        return CallWindowProcA(editProcedure, window, message, wParam, lParam);
    std::string text(static_cast<std::size_t>(CallWindowProcA(editProcedure, window, WM_GETTEXTLENGTH, 0, 0)) + 1,
                     '\0');
    text.resize(static_cast<std::size_t>(
        CallWindowProcA(editProcedure, window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]))));
    std::size_t kept = 0;
    while (kept < text.size()) {
        const std::size_t size = IsDBCSLeadByte(static_cast<BYTE>(text[kept])) ? 2 : 1;
        if (kept + size > wParam - 1)
            break;
        kept += size;
    }
    std::memcpy(reinterpret_cast<char*>(lParam), text.data(), kept);
    reinterpret_cast<char*>(lParam)[kept] = '\0';
    return static_cast<LRESULT>(kept);
}

// The memo's read leaves room for the character after the text it last
// built: a system that leaves out a double-byte character that does not fit
// still gives the whole of a foreign text that adds one.
TEST_F(MemoControlTest, MemoTextIsWholeWhereTheSystemLeavesOutACharacterThatDoesNotFit)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    TMemo& memo = dynamic_cast<TMemo&>(application.MainForm()->Component("Memo1"));
    const HWND control = Control("Memo1");
    memo.AddLine("report");
    editProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AnswerWholeCharacters)));
    ASSERT_NE(editProcedure, nullptr);
    // The report with a character of two bytes after it, with two, with one of each.
    for (const char* forged : {"report\r\n\x83\x65", "report\r\n\x83\x65\x83\x65", "report\r\nx\x83\x65"}) {
        SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(forged));
        EXPECT_EQ(memo.Text(), forged);
    }
    SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProcedure));
}

}  // namespace
