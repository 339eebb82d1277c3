// The help text as Notepad shows it: code page 932 with CR LF, the program's
// version on its first line, lines no wider than the rule under it and broken
// only where Japanese allows, the advice a user needs when the Print trigger
// meets a busy clipboard, Windows 11's Print Screen key or a window that hides
// Velta, and at its end the licence and how to report a problem.
#include "shell/Version.h"
#include "support/ExpectedTexts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string HelpFile()
{
    std::ifstream file(VELTA_HELP_TEXT, std::ios::binary);
    EXPECT_TRUE(file) << VELTA_HELP_TEXT;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The lines of a CR LF text; a bare CR or LF fails the test.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (std::string::size_type end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the last line ends with CR LF";
    for (const std::string& line : lines)
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare CR or LF in: " << line;
    return lines;
}

bool IsLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// A line's characters, each a code page 932 code: one byte or lead byte * 256 + trail byte.
std::vector<unsigned> Characters(const std::string& line)
{
    std::vector<unsigned> characters;
    for (std::string::size_type i = 0; i < line.size(); ++i) {
        const unsigned char byte = line[i];
        if (IsLeadByte(byte) && i + 1 < line.size())
            characters.push_back(byte * 256u + static_cast<unsigned char>(line[++i]));
        else
            characters.push_back(byte);
    }
    return characters;
}

bool IsHiragana(unsigned c) { return c >= 0x829F && c <= 0x82F1; }
// 、 。 ） 」: a line may end after them.
bool IsClosing(unsigned c) { return c == 0x8141 || c == 0x8142 || c == 0x816A || c == 0x8176; }
// （ 「: a line may end before them.
bool IsOpening(unsigned c) { return c == 0x8169 || c == 0x8175; }
// Small kana and the long-vowel mark never begin a line.
bool IsNeverFirst(unsigned c)
{
    for (unsigned small : {0x829Fu, 0x82A1u, 0x82A3u, 0x82A5u, 0x82A7u, 0x82C1u, 0x82E1u, 0x82E3u, 0x82E5u, 0x8340u,
                           0x8342u, 0x8344u, 0x8346u, 0x8348u, 0x8362u, 0x8383u, 0x8385u, 0x8387u, 0x815Bu})
        if (c == small)
            return true;
    return IsClosing(c);
}

// Where a sentence goes on in the next line, the break must fall after a
// punctuation mark, before an opening bracket, or after a particle or an
// inflection ending in hiragana with no hiragana following (between two
// phrases), never inside a word: 取得し|ます, クリップ|ボード, 空にしま|す。.
bool BreakAllowed(unsigned last, unsigned first)
{
    if (IsNeverFirst(first))
        return false;
    return IsClosing(last) || IsOpening(first) || (IsHiragana(last) && !IsHiragana(first));
}

// The lines from the first that holds `key` up to the next heading (■).
std::string SectionFrom(const std::vector<std::string>& lines, const std::string& key)
{
    std::string section;
    bool inside = false;
    for (const std::string& line : lines) {
        if (inside && line.compare(0, 2, "\x81\xA1") == 0)
            break;
        inside = inside || line.find(key) != std::string::npos;
        if (inside)
            section += line + "\n";
    }
    return section;
}

std::string::size_type Indent(const std::string& line) { return line.find_first_not_of(' '); }

// A sentence goes on in the next line when both have the same indentation and
// neither is a heading (■), the rule under the title or a row of a table
// (columns set apart by spaces).
bool Continues(const std::string& line, const std::string& next)
{
    const auto indent = Indent(line);
    if (indent == std::string::npos || indent != Indent(next))
        return false;
    for (const std::string* l : {&line, &next})
        if (l->compare(indent, 2, "\x81\xA1") == 0 || (*l)[indent] == '=' || l->find("  ", indent) != std::string::npos)
            return false;
    return true;
}

TEST(HelpTextTest, NamesTheProgramAndItsVersionFirst)
{
    const std::vector<std::string> lines = Lines(HelpFile());
    ASSERT_GE(lines.size(), 2u);
    // "Velta 1.1.0.0 ヘルプ"
    EXPECT_EQ(lines[0], std::string("Velta ") + VELTA_VERSION_TEXT + " \x83\x77\x83\x8B\x83\x76");
    EXPECT_EQ(lines[1].find_first_not_of('='), std::string::npos) << lines[1];
}

// In a fixed-width font each byte takes a column: a full-width character is
// two bytes wide, a half-width one one byte.
TEST(HelpTextTest, KeepsEveryLineWithinTheRuleUnderTheTitle)
{
    const std::vector<std::string> lines = Lines(HelpFile());
    ASSERT_GE(lines.size(), 2u);
    const std::size_t width = lines[1].size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_LE(lines[i].size(), width) << "line " << i + 1 << " is wider than the rule: " << lines[i];
}

TEST(HelpTextTest, IsCodePage932WithWholeCharactersOnEachLine)
{
    const std::vector<std::string> lines = Lines(HelpFile());
    for (const std::string& line : lines) {
        for (std::string::size_type i = 0; i < line.size(); ++i) {
            const unsigned char byte = line[i];
            if (!IsLeadByte(byte))
                continue;
            ASSERT_LT(i + 1, line.size()) << "a lead byte ends the line: " << line;
            const unsigned char trail = line[++i];
            EXPECT_TRUE(trail >= 0x40 && trail <= 0xFC && trail != 0x7F) << "not a trail byte in: " << line;
        }
    }
}

TEST(HelpTextTest, BreaksLinesOnlyBetweenPhrases)
{
    const std::vector<std::string> lines = Lines(HelpFile());
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!Continues(lines[i], lines[i + 1]))
            continue;
        const unsigned last = Characters(lines[i]).back();
        const unsigned first = Characters(lines[i + 1].substr(Indent(lines[i + 1]))).front();
        EXPECT_TRUE(BreakAllowed(last, first)) << "line " << i + 1 << " breaks inside a word:\n"
                                               << lines[i] << "\n"
                                               << lines[i + 1];
    }
}

