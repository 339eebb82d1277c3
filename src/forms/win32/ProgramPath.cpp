#include "forms/win32/ProgramPath.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace {

// Wide text is kept in plain vectors: the program's only wide strings do
// not pay for the standard library's wide string type.
using WideText = std::vector<wchar_t>;

// The whole path, however long: a result that fills the buffer may have
// been cut (and then lacks its NUL on older systems), so the buffer grows
// until the name fits. Without its NUL.
WideText WideModuleFileName()
{
    WideText path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The text in the ANSI code page, only when every character can be written
// as it is: false where the conversion would put a look-alike in its place.
bool ToAnsiUnchanged(const wchar_t* text, int length, AnsiString& ansi)
{
    BOOL changed = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text, length, nullptr, 0, nullptr, &changed);
    if (size <= 0 || changed)
        return false;
    ansi.assign(static_cast<std::size_t>(size), '\0');
    return WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text, length, &ansi[0], size, nullptr, &changed) == size &&
           !changed;
}

// A folder's short form (8.3 names), which may be longer than the folder;
// empty where the system keeps none.
WideText ShortPath(WideText folder)
{
    folder.push_back(L'\0');
    const DWORD size = GetShortPathNameW(folder.data(), nullptr, 0);
    WideText shortPath(size);
    const DWORD length = size > 0 ? GetShortPathNameW(folder.data(), shortPath.data(), size) : 0;
    shortPath.resize(length > 0 && length < size ? length : 0);
    return shortPath;
}

}  // namespace

AnsiString ModuleFileName()
{
    const WideText path = WideModuleFileName();
    AnsiString ansi;
    if (ToAnsiUnchanged(path.data(), static_cast<int>(path.size()), ansi))
        return ansi;
    const auto separator = std::find(path.rbegin(), path.rend(), L'\\').base();
    AnsiString name;
    if (separator == path.begin() ||
        !ToAnsiUnchanged(&*(separator - 1), static_cast<int>(path.end() - separator + 1), name))
        return AnsiString();
    const WideText folder = ShortPath(WideText(path.begin(), separator - 1));
    if (folder.empty() || !ToAnsiUnchanged(folder.data(), static_cast<int>(folder.size()), ansi))
        return AnsiString();
    return ansi + name;
}
