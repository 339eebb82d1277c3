// velta.exe on disk: its size, with the toolchain that built it, and the DLLs
// named in its PE import table.
// Usage: bench_imports.exe [program]
#include "BenchSupport.h"

#include "support/win32/ImportTable.h"
#include "support/win32/TestPlatform.h"

#include <fstream>
#include <iterator>

int main(int argc, char** argv)
{
    const std::string program = argc > 1 ? argv[1] : BesideTestProgram("..\\velta.exe");
    std::ifstream in(program, std::ios::binary);
    const std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> dlls;
    if (file.empty() || !pe::ImportedDlls(file, dlls)) {
        std::fprintf(stderr, "bench: cannot read the import table of %s\n", program.c_str());
        return 2;
    }
    // A system DLL is one that the system folder holds.
    char system[MAX_PATH];
    GetSystemDirectoryA(system, MAX_PATH);
    std::string names;
    bool allSystem = true;
    for (const auto& dll : dlls) {
        const bool isSystem = GetFileAttributesA((std::string(system) + "\\" + dll).c_str()) != INVALID_FILE_ATTRIBUTES;
        allSystem = allSystem && isSystem;
        names += (names.empty() ? "" : ", ") + dll + (isSystem ? "" : " (not a system DLL)");
    }
    const double kib = file.size() / 1024.0;
    std::printf("| velta.exe on disk, built with %s | %.1f KiB | - | - | <= 256 KiB | %s |\n", VELTA_TOOLCHAIN, kib,
                kib <= 256 ? "holds" : "FAILS");
    std::printf("| imported DLLs | %s | - | - | system DLLs only | %s |\n", names.c_str(),
                allSystem ? "holds" : "FAILS");
    return 0;
}
