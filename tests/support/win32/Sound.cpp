/*
 * Takes a wave's samples out of a program's resources and checks captured sound files against
 * them. ClearPlays has to come before the program plays, since Plays reads whatever numbered files
 * the folder holds. The byte strings from Plays and WaveSamples then meet in ArePlaysOf, which
 * compares them pair by pair through IsPlayOf.
 */
#include "support/win32/Sound.h"

#include "support/win32/TestPlatform.h"

#include <algorithm>

namespace sound {
namespace {

std::string PlayFile(const std::string& folder, int index)
{
    if (index == 0)
        return folder + "\\play";
    char suffix[16];
    wsprintfA(suffix, ".%04d", index);
    return folder + "\\play" + suffix;
}

}  // namespace

std::string WaveSamples(HMODULE module, const char* name)
{
    HRSRC resource = FindResourceA(module, name, "WAVE");
    if (!resource)
        return "";
    const char* wave = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    const std::string bytes(wave, SizeofResource(module, resource));
    // Chunks follow "RIFF" size "WAVE"; the samples are the data chunk.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const DWORD size = *reinterpret_cast<const DWORD*>(&bytes[at + 4]);
        if (bytes.compare(at, 4, "data") == 0)
            return bytes.substr(at + 8, size);
        // A chunk of odd length is followed by a padding byte that its size leaves out: with a
        // size of 5 the next chunk starts 8 + 5 + 1 = 14 bytes on.
        at += 8 + size + (size & 1);
    }
    return "";
}

std::string WaveSamples(const std::string& exe, const char* name)
{
    HMODULE module = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module)
        return "";
    const std::string samples = WaveSamples(module, name);
    // The samples are a copy by now, so they outlast the module.
    FreeLibrary(module);
    return samples;
}

bool IsPlayOf(const std::string& play, const std::string& samples)
{
    return play.compare(0, samples.size(), samples) == 0 &&
           play.find_first_not_of('\x80', samples.size()) == std::string::npos;  // 8-bit silence
}

bool ArePlaysOf(const std::vector<std::string>& plays, const std::vector<std::string>& waves)
{
    // The sizes are compared first because std::equal takes its length from plays and would read
    // past the end of a shorter waves.
    return plays.size() == waves.size() && std::equal(plays.begin(), plays.end(), waves.begin(), IsPlayOf);
}

std::vector<std::string> Plays(const std::string& folder)
{
    std::vector<std::string> plays;
    // The first missing number ends the list.
    for (int i = 0; GetFileAttributesA(PlayFile(folder, i).c_str()) != INVALID_FILE_ATTRIBUTES; ++i)
        plays.push_back(FileBytes(PlayFile(folder, i)));
    return plays;
}

void ClearPlays(const std::string& folder)
{
    CreateDirectoryA(folder.c_str(), nullptr);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\play*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        DeleteFileA((folder + "\\" + found.cFileName).c_str());
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

}  // namespace sound
