/*
 * Searches, cuts and compares byte strings; AnsiPos and ChangeFileExt step with NextCharacter, so
 * the second byte of a double-byte character is not taken for a character.
 */
#include "platform/AnsiStrings.h"

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::size_t NextCharacter(DesktopServices& desktop, const AnsiString& text, std::size_t index)
{
    // A lead byte that ends the text gives size() + 1, so loops must test with < or <=.
    return index + (desktop.IsDBCSLeadByte(static_cast<unsigned char>(text[index])) ? 2 : 1);
}

int AnsiPos(DesktopServices& desktop, const AnsiString& substring, const AnsiString& text)
{
    if (substring.empty())
        return 0;
    for (std::size_t i = 0; i + substring.size() <= text.size(); i = NextCharacter(desktop, text, i))
        if (text.compare(i, substring.size(), substring) == 0)
            return static_cast<int>(i) + 1;
    return 0;
}

AnsiString ChangeFileExt(DesktopServices& desktop, const AnsiString& fileName, const AnsiString& extension)
{
    // In "a.b\c" the backslash drops the dot found at 1; substr(0, npos) then keeps the whole
    // name.
    std::size_t dot = AnsiString::npos;
    for (std::size_t i = 0; i < fileName.size(); i = NextCharacter(desktop, fileName, i)) {
        if (fileName[i] == '\\' || fileName[i] == ':')
            dot = AnsiString::npos;
        else if (fileName[i] == '.')
            dot = i;
    }
    return fileName.substr(0, dot) + extension;
}

bool SameAsciiText(const AnsiString& a, const AnsiString& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}
