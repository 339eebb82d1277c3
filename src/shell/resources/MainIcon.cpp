// The program's icon: a cog wheel with rings at its hub inside broken
// corner lines, drawn in the classic style (black outline, white light from
// the upper left, dark grey shade to the lower right) and stored as one
// 32 x 32 image in the standard 16 colours with its transparency mask.
#include "ResourceFiles.h"

#include <cstdint>
#include <stdexcept>

namespace {

constexpr int Size = 32;

// One character a pixel, top row first:
// '.' transparent, 'K' black, 'D' dark grey, 'L' light grey, 'W' white.
constexpr const char* Pixels[Size] = {
    "DDDDDDD..................DDDDDDD", "D..............................D", "D.............KKKK.............D",
    "D............KWWWLK............D", "D............KWLLDK............D", "D......KK....KWLLDK....KK......D",
    "D.....KWWKK.KWWLLLLK.KKWWK.....D", ".....KWWLWWKWWLLLLLLKWWWLDK.....", ".....KWLLLLWWLLLLLLLWWLLDDK.....",
    "......KWLLLLLLLLLLLLLLLLDK......", "......KWLLLLLLLKKLLLLLLDDK......", ".......KWLLLLKKWWKKLLLLDK.......",
    "......KWWLLLKWWLLWWKLLLLLK......", "...KKKWWLLLKWLLDDLLDKLLLLLKKK...", "..KWWWWLLLLKWLDKKWLDKLLLLLWWLK..",
    "..KWLLLLLLKWLDKKKKWLDKLLLLLLDK..", "..KWLLLLLLKWLDKKKKWLDKLLLLLLDK..", "..KLDDLLLLLKWLWKKWLDKLLLLDDDDK..",
    "...KKKLLLLLKWLLWWLLDKLLLDDKKK...", "......KLLLLLKDDLLDDKLLLDDK......", ".......KWLLLLKKDDKKLLLLDK.......",
    "......KWWLLLLLLKKLLLLLLLDK......", "......KWLLLLLLLLLLLLLLLLDK......", ".....KWWLLDDLLLLLLLDDLLLLDK.....",
    ".....KWLDDDKLLLLLLDDKDDLDDK.....", "D.....KDDKK.KLLLLDDK.KKDDK.....D", "D......KK....KWLLDK....KK......D",
    "D............KWLLDK............D", "D............KLDDDK............D", "D.............KKKK.............D",
    "D..............................D", "DDDDDDD..................DDDDDDD",
};

// The standard 16-colour palette, as blue, green, red.
constexpr unsigned char Palette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0x80}, {0x00, 0x80, 0x00}, {0x00, 0x80, 0x80},
    {0x80, 0x00, 0x00}, {0x80, 0x00, 0x80}, {0x80, 0x80, 0x00}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0x00, 0x00, 0xFF}, {0x00, 0xFF, 0x00}, {0x00, 0xFF, 0xFF},
    {0xFF, 0x00, 0x00}, {0xFF, 0x00, 0xFF}, {0xFF, 0xFF, 0x00}, {0xFF, 0xFF, 0xFF},
};

// Transparent pixels are black under a set mask bit, so that they show
// what lies beneath.
int PaletteIndex(char pixel)
{
    switch (pixel) {
    case '.':
    case 'K':
        return 0;
    case 'L':
        return 7;
    case 'D':
        return 8;
    case 'W':
        return 15;
    }
    throw std::invalid_argument("unknown icon pixel");
}

}  // namespace

ResourceBytes MakeMainIcon()
{
    constexpr int ColourBytes = Size * Size / 2;  // 4 bits a pixel
    constexpr int MaskBytes = Size * Size / 8;    // rows of 4 bytes, no padding needed
    constexpr int HeaderBytes = 40;
    constexpr int ImageBytes = HeaderBytes + sizeof Palette / 3 * 4 + ColourBytes + MaskBytes;
    constexpr int DirectoryBytes = 6 + 16;

    ResourceBytes file;
    PutLittleEndian(file, 0, 2);  // icon directory: reserved, type icon, one image
    PutLittleEndian(file, 1, 2);
    PutLittleEndian(file, 1, 2);
    file.push_back(Size);  // the image's entry
    file.push_back(Size);
    file.push_back(16);  // colours
    file.push_back(0);
    PutLittleEndian(file, 1, 2);  // planes
    PutLittleEndian(file, 4, 2);  // bits a pixel
    PutLittleEndian(file, ImageBytes, 4);
    PutLittleEndian(file, DirectoryBytes, 4);

    PutLittleEndian(file, HeaderBytes, 4);  // the bitmap header; its height counts colour and mask
    PutLittleEndian(file, Size, 4);
    PutLittleEndian(file, 2 * Size, 4);
    PutLittleEndian(file, 1, 2);
    PutLittleEndian(file, 4, 2);
    PutLittleEndian(file, 0, 4);  // uncompressed
    PutLittleEndian(file, ColourBytes + MaskBytes, 4);
    for (int i = 0; i < 4; ++i)
        PutLittleEndian(file, 0, 4);  // resolution and colour counts unused
    for (const auto& colour : Palette)
        file.insert(file.end(), {colour[0], colour[1], colour[2], 0});

    // Both bitmaps are stored bottom row first.
    for (int y = Size - 1; y >= 0; --y)
        for (int x = 0; x < Size; x += 2)
            file.push_back(
                static_cast<unsigned char>(PaletteIndex(Pixels[y][x]) << 4 | PaletteIndex(Pixels[y][x + 1])));
    for (int y = Size - 1; y >= 0; --y)
        for (int x = 0; x < Size; x += 8) {
            unsigned char bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (Pixels[y][x + bit] == '.')
                    bits |= 0x80 >> bit;
            file.push_back(bits);
        }
    return file;
}
