/*
 * Tells the tests which system they run on and turns paths into the form that system needs. The
 * choice between Windows and Wine comes from an export of ntdll and from environment variables,
 * which are read again at each call, so a test can change them while it runs. Scratch paths go
 * from the test program's folder through UnixPath, OnThisDesktop and WinePath, and stay unchanged
 * where there is no desktop folder. Note keeps a counter between calls, the one state held here.
 */
#include "support/win32/TestPlatform.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

bool RunningUnderWine() { return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr; }

bool TestingAsWindows()
{
    const char* asWindows = std::getenv("VELTA_TEST_AS_WINDOWS");
    return !RunningUnderWine() || (asWindows && std::strcmp(asWindows, "1") == 0);
}

bool HasCodePage932() { return GetACP() == 932; }

std::string NeedsUnixSide(const std::string& what) { return "needs the Unix side of the Wine test machine: " + what; }

std::string NeedsCodePage932(const std::string& what)
{
    return "needs code page 932 (Windows set to Japanese for non-Unicode programs), this system has " +
           std::to_string(GetACP()) + ": " + what;
}

void Note(const std::string& line)
{
    // Numbered within the test: a property of the same name would replace the last.
    static const testing::TestInfo* notedTest = nullptr;
    static int count = 0;
    // Null outside a running test, which is why the name is left out of the printed line then.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    count = test == notedTest ? count + 1 : 1;
    notedTest = test;
    testing::Test::RecordProperty("note" + std::to_string(count), line);
    std::cout << "[   NOTE   ] " << (test ? std::string(test->test_suite_name()) + "." + test->name() + ": " : "")
              << line << std::endl;
}

void SkipCheck(const std::string& reason) { Note("check skipped, " + reason); }

std::string BesideTestProgram(const std::string& relativePath)
{
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string path(self, length);
    path.erase(path.find_last_of('\\') + 1);
    path += relativePath;
    std::replace(path.begin(), path.end(), '/', '\\');
    char full[MAX_PATH];
    const DWORD fullLength = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    // When the buffer is too small the call returns the size it needs, which is not below
    // MAX_PATH; the joined path is then returned unresolved.
    return fullLength > 0 && fullLength < MAX_PATH ? std::string(full, fullLength) : path;
}

std::string ShownPath(const std::string& path)
{
    const std::string folder = BesideTestProgram("");
    if (path.size() > folder.size() && lstrcmpiA(path.substr(0, folder.size()).c_str(), folder.c_str()) == 0)
        return path.substr(folder.size());
    return path.substr(path.find_last_of('\\') + 1);
}

std::string UnixPath(const std::string& windowsPath)
{
    // Exported by Wine's kernel32; the result comes from the process heap.
    using ToUnix = char*(CDECL*)(const wchar_t*);
    const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix)
        return "";
    // One wide character for each byte and one for the terminator, which the length of -1 has
    // converted too.
    std::vector<wchar_t> wide(windowsPath.size() + 1);
    MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    char* unix = toUnix(wide.data());
    if (!unix)
        return "";
    const std::string path = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return path;
}

std::string WinePath(const std::string& unixPath)
{
    std::string path = "Z:" + unixPath;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

namespace {

const char* DesktopFolder()
{
    const char* folder = std::getenv("VELTA_DESKTOP_DIR");
    // Testing as Windows hides the desktop folder, so the callers below fall back without a check
    // of their own.
    return folder && *folder && !TestingAsWindows() ? folder : nullptr;
}

}  // namespace

std::string OnThisDesktop(const std::string& unixPath)
{
    const char* desktop = DesktopFolder();
    const char* build = std::getenv("VELTA_BUILD_DIR");
    if (!desktop || !build || !*build)
        return unixPath;
    // With the slash, /b/win32 does not match /b/win32x/e2e. On desktop /d/3 the path
    // /b/win32/e2e/sound/play becomes /d/3/e2e/sound/play.
    const std::string tree = std::string(build) + "/";
    if (unixPath.compare(0, tree.size(), tree) != 0)
        return unixPath;
    return std::string(desktop) + "/" + unixPath.substr(tree.size());
}

std::string ScratchBesideTestProgram(const std::string& relativePath)
{
    const std::string path = BesideTestProgram(relativePath);
    if (!DesktopFolder())
        return path;
    // The swap is made on the Unix path, so the result is on drive Z: whatever drive the test
    // program was started from.
    return WinePath(OnThisDesktop(UnixPath(path)));
}

std::string HostScratchFolder()
{
    const char* desktop = DesktopFolder();
    return desktop ? desktop : "/tmp";
}

std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
