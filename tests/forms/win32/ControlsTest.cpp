// The memo control on a real EDIT control: its text is what the control
// holds, and a rebuild is shown at once, complete, and only when it changed.
#include "ProbeForm.h"
#include "forms/Components.h"

#include <gtest/gtest.h>

#include <windows.h>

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

}  // namespace
