#pragma once
// The DLLs named in the import table of a 32-bit PE file, read from its
// bytes (the file is not loaded, so nothing of it runs).

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace pe {

template <typename T>
bool ReadAt(const std::vector<char>& file, size_t offset, T& value)
{
    if (offset > file.size() || file.size() - offset < sizeof value)
        return false;
    std::memcpy(&value, file.data() + offset, sizeof value);
    return true;
}

// The headers of a 32-bit PE file and where its section table starts.
inline bool ReadHeaders(const std::vector<char>& file, IMAGE_NT_HEADERS32& nt, size_t& sections)
{
    IMAGE_DOS_HEADER dos;
    if (!ReadAt(file, 0, dos) || dos.e_magic != IMAGE_DOS_SIGNATURE || !ReadAt(file, dos.e_lfanew, nt) ||
        nt.Signature != IMAGE_NT_SIGNATURE || nt.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC)
        return false;
    sections = dos.e_lfanew + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader;
    return true;
}

// File offset of a relative virtual address, through the section table.
inline bool FileOffset(const std::vector<char>& file, const IMAGE_NT_HEADERS32& nt, size_t sections, DWORD rva,
                       size_t& offset)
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

// The DLL names as the file spells them, in the table's order; false when
// the file is no 32-bit PE file or its table cannot be followed.
inline bool ImportedDlls(const std::vector<char>& file, std::vector<std::string>& dlls)
{
    IMAGE_NT_HEADERS32 nt;
    size_t sections;
    if (!ReadHeaders(file, nt, sections))
        return false;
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

}  // namespace pe
