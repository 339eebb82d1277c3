// A sound device that blocks from the start (the scenario's ALSA device
// writes into a FIFO that nobody reads, as a stalled driver holds a play):
// Velta opens, captures and ends as usual, its sounds left out.
#include "Scenario.h"
#include "support/win32/TestPlatform.h"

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
        ASSERT_TRUE(Front(target->Handle()));
        HeldKey shift("shift");
        EXPECT_TRUE(MemoBecomes(ExpectedReport(target->Handle())));
    }

    VeltaProcess another;
    EXPECT_EQ(another.WaitForExit(), 1u) << "the running copy holds the instance";
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == velta->Window(); })) << "and comes forward";
    Send(velta->Button2(), BM_CLICK);
    EXPECT_EQ(velta->WaitForExit(), 0u) << "Exit ends it as usual";
}

}  // namespace
}  // namespace e2e
