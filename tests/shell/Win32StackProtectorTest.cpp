// The stack protector of velta.exe: its guard is seeded at start, and a
// function whose local array was overrun ends the process at once with the
// system's code for an overrun stack buffer, before it can return.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

extern "C" std::uintptr_t __stack_chk_guard;

namespace {

// Both come from volatiles, so that the compiler can neither see the overrun
// nor fold the function into its caller, whose return would come too late.
volatile size_t overrunLength = 64;

void OverrunLocalBuffer()
{
    char buffer[8];
    std::memset(buffer, 'x', overrunLength);
    std::printf("%c\n", buffer[0]);
}
void (*volatile overrunLocalBuffer)() = OverrunLocalBuffer;

TEST(StackProtector, GuardIsSeededAtStart)
{
    EXPECT_NE(__stack_chk_guard, 0xBB40E64Eu) << "still the value in the file";
    EXPECT_NE(__stack_chk_guard, 0u);
}

TEST(StackProtectorDeathTest, AnOverrunLocalBufferEndsTheProcessBeforeItsFunctionReturns)
{
    EXPECT_EXIT(overrunLocalBuffer(), testing::ExitedWithCode(static_cast<int>(0xC0000409)), "");
}

}  // namespace
