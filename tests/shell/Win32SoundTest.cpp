// The sound call plays the wave of the program's own module. This test
// program carries the program's resources; the test's ALSA configuration
// sends Wine's sound output into a file, whose bytes must be the wave's
// samples (the system's default sound would be something else, or nothing).
#include "Texts.h"
#include "platform/win32/Win32DesktopServices.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The capture file, a Unix path, seen through Wine's drive Z:.
std::string CapturePath()
{
    std::string path = std::string("Z:") + VELTA_SOUND_CAPTURE;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

Bytes ReadFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The samples of one of this module's waves: what follows the data tag.
Bytes OwnWaveSamples(const char* name)
{
    HRSRC found = FindResourceA(nullptr, name, "WAVE");
    if (found == nullptr)
        return {};
    const auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, found)));
    const Bytes wave(data, data + SizeofResource(nullptr, found));
    const std::string text(wave.begin(), wave.end());
    const size_t tag = text.find("data");
    if (tag == std::string::npos || tag + 8 > wave.size())
        return {};
    return Bytes(wave.begin() + static_cast<long>(tag + 8), wave.end());
}

TEST(Win32Sound, PlayingAWaveByNameSendsTheModulesOwnSamples)
{
    if (TestingAsWindows())
        GTEST_SKIP() << NeedsUnixSide("the sound output, captured through the ALSA file device");
    for (const char* name : {Texts::SoundStart, Texts::SoundChange}) {
        SCOPED_TRACE(name);
        const Bytes samples = OwnWaveSamples(name);
        ASSERT_FALSE(samples.empty()) << "this test program carries the wave";
        DeleteFileA(CapturePath().c_str());

        Win32DesktopServices().PlaySoundA(name);

        const Bytes played = ReadFileBytes(CapturePath());
        ASSERT_GE(played.size(), samples.size()) << "bytes sent to the sound output";
        EXPECT_TRUE(std::equal(samples.begin(), samples.end(), played.begin()))
            << "the output starts with the wave's samples";
        for (size_t i = samples.size(); i < played.size(); ++i)
            ASSERT_EQ(played[i], 0x80) << "only silence may follow, at byte " << i;
    }
}

// The sounds' winmm comes from the system folder even in a process that has
// not restricted its DLL search: a winmm.dll lying beside the program (Wine
// takes it first under winmm=n,b, as Windows does) is never loaded. The test
// command plants a marker DLL so in a run of its own.
TEST(Win32Sound, WinmmBesideTheProgramIsNeverLoaded)
{
    const std::string planted = BesideTestProgram("winmm.dll");
    if (GetFileAttributesA(planted.c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "no winmm.dll beside the test program: the test command plants one in a run of its own";
    const std::string mark = planted + ".loaded";
    DeleteFileA(mark.c_str());
    Win32DesktopServices().PlaySoundA(Texts::SoundStart);
    EXPECT_EQ(GetFileAttributesA(mark.c_str()), INVALID_FILE_ATTRIBUTES) << "the winmm.dll beside the program was loaded";
}

}  // namespace
