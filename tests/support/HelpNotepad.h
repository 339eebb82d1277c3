#pragma once
// Whether a Notepad's title names Velta's help file. Notepad names the file
// as Explorer shows it, "velta.txt", or "velta" where extensions are hidden,
// then " - メモ帳" or " - Notepad" (Windows 11's Notepad titles the window
// by the tab in front); a changed file's name is marked with a leading '*'.

#include <cwchar>

inline bool TitleNamesTheHelpFile(const wchar_t* title)
{
    if (*title == L'*')
        ++title;
    for (const wchar_t* name : {L"velta.txt", L"velta"}) {
        const std::size_t length = std::wcslen(name);
        if (_wcsnicmp(title, name, length) == 0 && (title[length] == 0 || std::wcsncmp(title + length, L" - ", 3) == 0))
            return true;
    }
    return false;
}
