#pragma once
// The program's sound and icon files, made from code so that every byte
// can be reviewed and made again. The build embeds the committed copies;
// a native test checks that they are what this code makes.
#include <cstdint>
#include <vector>

using ResourceBytes = std::vector<unsigned char>;

// Both file formats store their numbers little-endian, whatever the host.
inline void PutLittleEndian(ResourceBytes& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// "SE0": 224 frames of silence, played once at start.
ResourceBytes MakeStartWave();
// "SE1": the tick of a changed report, 3028 frames.
ResourceBytes MakeTickWave();
// "MAINICON": one 32 x 32 image in 16 colours with its mask.
ResourceBytes MakeMainIcon();

// Each file with its maker, named as the resource script names it.
struct ResourceFile {
    const char* name;
    ResourceBytes (*make)();
};
inline const ResourceFile ResourceFiles[] = {
    {"se0.wav", MakeStartWave},
    {"se1.wav", MakeTickWave},
    {"velta.ico", MakeMainIcon},
};
