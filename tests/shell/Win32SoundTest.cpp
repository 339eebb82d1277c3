// The sound call plays the wave of the program's own module. This test
// program carries the program's resources; the test's ALSA configuration
// sends Wine's sound output into a file, whose bytes must be the wave's
// samples (the system's default sound would be something else, or nothing).
#include "Texts.h"
#include "platform/win32/Win32DesktopServices.h"
#include "support/ChildProcess.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// A Unix path seen through Wine's drive Z:.
std::string FromUnix(const std::string& unixPath)
{
    std::string path = "Z:" + unixPath;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

std::string CapturePath() { return FromUnix(VELTA_SOUND_CAPTURE); }
std::string SoundFile(const char* name) { return std::string(VELTA_SOUND_DIR) + "/" + name; }

// Puts a configuration in the place of the one in force. ALSA reads it
// again at its next opening of a device, so this running program switches.
void UseSoundConfiguration(const char* name)
{
    const std::string next = FromUnix(SoundFile("next.conf"));
    ASSERT_TRUE(CopyFileA(FromUnix(SoundFile(name)).c_str(), next.c_str(), FALSE));
    ASSERT_TRUE(MoveFileExA(next.c_str(), FromUnix(SoundFile("asound.conf")).c_str(), MOVEFILE_REPLACE_EXISTING));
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

// Every test starts and ends with the device that works.
struct Win32Sound : testing::Test {
    void SetUp() override
    {
        if (!TestingAsWindows())
            UseSoundConfiguration("working.conf");
    }
    void TearDown() override { SetUp(); }
};

TEST_F(Win32Sound, PlayingAWaveByNameSendsTheModulesOwnSamples)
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

// Whether each byte after the wave's samples is silence.
bool IsPlayOf(const Bytes& played, const Bytes& samples)
{
    return played.size() >= samples.size() && std::equal(samples.begin(), samples.end(), played.begin()) &&
           std::all_of(played.begin() + static_cast<long>(samples.size()), played.end(),
                       [](unsigned char byte) { return byte == 0x80; });
}

// A device that stops taking data (here an ALSA file device writing into a
// FIFO that nobody reads, which blocks the play until a reader comes) costs
// the sound, not the caller: the call returns after about a second, later
// sounds are left out while the device is stuck, and once it takes data
// again the sounds play again.
TEST_F(Win32Sound, SoundDeviceThatBlocksHoldsTheCallerForAboutASecondOnly)
{
    if (TestingAsWindows())
        GTEST_SKIP() << NeedsUnixSide("a sound device that blocks, made with ALSA and a FIFO");
    const Bytes samples = OwnWaveSamples(Texts::SoundChange);
    ASSERT_FALSE(samples.empty());
    const std::string fifo = SoundFile("blocking.fifo");
    const std::string drained = SoundFile("drained.raw");
    ASSERT_TRUE(RunHostShell("rm -f " + fifo + " " + drained + " " + drained + ".done && mkfifo " + fifo, 30000));
    Win32DesktopServices desktop;
    DeleteFileA(CapturePath().c_str());
    desktop.PlaySoundA(Texts::SoundChange);
    ASSERT_TRUE(IsPlayOf(ReadFileBytes(CapturePath()), samples)) << "the device worked at first";

    UseSoundConfiguration("blocking.conf");
    // The device takes data again a while later, when a reader comes.
    ASSERT_TRUE(StartHostProgram("/bin/sh -c \"sleep 5; cat " + fifo + " > " + drained + "; touch " + drained +
                                 ".done\""));
    DWORD start = GetTickCount();
    desktop.PlaySoundA(Texts::SoundChange);
    const DWORD held = GetTickCount() - start;
    ASSERT_LT(held, 3000u) << "the caller is let go while the device is stuck";
    EXPECT_GE(held, 900u) << "a sound that plays slowly is still waited for";
    start = GetTickCount();
    for (int i = 0; i < 3; ++i)
        desktop.PlaySoundA(Texts::SoundChange);
    EXPECT_LT(GetTickCount() - start, 500u) << "sounds while the device is stuck are left out at once";

    ASSERT_TRUE(WaitHandlingMessages(
        [&] { return GetFileAttributesA(FromUnix(drained + ".done").c_str()) != INVALID_FILE_ATTRIBUTES; }, 60000))
        << "the stuck sound ended once read";
    EXPECT_TRUE(IsPlayOf(ReadFileBytes(FromUnix(drained)), samples))
        << "the device got the stuck sound once, and none of those left out";

    UseSoundConfiguration("working.conf");
    DeleteFileA(CapturePath().c_str());
    // The stuck sound's thread ends a moment after the device let it go.
    EXPECT_TRUE(WaitHandlingMessages(
        [&] {
            desktop.PlaySoundA(Texts::SoundChange);
            return IsPlayOf(ReadFileBytes(CapturePath()), samples);
        },
        30000))
        << "sounds play again once the device works";
}

// The sounds' winmm comes from the system folder even in a process that has
// not restricted its DLL search: a winmm.dll lying beside the program (Wine
// takes it first under winmm=n,b, as Windows does) is never loaded. The test
// command plants a marker DLL so in a run of its own.
TEST_F(Win32Sound, WinmmBesideTheProgramIsNeverLoaded)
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
