// The run-time string helpers on code page 932 text.
#include "platform/AnsiStrings.h"
#include "support/FakeDesktop.h"

#include <gtest/gtest.h>

namespace {

// "表" in code page 932: its second byte is a backslash.
const std::string Hyou = "\x95\x5C";

TEST(AnsiPosTest, FindsWholeCharactersOnly)
{
    const struct {
        std::string substring, text;
        int position;
    } rows[] = {
        {"velta", "velta - notepad", 1},
        {"notepad", "velta - notepad", 9},
        {" ", "C:\\Program Files", 11},
        {"x", "velta", 0},
        {"", "velta", 0},
        {"velta", "", 0},
        {"velta.txt", "velta", 0},
        {"\\", Hyou, 0},         // the backslash is half of a character
        {"\\", Hyou + "\\", 3},  // the next one is a backslash of its own
        {"\\", "a" + Hyou + "b\\", 5},
        {"\x5C\x95", Hyou + Hyou, 0},  // straddles two characters
        {Hyou, "C:\\" + Hyou, 4},
        {"\x95\x95", "\x81\x95\x95", 0},  // only on a second byte
        {"\x95\x95", "a\x95\x95\x95\x95", 2},
        {"\x95\x95",
         "\x95\x95\x95"
         "a",
         1},
    };
    FakeDesktop desktop;
    for (const auto& row : rows)
        EXPECT_EQ(AnsiPos(desktop, row.substring, row.text), row.position)
            << "\"" << row.substring << "\" in \"" << row.text << "\"";
}

TEST(ChangeFileExtTest, ReplacesTheExtensionOfTheLastNameOnly)
{
    const struct {
        std::string name, result;
    } rows[] = {
        {"C:\\Velta\\velta.exe", "C:\\Velta\\velta.txt"},
        {"C:\\Velta\\velta", "C:\\Velta\\velta.txt"},
        {"C:\\v1.2\\velta", "C:\\v1.2\\velta.txt"},
        {"C:\\v1.2\\velta.tar.exe", "C:\\v1.2\\velta.tar.txt"},
        {"C:velta.exe", "C:velta.txt"},
        {"C:.d", "C:.txt"},
        {"a.b:velta", "a.b:velta.txt"},
        {"velta.", "velta.txt"},
        {"", ".txt"},
        {"C:\\" + Hyou + "\\velta.exe", "C:\\" + Hyou + "\\velta.txt"},
        // A name ending in 表: its second byte is no separator, so the dot before it still counts.
        {"C:\\Tools\\ver1.5" + Hyou, "C:\\Tools\\ver1.txt"},
        {"C:\\Tools\\velta." + Hyou, "C:\\Tools\\velta.txt"},
        // 0x95 0x95 is one character, so the backslash after it is a separator.
        {"C:\\a.\x95\x95\\velta", "C:\\a.\x95\x95\\velta.txt"},
    };
    FakeDesktop desktop;
    for (const auto& row : rows)
        EXPECT_EQ(ChangeFileExt(desktop, row.name, ".txt"), row.result) << row.name;
}

TEST(SameAsciiTextTest, IgnoresTheCaseOfAsciiLettersOnly)
{
    const struct {
        std::string a, b;
        bool same;
    } rows[] = {
        {"Notepad", "Notepad", true},
        {"NOTEPAD", "Notepad", true},
        {"notepad", "Notepad", true},
        {"Notepad2", "Notepad", false},
        {"Notepa", "Notepad", false},
        {"", "Notepad", false},
        {"\x82\x6D", "\x82\x8E", false},  // full-width N and n
        {"\xC1", "\xE1", false},          // no single-byte letters beyond ASCII
        {"@", "`", false},                // the bytes just before A and a
        {"[", "{", false},                // and just after Z and z
    };
    for (const auto& row : rows)
        EXPECT_EQ(SameAsciiText(row.a, row.b), row.same) << row.a << " / " << row.b;
}

}  // namespace
