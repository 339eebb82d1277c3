// A sound device that blocks from the start (the scenario's ALSA device
// writes into a FIFO that nobody reads, as a stalled driver holds a play):
// Velta opens, captures and ends as usual, its sounds left out; and it ends
// at once on Exit wherever in its play a sound is stuck.
#include "Scenario.h"
#include "support/win32/TestPlatform.h"

#include <fstream>
#include <string>

namespace e2e {
namespace {

class BlockingSound : public Scenario {};

TEST_F(BlockingSound, VeltaOpensCapturesAndEndsAsUsual)
{
    if (TestingAsWindows())
        GTEST_SKIP() << NeedsUnixSide("a sound device that blocks, made with ALSA and a FIFO");
    const std::string fifo = UnixPath(WorkDir() + "\\blocking-sound\\device.fifo");
    ASSERT_TRUE(RunHostShell("rm -f " + fifo + " && mkfifo " + fifo));
    ASSERT_TRUE(Launch()) << "the window opens although the start-up sound never ends";

    // The first change's tick is left out too; the captures go on.
    TargetWindow first("VeltaE2EBlockedFirst", "First target", {120, 300, 400, 250}, TargetWindow::Shown);
    TargetWindow second("VeltaE2EBlockedSecond", "Second target", {200, 340, 300, 200}, TargetWindow::Shown);
    for (const TargetWindow* target : {&first, &second, &first}) {
        ASSERT_TRUE(BringToFront(target->Handle()));
        HeldKey shift("shift");
        EXPECT_TRUE(MemoBecomes(ExpectedReport(target->Handle())));
    }

    VeltaProcess another;
    EXPECT_EQ(another.WaitForExit(), 1u) << "the running copy holds the instance";
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == velta->Window(); })) << "and comes forward";
    Send(velta->Button2(), BM_CLICK);
    EXPECT_EQ(velta->WaitForExit(), 0u) << "Exit ends it as usual";
}

// Another device in the place of the scenario's own for a while (ALSA reads
// its configuration again at each opening of a device), and the scenario's
// own again afterwards.
class SoundDevice {
public:
    explicit SoundDevice(const std::string& file) : before_(FileBytes(Configuration()))
    {
        Write("</usr/share/alsa/alsa.conf>\npcm.!default { type file slave.pcm \"null\" file \"" + file +
              "\" format \"raw\" }\n");
    }
    ~SoundDevice() { Write(before_); }
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

private:
    static std::string Configuration() { return WorkDir() + "\\blocking-sound\\asound.conf"; }
    static void Write(const std::string& text)
    {
        std::ofstream out(Configuration(), std::ios::binary | std::ios::trunc);
        ASSERT_TRUE(out << text && out.flush()) << "writing " << Configuration();
    }
    const std::string before_;
};

// Wherever the start-up sound is stuck inside the sound system when Exit is
// pressed, Velta ends with 0 at once: a sound thread holds neither the
// program nor its single-instance mutex. The device is held by commands of
// the host that wait until the case is over.
TEST_F(BlockingSound, ExitEndsVeltaAtOnceWhereverItsSoundIsStuck)
{
    if (TestingAsWindows())
        GTEST_SKIP() << NeedsUnixSide("a sound device that blocks, made with ALSA and a FIFO");
    const std::string dir = UnixPath(WorkDir() + "\\blocking-sound");
    const std::string fifo = dir + "/stuck.fifo";
    const std::string piped = dir + "/piped.raw";
    const std::string over = dir + "/case.over";
    const std::string untilOver = "while [ ! -e " + over + " ]; do sleep 0.1; done";
    const struct {
        const char* where;
        std::string device;  // the ALSA file device's file: a path, or a command to write into
        std::string hold;    // what holds the device, run before Velta starts
        bool whole;          // whether the whole sound went into the device
    } cases[] = {
        // Opening a FIFO for writing waits for a reader.
        {"before the device opens", fifo, "mkfifo " + fifo, false},
        // A reader that reads nothing, and a pipe that has room for less than the sound.
        {"while it plays", fifo,
         "mkfifo " + fifo + " && { (" + untilOver + ") < " + fifo + " & } && head -c 65436 /dev/zero > " + fifo, false},
        // The device closes its command's pipe and waits for the command's end.
        {"while it closes", "|cat > " + piped + "; " + untilOver, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_TRUE(RunHostShell("rm -f " + fifo + " " + piped + " " + over + (c.hold.empty() ? "" : " && " + c.hold)));
        const SoundDevice device(c.device);
        const DWORD start = GetTickCount();
        ASSERT_TRUE(Launch());
        EXPECT_GE(GetTickCount() - start, 900u) << "the window opens once the stuck sound's bound has passed";
        if (c.whole) {
            ASSERT_TRUE(WaitFor([&] { return sound::IsPlayOf(FileBytes(WinePath(piped)), SE0()); }))
                << "the whole sound went into the device before it closes";
        }
        Send(velta->Button2(), BM_CLICK);
        EXPECT_EQ(velta->WaitForExit(1000), 0u) << "Exit ends Velta within a second";
        // Lets the device go: the waiting commands end, and a FIFO that
        // nobody opened is opened and closed again.
        ASSERT_TRUE(RunHostShell("touch " + over + " && { [ ! -p " + fifo + " ] || : <> " + fifo + "; }"));
        EXPECT_NE(velta->WaitForExit(), static_cast<DWORD>(STILL_ACTIVE)) << "Velta ends once the device is let go";
    }
}

}  // namespace
}  // namespace e2e
