// Starting a program of the host under Wine must leave the test's own
// handles alone, whatever Wine hands back for it.
#include "support/win32/HostPrograms.h"
#include "support/win32/TestPlatform.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// Leaves `value` all over the stack below the caller, where the next calls
// find their uninitialised locals.
void LeaveOnTheStack(HANDLE value)
{
    volatile HANDLE filler[4096];
    for (volatile HANDLE& slot : filler)
        slot = value;
}

TEST(HostProgram, StartingOneClosesNoHandleOfTheTest)
{
    if (!RunningUnderWine())
        GTEST_SKIP() << "host programs exist only under Wine";
    if (TestingAsWindows())
        GTEST_SKIP() << NeedsUnixSide("starts /bin/true");
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    // Called through a pointer so that its array lies below this frame.
    void (*volatile leave)(HANDLE) = LeaveOnTheStack;
    leave(event);
    ASSERT_TRUE(StartHostProgram("/bin/true"));
    EXPECT_EQ(WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the event's handle was closed";
    CloseHandle(event);
}

// The Windows mode for the test's length, as the kit sets it.
class WindowsMode {
public:
    WindowsMode()
    {
        const char* before = std::getenv("VELTA_TEST_AS_WINDOWS");
        before_ = before ? before : "";
        _putenv("VELTA_TEST_AS_WINDOWS=1");
    }
    ~WindowsMode() { _putenv(("VELTA_TEST_AS_WINDOWS=" + before_).c_str()); }

private:
    std::string before_;
};

bool hostCallResult = true;

// Every way to the Unix side fails the test that took it, and runs nothing:
// the marker file the command would make never appears.
TEST(HostProgram, InTheWindowsModeEveryCallFailsTheTestAndRunsNothing)
{
    const std::string marker = HostScratchName("windows-mode");
    static std::function<bool()> call;
    const struct {
        const char* name;
        std::function<bool()> call;
    } calls[] = {
        {"RunHostShell", [&] { return RunHostShell("touch " + marker, 2000); }},
        {"StartHostShell", [&] { return StartHostShell("touch " + marker); }},
        {"StartHostProgram", [&] { return StartHostProgram("/usr/bin/touch " + marker); }},
    };
    WindowsMode windowsMode;
    for (const auto& c : calls) {
        SCOPED_TRACE(c.name);
        call = c.call;
        EXPECT_NONFATAL_FAILURE(hostCallResult = call(), "a program of the Unix side was called in the Windows mode");
        EXPECT_FALSE(hostCallResult);
    }
    if (RunningUnderWine()) {
        EXPECT_FALSE(WaitFor([&] { return GetFileAttributesA(WinePath(marker).c_str()) != INVALID_FILE_ATTRIBUTES; },
                             1000))
            << "the command ran";
    }
}

}  // namespace
