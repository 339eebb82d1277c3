// The sound call plays the wave of the program's own module. This test
// program carries the program's resources; the test's ALSA configuration
// sends Wine's sound output into a file, whose bytes must be the wave's
// samples (the system's default sound would be something else, or nothing).
#include "Texts.h"
#include "platform/win32/Win32DesktopServices.h"
#include "support/win32/Sound.h"
#include "support/win32/TestPlatform.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

// The capture file, a Unix path, seen through Wine's drive Z:.
std::string CapturePath()
{
    std::string path = std::string("Z:") + VELTA_SOUND_CAPTURE;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

TEST(Win32Sound, PlayingAWaveByNameSendsTheModulesOwnSamples)
{
    if (TestingAsWindows())
        GTEST_SKIP() << NeedsUnixSide("the sound output, captured through the ALSA file device");
    for (const char* name : {Texts::SoundStart, Texts::SoundChange}) {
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

}  // namespace
