// Starting a program of the host under Wine must leave the test's own
// handles alone, whatever Wine hands back for it; what a test names on the
// host's side belongs to the desktop it runs on.
#include "support/win32/HostPrograms.h"
#include "support/win32/ImportHook.h"
#include "support/win32/TestPlatform.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Every handle the test program closes while the hook below is in place.
std::vector<HANDLE> closedHandles;

BOOL WINAPI RecordingCloseHandle(HANDLE handle)
{
    closedHandles.push_back(handle);
    static const auto close = reinterpret_cast<decltype(&CloseHandle)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "CloseHandle")));
    return close(handle);
}

// Whatever values Wine hands back for a host program could be handles of the
// test's own: starting one closes no handle at all.
TEST(HostProgram, StartingOneClosesNoHandle)
{
    if (!RunningUnderWine())
        GTEST_SKIP() << "host programs exist only under Wine";
    if (TestingAsWindows())
        GTEST_SKIP() << NeedsUnixSide("starts /bin/true");
    HANDLE probe = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(probe, nullptr);
    ImportHook hook("kernel32.dll", "CloseHandle", reinterpret_cast<void*>(&RecordingCloseHandle));
    ASSERT_TRUE(hook.Installed());
    closedHandles.clear();
    CloseHandle(probe);
    ASSERT_EQ(closedHandles, std::vector<HANDLE>{probe}) << "the hook sees the test program's own closing";
    closedHandles.clear();
    ASSERT_TRUE(StartHostProgram("/bin/true"));
    EXPECT_TRUE(closedHandles.empty()) << closedHandles.size() << " handle(s) closed";
}

// An environment variable of the C run-time's own (std::getenv reads it),
// given back as it was at the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        const char* before = std::getenv(name);
        hadValue_ = before != nullptr;
        before_ = before ? before : "";
        _putenv_s(name, value);
    }
    ~ScopedVariable() { _putenv_s(name_, hadValue_ ? before_.c_str() : ""); }

private:
    const char* name_;
    bool hadValue_;
    std::string before_;
};

TEST(HostScratch, PathsOfTheBuildTreeMoveToTheDesktopsOwnFolder)
{
    if (!RunningUnderWine())
        GTEST_SKIP() << "desktops of the test command exist only under Wine";
    struct Case {
        const char* desktop;
        const char* asWindows;
        const char* path;
        const char* expected;
    } cases[] = {
        {"/d/3", "0", "/b/win32/e2e/sound/play", "/d/3/e2e/sound/play"},
        {"/d/3", "0", "/b/win32/tests/shell/sound", "/d/3/tests/shell/sound"},
        {"/d/3", "0", "/b/win32x/e2e", "/b/win32x/e2e"},  // another folder, not inside the tree
        {"/d/3", "0", "/tmp/velta", "/tmp/velta"},
        {"", "0", "/b/win32/e2e", "/b/win32/e2e"},      // no desktop: the tree's own
        {"/d/3", "1", "/b/win32/e2e", "/b/win32/e2e"},  // testing as Windows: the kit's own folders
    };
    ScopedVariable build("VELTA_BUILD_DIR", "/b/win32");
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.path) + " on desktop '" + row.desktop + "', as Windows " + row.asWindows);
        ScopedVariable desktop("VELTA_DESKTOP_DIR", row.desktop);
        ScopedVariable asWindows("VELTA_TEST_AS_WINDOWS", row.asWindows);
        EXPECT_EQ(OnThisDesktop(row.path), row.expected);
        const bool onDesktop = *row.desktop && row.asWindows[0] == '0';
        EXPECT_EQ(HostScratchFolder(), onDesktop ? row.desktop : "/tmp");
        EXPECT_EQ(HostScratchName("test").rfind(HostScratchFolder() + "/velta-test-", 0), 0u)
            << HostScratchName("test");
    }
}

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
    ScopedVariable windowsMode("VELTA_TEST_AS_WINDOWS", "1");  // as the kit sets it
    for (const auto& c : calls) {
        SCOPED_TRACE(c.name);
        call = c.call;
        EXPECT_NONFATAL_FAILURE(hostCallResult = call(), "a program of the Unix side was called in the Windows mode");
        EXPECT_FALSE(hostCallResult);
    }
    if (RunningUnderWine()) {
        EXPECT_FALSE(
            WaitFor([&] { return GetFileAttributesA(WinePath(marker).c_str()) != INVALID_FILE_ATTRIBUTES; }, 1000))
            << "the command ran";
    }
}

}  // namespace
