// Starting a program of the host under Wine must leave the test's own
// handles alone, whatever Wine hands back for it.
#include "support/win32/HostPrograms.h"
#include "support/win32/TestPlatform.h"

#include <gtest/gtest.h>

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

}  // namespace
