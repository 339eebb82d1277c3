// The sound call plays the wave of the program's own module. This test
// program carries the program's resources; the test's ALSA configuration
// sends Wine's sound output into a file, whose bytes must be the wave's
// samples (the system's default sound would be something else, or nothing).
#include "platform/win32/Win32DesktopServices.h"
#include "support/ExpectedTexts.h"
#include "support/win32/HostPrograms.h"
#include "support/win32/Sound.h"
#include "support/win32/TestPlatform.h"
#include "support/win32/Wait.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A file of the sound folder, by its Unix path: the folder of the sound
// configuration in force (ALSA_CONFIG_PATH, which the test command points
// at this desktop's copy), with the other devices' configurations and the
// files they write.
std::string SoundFile(const char* name)
{
    const char* configuration = std::getenv("ALSA_CONFIG_PATH");
    const std::string path = configuration ? configuration : "";
    return path.substr(0, path.find_last_of('/') + 1) + name;
}
std::string CapturePath() { return WinePath(SoundFile("played.raw")); }

// Puts a configuration in the place of the one in force. ALSA reads it
// again at its next opening of a device, so this running program switches.
void UseSoundConfiguration(const char* name)
{
    const std::string next = WinePath(SoundFile("next.conf"));
    ASSERT_TRUE(CopyFileA(WinePath(SoundFile(name)).c_str(), next.c_str(), FALSE));
    ASSERT_TRUE(MoveFileExA(next.c_str(), WinePath(SoundFile("asound.conf")).c_str(), MOVEFILE_REPLACE_EXISTING));
}

// Plays a wave of this program through the system's own winmm, on a thread,
// as the sound call does, but without its bound.
DWORD WINAPI PlayWithoutBound(void* name)
{
    HMODULE winmm = LoadLibraryExA((Win32DesktopServices().SystemFolder() + "\\winmm.dll").c_str(), nullptr,
                                   LOAD_WITH_ALTERED_SEARCH_PATH);
    const auto play = reinterpret_cast<decltype(&PlaySoundA)>(
        reinterpret_cast<void*>(winmm ? GetProcAddress(winmm, "PlaySoundA") : nullptr));
    return play && play(static_cast<const char*>(name), GetModuleHandleA(nullptr), SND_RESOURCE) ? 0 : 1;
}

// A process's first sound starts the sound system (in a fresh prefix it
// first writes the devices' registry keys), which on a loaded machine takes
// longer than a sound's bound: that first sound would end long after its
// call, and the calls until then would be left out. Started ahead of the
// tests that time sounds, a start-up that is slow is waited for, and one
// that never ends is told as such. (Not for the test of which winmm is
// loaded, which must be the first to load one.)
void StartTheSoundSystem()
{
    static bool started = false;
    if (started)
        return;
    HANDLE first = CreateThread(nullptr, 0, PlayWithoutBound, const_cast<char*>(ExpectedTexts::SoundStart), 0, nullptr);
    ASSERT_NE(first, nullptr);
    started = WaitForSingleObject(first, Patience) == WAIT_OBJECT_0;
    CloseHandle(first);
    ASSERT_TRUE(started) << "the first sound of the process never ended";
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
    StartTheSoundSystem();
    for (const char* name : {ExpectedTexts::SoundStart, ExpectedTexts::SoundChange}) {
        SCOPED_TRACE(name);
        const std::string samples = sound::WaveSamples(nullptr, name);
        ASSERT_FALSE(samples.empty()) << "this test program carries the wave";
        DeleteFileA(CapturePath().c_str());

        Win32DesktopServices().PlaySoundA(name);

        const std::string played = FileBytes(CapturePath());
        EXPECT_TRUE(sound::IsPlayOf(played, samples))
            << "the output is the wave's samples, then only silence: " << played.size() << " bytes for "
            << samples.size();
    }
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
    StartTheSoundSystem();
    const std::string samples = sound::WaveSamples(nullptr, ExpectedTexts::SoundChange);
    ASSERT_FALSE(samples.empty());
    const std::string fifo = SoundFile("blocking.fifo");
    const std::string drained = SoundFile("drained.raw");
    ASSERT_TRUE(RunHostShell("rm -f " + fifo + " " + drained + " " + drained + ".done && mkfifo " + fifo, 30000));
    Win32DesktopServices desktop;
    DeleteFileA(CapturePath().c_str());
    desktop.PlaySoundA(ExpectedTexts::SoundChange);
    ASSERT_TRUE(sound::IsPlayOf(FileBytes(CapturePath()), samples)) << "the device worked at first";

    UseSoundConfiguration("blocking.conf");
    // The device takes data again a while later, when a reader comes.
    ASSERT_TRUE(StartHostShell("sleep 5; cat " + fifo + " > " + drained + "; touch " + drained + ".done"));
    DWORD start = GetTickCount();
    desktop.PlaySoundA(ExpectedTexts::SoundChange);
    const DWORD held = GetTickCount() - start;
    ASSERT_LT(held, 3000u) << "the caller is let go while the device is stuck";
    EXPECT_GE(held, 900u) << "a sound that plays slowly is still waited for";
    start = GetTickCount();
    for (int i = 0; i < 3; ++i)
        desktop.PlaySoundA(ExpectedTexts::SoundChange);
    EXPECT_LT(GetTickCount() - start, 500u) << "sounds while the device is stuck are left out at once";

    ASSERT_TRUE(WaitFor(
        [&] { return GetFileAttributesA(WinePath(drained + ".done").c_str()) != INVALID_FILE_ATTRIBUTES; }, 60000))
        << "the stuck sound ended once read";
    EXPECT_TRUE(sound::IsPlayOf(FileBytes(WinePath(drained)), samples))
        << "the device got the stuck sound once, and none of those left out";

    UseSoundConfiguration("working.conf");
    DeleteFileA(CapturePath().c_str());
    // The stuck sound's thread ends a moment after the device let it go.
    EXPECT_TRUE(WaitFor(
        [&] {
            desktop.PlaySoundA(ExpectedTexts::SoundChange);
            return sound::IsPlayOf(FileBytes(CapturePath()), samples);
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
    Win32DesktopServices().PlaySoundA(ExpectedTexts::SoundStart);
    EXPECT_EQ(GetFileAttributesA(mark.c_str()), INVALID_FILE_ATTRIBUTES)
        << "the winmm.dll beside the program was loaded";
}

}  // namespace
