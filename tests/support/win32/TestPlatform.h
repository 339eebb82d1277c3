#pragma once
// Where a Win32 test runs: on Windows, or under Wine, where the Unix side of
// the test machine (xclip, xdotool, the ALSA file device, ImageMagick) is at
// hand. The same test programs run in both; checks that need the Unix side
// or code page 932 skip themselves elsewhere, with a line saying so.

#include <string>

// Wine is recognised by the function its ntdll exports for its version.
bool RunningUnderWine();
// True on Windows, and under Wine when VELTA_TEST_AS_WINDOWS=1 asks the tests
// to leave the Unix side alone, as they must on Windows.
bool TestingAsWindows();
bool HasCodePage932();

// Reasons for GTEST_SKIP(), e.g.
//   if (TestingAsWindows()) GTEST_SKIP() << NeedsUnixSide("reads the X clipboard with xclip");
std::string NeedsUnixSide(const std::string& what);
std::string NeedsCodePage932(const std::string& what);
// A line in the test's output and in its XML result (as a property).
void Note(const std::string& line);
// Leaves out one check of a test that otherwise runs, with a line saying so.
void SkipCheck(const std::string& reason);

// A path relative to the running test program's folder, made absolute, so
// that the tests find velta.exe and their scratch folders in the build tree
// and in the unzipped test kit alike (both lay them out the same way).
std::string BesideTestProgram(const std::string& relativePath);
// A path for the test's output: relative to the test program's folder when
// inside it, else its file name alone; the folders above are the person's.
std::string ShownPath(const std::string& path);
// The Unix path of a Windows path under Wine; empty elsewhere.
std::string UnixPath(const std::string& windowsPath);
// A Unix path as a Windows path under Wine, seen through Wine's drive Z:.
std::string WinePath(const std::string& unixPath);
// What a test names on the Unix side belongs to the desktop it runs on:
// the test command runs the Wine tests on several desktops at once, each
// with a folder of its own (VELTA_DESKTOP_DIR, VELTA_BUILD_DIR the Win32
// build tree), so that no scratch folder, marker or sound file is shared
// between two tests running at once. A path of the build tree becomes the
// same path in the desktop's folder; outside the build tree, without a
// desktop, and when testing as Windows, a path stays as it is.
std::string OnThisDesktop(const std::string& unixPath);
// BesideTestProgram for a scratch folder: on this desktop, as above.
std::string ScratchBesideTestProgram(const std::string& relativePath);
// The host's folder for scratch named for one call: the desktop's folder,
// or /tmp without one.
std::string HostScratchFolder();
// The bytes of a file, all of them; empty when it cannot be read.
std::string FileBytes(const std::string& path);
