// DLLs planted beside velta.exe, as a download folder may hold them under
// the names of DLLs that Velta, or the system on its behalf, loads while it
// starts, draws and plays its sounds: none of their code runs in Velta, and
// it sounds as usual.
#include "Scenario.h"
#include "support/win32/TestPlatform.h"

namespace e2e {
namespace {

const char* const PlantedNames[] = {"winmm.dll", "msacm32.dll", "uxtheme.dll"};

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class PlantedDlls : public Scenario {
protected:
    void SetUp() override
    {
        Scenario::SetUp();
        CreateDirectoryA(folder.c_str(), nullptr);
        ASSERT_TRUE(CopyFileA(VeltaExe().c_str(), exe.c_str(), FALSE));
        for (const char* name : PlantedNames) {
            ASSERT_TRUE(CopyFileA(BesideTestProgram(E2E_MARKER_DLL).c_str(), Planted(name).c_str(), FALSE)) << name;
            DeleteFileA(Mark(name).c_str());
        }
    }

    std::string Planted(const char* name) const { return folder + "\\" + name; }
    std::string Mark(const char* name) const { return Planted(name) + ".loaded"; }

    const std::string folder = WorkDir() + "\\planted";
    const std::string exe = folder + "\\velta.exe";
};

TEST_F(PlantedDlls, NoneRunsInVeltaAndBothWavesPlay)
{
    // The test's environment makes Wine prefer a DLL found by name in the
    // search path to its own, as Windows does for a DLL that is not one of
    // its known DLLs: a planted DLL loaded by name does run.
    SetDllDirectoryA(folder.c_str());
    const HMODULE control = LoadLibraryA("msacm32.dll");
    SetDllDirectoryA(nullptr);
    ASSERT_NE(control, nullptr);
    FreeLibrary(control);
    ASSERT_TRUE(Exists(Mark("msacm32.dll"))) << "a planted DLL loaded by name did not run: are the overrides set?";
    DeleteFileA(Mark("msacm32.dll").c_str());

    ASSERT_TRUE(Launch(exe));
    TargetWindow target("VeltaE2EPlanted", "Planted DLLs", {120, 300, 520, 320}, TargetWindow::Shown);
    ASSERT_TRUE(BringToFront(target.Handle()));
    {
        HeldKey shift("shift");
        EXPECT_TRUE(MemoBecomes(ExpectedReport(target.Handle())));
        EXPECT_TRUE(PlaysBecome({SE0(), SE1()})) << "the start wave, then the tick of the capture";
    }
    for (const char* name : PlantedNames)
        EXPECT_FALSE(Exists(Mark(name))) << name << " beside velta.exe ran inside Velta";
}

}  // namespace
}  // namespace e2e