// The clipboard error's section gives the advice for each case: Copy, and
// the Print trigger, which only switching it off silences; the Print Screen
// key of Windows 11 opens a capture tool unless a setting is switched off; a
// Velta hidden by the window examined comes back from the task bar or Alt+Tab.
TEST(HelpTextTest, GivesTheAdviceWhereAUserGetsStuck)
{
    const std::string off = "\x83\x49\x83\x74";                                  // オフ
    const std::string hidden = "\x89\x42\x82\xea\x82\xe9";                       // 隠れる
    const std::string taskBar = "\x83\x5e\x83\x58\x83\x4e\x20\x83\x6f\x81\x5b";  // タスク バー
    const struct {
        const char* topic;
        std::string key;
        std::vector<std::string> phrases;
    } topics[] = {
        {"the clipboard error", ExpectedTexts::ErrorClipboardOpen, {"Copy", "[Print]", off}},
        {"Windows 11's Print Screen key", "Windows 11", {"Print Screen", "Snipping Tool", off}},
        {"a Velta hidden by the window examined", hidden, {taskBar, "Alt+Tab"}},
    };
    const std::vector<std::string> lines = Lines(HelpFile());
    for (const auto& t : topics) {
        SCOPED_TRACE(t.topic);
        const std::string section = SectionFrom(lines, t.key);
        ASSERT_FALSE(section.empty()) << "no section on " << t.topic;
        for (const std::string& phrase : t.phrases)
            EXPECT_NE(section.find(phrase), std::string::npos) << "its section lacks the phrase " << phrase;
    }
}

// The last two sections, as a help file in a zip ends: the licence, MIT, in
// the release's licence file; how to report a problem, with Velta's version
// from this file's first line and the Windows version, on the page of the
// repository, and a security problem privately.
TEST(HelpTextTest, EndsWithTheLicenceAndHowToReportAProblem)
{
    const std::string heading = "\x81\xa1 ";                                           // ■
    const std::string licence = heading + "\x83\x89\x83\x43\x83\x5a\x83\x93\x83\x58";  // ライセンス
    const std::string report = heading + "\x96\xe2\x91\xe8\x82\xcc\x95\xf1\x8d\x90";   // 問題の報告
    const std::string firstLine = "\x31\x20\x8d\x73\x96\xda";                          // 1 行目
    const std::string repository = "\x83\x8a\x83\x7c\x83\x57\x83\x67\x83\x8a";         // リポジトリ
    const std::string privately = "\x94\xf1\x8c\xf6\x8a\x4a";                          // 非公開
    const std::vector<std::string> lines = Lines(HelpFile());

    std::vector<std::string> headings;
    for (const std::string& line : lines)
        if (line.compare(0, heading.size(), heading) == 0)
            headings.push_back(line);
    ASSERT_GE(headings.size(), 2u);
    EXPECT_EQ(headings[headings.size() - 2], licence);
    EXPECT_EQ(headings.back(), report);

    const struct {
        std::string section;
        std::vector<std::string> phrases;
    } sections[] = {
        {licence, {"MIT", VELTA_RELEASE_LICENSE}},
        {report, {firstLine, "Windows", repository, privately}},
    };
    for (const auto& s : sections) {
        SCOPED_TRACE(s.section);
        const std::string text = SectionFrom(lines, s.section);
        for (const std::string& phrase : s.phrases)
            EXPECT_NE(text.find(phrase), std::string::npos) << "the section lacks the phrase " << phrase;
    }
}

}  // namespace
