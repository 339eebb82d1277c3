// velta.exe on disk: its size and the DLLs named in its PE import table.
// Usage: bench_imports.exe [program]
#include "BenchSupport.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

template <typename T>
bool ReadAt(const std::vector<char>& file, size_t offset, T& value)
{
    if (offset > file.size() || file.size() - offset < sizeof value)
        return false;
    std::memcpy(&value, file.data() + offset, sizeof value);
    return true;
}

// File offset of a relative virtual address, through the section table.
bool FileOffset(const std::vector<char>& file, const IMAGE_NT_HEADERS32& nt, size_t sections, DWORD rva, size_t& offset)
{
    for (WORD i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
        IMAGE_SECTION_HEADER s;
        if (!ReadAt(file, sections + i * sizeof s, s))
            return false;
        if (rva >= s.VirtualAddress && rva < s.VirtualAddress + std::max(s.Misc.VirtualSize, s.SizeOfRawData)) {
            offset = rva - s.VirtualAddress + s.PointerToRawData;
            return true;
        }
    }
    return false;
}

bool ImportedDlls(const std::vector<char>& file, std::vector<std::string>& dlls)
{
    IMAGE_DOS_HEADER dos;
    IMAGE_NT_HEADERS32 nt;
    if (!ReadAt(file, 0, dos) || dos.e_magic != IMAGE_DOS_SIGNATURE || !ReadAt(file, dos.e_lfanew, nt) ||
        nt.Signature != IMAGE_NT_SIGNATURE || nt.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC)
        return false;
    const size_t sections = dos.e_lfanew + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader;
    const IMAGE_DATA_DIRECTORY& directory = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    size_t at;
    if (!directory.VirtualAddress || !FileOffset(file, nt, sections, directory.VirtualAddress, at))
        return false;
    for (IMAGE_IMPORT_DESCRIPTOR d; ReadAt(file, at, d) && d.Name; at += sizeof d) {
        size_t name;
        if (!FileOffset(file, nt, sections, d.Name, name))
            return false;
        dlls.emplace_back(file.data() + name, strnlen(file.data() + name, file.size() - name));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string program = argc > 1 ? argv[1] : bench::ProgramFolder() + "..\\velta.exe";
    std::ifstream in(program, std::ios::binary);
    const std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> dlls;
    if (file.empty() || !ImportedDlls(file, dlls)) {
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
    std::printf("| velta.exe on disk | %.1f KiB | - | - | <= 256 KiB | %s |\n", kib, kib <= 256 ? "holds" : "FAILS");
    std::printf("| imported DLLs | %s | - | - | system DLLs only | %s |\n", names.c_str(), allSystem ? "holds" : "FAILS");
    return 0;
}
