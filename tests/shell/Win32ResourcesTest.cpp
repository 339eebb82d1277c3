// The built velta.exe, read back with the system's own resource and version
// calls: its two waves, its icon, its version block, and no manifest; and,
// from the file's bytes, the DLLs it imports, its header and its size.
#include "support/win32/ImportTable.h"
#include "support/win32/TestPlatform.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr WORD Japanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);  // 0x0411
constexpr WORD Neutral = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
// With 8-bit mono samples a frame is one byte, so a frame number computed from this rate is also
// an index into the sample bytes.
constexpr int SampleRate = 22050;

using Bytes = std::vector<unsigned char>;

// velta.exe lies at a fixed place relative to this test program.
std::string ProgramPath() { return BesideTestProgram(VELTA_EXE_RELATIVE); }

// Reads a little-endian number of up to four bytes, starting from its highest byte. The bytes 22
// 56 (hex) with size 2 give 0x56, then 0x56 << 8 | 0x22 = 0x5622 = 22050. Reading past the end
// throws from at() and so fails the test.
std::uint32_t Little(const Bytes& b, size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | b.at(at + i);
    return value;
}

std::string Tag(const Bytes& b, size_t at) { return std::string(reinterpret_cast<const char*>(&b.at(at)), 4); }

// The enumeration hands param through unchanged; it carries the address of the caller's vector.
// Returning TRUE asks for the next language, while FALSE would end the list after the first.
BOOL CALLBACK CollectLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR param)
{
    reinterpret_cast<std::vector<WORD>*>(param)->push_back(language);
    return TRUE;
}

// A resource name is either a string or a small number stored in the pointer itself. The number
// must not be followed as a pointer, so it becomes text: id 1 is listed as "#1".
BOOL CALLBACK CollectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR param)
{
    reinterpret_cast<std::vector<std::string>*>(param)->push_back(
        IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<UINT_PTR>(name)) : std::string(name));
    return TRUE;
}

// The program is mapped once for the whole suite and shared through the static module handle. The
// helpers copy what they read into vectors and strings, so the tests never hold pointers into the
// mapping.
class ProgramResources : public ::testing::Test {
protected:
    // Loaded as a data file, the program is only mapped: its code does not run and its imports are
    // not resolved. The handle serves the resource calls alone.
    static void SetUpTestSuite() { module = LoadLibraryExA(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE); }
    static void TearDownTestSuite() { FreeLibrary(module); }

    // A fatal failure in SetUp keeps the test's body from running. That matters because the
    // resource calls take a null module to mean the running test program, whose resources would
    // then be checked instead.
    void SetUp() override { ASSERT_NE(module, nullptr) << "cannot load " << ProgramPath(); }

    // The resource's bytes; empty when it is missing in that language.
    static Bytes Load(LPCSTR type, LPCSTR name, WORD language)
    {
        HRSRC found = FindResourceExA(module, type, name, language);
        if (found == nullptr)
            return {};
        const auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
        return Bytes(data, data + SizeofResource(module, found));
    }

    static std::vector<WORD> Languages(LPCSTR type, LPCSTR name)
    {
        std::vector<WORD> languages;
        EnumResourceLanguagesA(module, type, name, CollectLanguage, reinterpret_cast<LONG_PTR>(&languages));
        return languages;
    }

    static std::vector<std::string> Names(LPCSTR type)
    {
        // Stays empty when the module has no resource of this type, which is the result the
        // manifest test expects.
        std::vector<std::string> names;
        EnumResourceNamesA(module, type, CollectName, reinterpret_cast<LONG_PTR>(&names));
        return names;
    }

    static HMODULE module;
};

HMODULE ProgramResources::module = nullptr;

// The samples of a wave after checking its RIFF structure: a 16-byte fmt
// chunk for 8-bit mono PCM at 22050 Hz, an optional fact chunk with the
// frame count, and a data chunk that ends the file.
Bytes CheckedSamples(const Bytes& wave, bool withFact, const char* name)
{
    SCOPED_TRACE(name);
    // 44 bytes are the least a wave needs here: 12 for the RIFF header, 8 + 16 for the fmt chunk
    // and 8 for the data chunk's header. The empty result makes the callers' frame counts fail as
    // well.
    if (wave.size() < 44) {
        ADD_FAILURE() << "only " << wave.size() << " bytes";
        return {};
    }
    EXPECT_EQ(Tag(wave, 0), "RIFF");
    // The RIFF length leaves out the tag and the length field themselves: a file of 268 bytes
    // states 260.
    EXPECT_EQ(Little(wave, 4, 4), wave.size() - 8);
    EXPECT_EQ(Tag(wave, 8), "WAVE");
    EXPECT_EQ(Tag(wave, 12), "fmt ");
    EXPECT_EQ(Little(wave, 16, 4), 16u);
    EXPECT_EQ(Little(wave, 20, 2), 1u) << "PCM";
    EXPECT_EQ(Little(wave, 22, 2), 1u) << "channels";
    EXPECT_EQ(Little(wave, 24, 4), 22050u) << "samples per second";
    EXPECT_EQ(Little(wave, 28, 4), 22050u) << "bytes per second";
    EXPECT_EQ(Little(wave, 32, 2), 1u) << "block align";
    EXPECT_EQ(Little(wave, 34, 2), 8u) << "bits per sample";
    // The first byte after the fmt chunk: 12 + 8 + 16.
    size_t at = 36;
    std::uint32_t factFrames = 0;
    if (withFact) {
        EXPECT_EQ(Tag(wave, at), "fact");
        EXPECT_EQ(Little(wave, at + 4, 4), 4u);
        factFrames = Little(wave, at + 8, 4);
        // Steps over the fact chunk, 8 bytes of header and 4 of content, so that the data chunk is
        // expected at 48 instead of 36.
        at += 12;
    }
    EXPECT_EQ(Tag(wave, at), "data");
    const std::uint32_t frames = Little(wave, at + 4, 4);
    // For SE0 this is 36 + 8 + 224 = 268, for SE1 48 + 8 + 3028 = 3084. Padding or a further chunk
    // after the samples would break the equality.
    EXPECT_EQ(at + 8 + frames, wave.size()) << "the data chunk ends the file";
    if (withFact) {
        EXPECT_EQ(factFrames, frames);
    }
    at += 8;
    // The checks above do not stop the function, so a malformed wave can get here with at beyond
    // its end. The bound turns that into an empty result instead of an invalid iterator.
    return Bytes(wave.begin() + static_cast<long>(std::min(at, wave.size())), wave.end());
}

// Finds the largest distance from 0x80, the silent level of unsigned 8-bit samples, in [from, to).
// 0xD2 and 0x2E both count as 82. The end is cut to the samples there are, and an empty range
// gives 0.
int PeakDeviation(const Bytes& samples, size_t from, size_t to)
{
    int peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i)
        peak = std::max(peak, std::abs(samples[i] - 0x80));
    return peak;
}

// Rounds to the nearest frame: 15 ms is 330.75 frames and gives 331, 35 ms is 771.75 and gives
// 772.
size_t Frame(double ms) { return static_cast<size_t>(ms * SampleRate / 1000.0 + 0.5); }

TEST_F(ProgramResources, WavesAreJapaneseRiffFilesOfTheirSizes)
{
    const struct {
        const char* name;
        // The whole resource, headers included: 44 bytes more than the frames for SE0, and 56 for
        // SE1 with its fact chunk.
        size_t size;
        bool withFact;
        size_t frames;
    } waves[] = {
        {"SE0", 268, false, 224},
        {"SE1", 3084, true, 3028},
    };
    EXPECT_EQ(Names("WAVE"), (std::vector<std::string>{"SE0", "SE1"}));
    for (const auto& w : waves) {
        // Comparing the whole list also rules out a second copy of the wave in another language.
        EXPECT_EQ(Languages("WAVE", w.name), std::vector<WORD>{Japanese}) << w.name;
        const Bytes wave = Load("WAVE", w.name, Japanese);
        EXPECT_EQ(wave.size(), w.size) << w.name;
        EXPECT_EQ(CheckedSamples(wave, w.withFact, w.name).size(), w.frames) << w.name;
    }
}

TEST_F(ProgramResources, StartWaveIsSilent)
{
    const Bytes samples = CheckedSamples(Load("WAVE", "SE0", Japanese), false, "SE0");
    // Needed before the peak is judged, since an empty wave would also have a peak of 0 and pass
    // as silent.
    ASSERT_EQ(samples.size(), 224u);
    EXPECT_EQ(PeakDeviation(samples, 0, samples.size()), 0) << "every sample 0x80";
}

TEST_F(ProgramResources, TickIsLoudFor15MillisecondsThenNearlySilentByThe35th)
{
    const Bytes samples = CheckedSamples(Load("WAVE", "SE1", Japanese), true, "SE1");
    ASSERT_EQ(samples.size(), 3028u);
    EXPECT_EQ(PeakDeviation(samples, 0, Frame(15)), 82) << "peak in the first 15 ms";
    EXPECT_EQ(PeakDeviation(samples, 0, samples.size()), 82) << "nothing louder later";
    // Three windows of 5 ms, frames 0 to 110, 110 to 221 and 221 to 331, must each reach at least
    // half of the peak of 82. A single click at the start would not pass.
    for (double ms = 0; ms < 15; ms += 5)
        EXPECT_GE(PeakDeviation(samples, Frame(ms), Frame(ms + 5)), 41) << "still loud from " << ms << " ms";
    const int tail = PeakDeviation(samples, Frame(35), samples.size());
    EXPECT_LE(tail, 8) << "near silence after 35 ms";
    EXPECT_GE(tail, 1) << "a faint tail, not a cut";
}

// The standard 16-colour palette as RGBQUAD bytes: blue, green, red, 0.
const unsigned char StandardPalette[16][4] = {
    {0x00, 0x00, 0x00, 0}, {0x00, 0x00, 0x80, 0}, {0x00, 0x80, 0x00, 0}, {0x00, 0x80, 0x80, 0},
    {0x80, 0x00, 0x00, 0}, {0x80, 0x00, 0x80, 0}, {0x80, 0x80, 0x00, 0}, {0xC0, 0xC0, 0xC0, 0},
    {0x80, 0x80, 0x80, 0}, {0x00, 0x00, 0xFF, 0}, {0x00, 0xFF, 0x00, 0}, {0x00, 0xFF, 0xFF, 0},
    {0xFF, 0x00, 0x00, 0}, {0xFF, 0x00, 0xFF, 0}, {0xFF, 0xFF, 0x00, 0}, {0xFF, 0xFF, 0xFF, 0},
};

TEST_F(ProgramResources, IconIsOne32By32SixteenColourImageInFourGreys)
{
    EXPECT_EQ(Languages(RT_GROUP_ICON, "MAINICON"), std::vector<WORD>{Japanese});
    const Bytes group = Load(RT_GROUP_ICON, "MAINICON", Japanese);
    // A directory header of 6 bytes and one entry of 14. In a resource the entry ends with the
    // 2-byte id of the image, where an .ico file has a 4-byte offset.
    ASSERT_EQ(group.size(), 6u + 14u) << "a directory of one image";
    EXPECT_EQ(Little(group, 0, 2), 0u);
    EXPECT_EQ(Little(group, 2, 2), 1u) << "icon";
    EXPECT_EQ(Little(group, 4, 2), 1u) << "images";
    EXPECT_EQ(group[6], 32) << "width";
    EXPECT_EQ(group[7], 32) << "height";
    EXPECT_EQ(group[8], 16) << "colours";
    EXPECT_EQ(Little(group, 10, 2), 1u) << "planes";
    EXPECT_EQ(Little(group, 12, 2), 4u) << "bits a pixel";
    const std::uint32_t imageSize = Little(group, 14, 4);
    const auto imageId = static_cast<WORD>(Little(group, 18, 2));

    // The system picks this image for a 32 x 32 icon and can make an icon of it.
    EXPECT_EQ(LookupIconIdFromDirectoryEx(const_cast<BYTE*>(group.data()), TRUE, 32, 32, 0), imageId);
    const Bytes image = Load(RT_ICON, MAKEINTRESOURCEA(imageId), Japanese);
    ASSERT_EQ(image.size(), imageSize);
    // 40 bytes of header, 64 of palette, 512 of colours at half a byte a pixel and 128 of mask at
    // one bit a pixel, 744 in all. Rows take 16 and 4 bytes, already multiples of four, so there
    // is no padding to count.
    ASSERT_EQ(image.size(), 40u + 16 * 4 + 32 * 32 / 2 + 32 * 32 / 8);
    HICON icon = CreateIconFromResourceEx(const_cast<BYTE*>(image.data()), static_cast<DWORD>(image.size()), TRUE,
                                          0x00030000, 32, 32, 0);
    EXPECT_NE(icon, nullptr);
    DestroyIcon(icon);

    EXPECT_EQ(Little(image, 0, 4), 40u) << "header size";
    EXPECT_EQ(Little(image, 4, 4), 32u) << "width";
    EXPECT_EQ(Little(image, 8, 4), 64u) << "height of colours and mask";
    EXPECT_EQ(Little(image, 12, 2), 1u) << "planes";
    EXPECT_EQ(Little(image, 14, 2), 4u) << "bits a pixel";
    EXPECT_EQ(Little(image, 16, 4), static_cast<std::uint32_t>(BI_RGB));
    EXPECT_EQ(std::memcmp(&image[40], StandardPalette, sizeof StandardPalette), 0) << "the standard palette";

    // The colours start at 40 + 64 = 104 and the mask at 104 + 512 = 616.
    const size_t colours = 40 + sizeof StandardPalette;
    const size_t mask = colours + 32 * 32 / 2;
    int visible = 0, transparent = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Two pixels share a byte, the left one in the high half. For x = 5, y = 2 this reads
            // byte 104 + 32 + 2 = 138 and, x being odd, takes its low half.
            const int index = (image[colours + y * 16 + x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F;
            // Eight pixels share a mask byte, the leftmost in the highest bit. For x = 5, y = 2
            // this tests bit 0x04 of byte 616 + 8 = 624.
            const bool masked = (image[mask + y * 4 + x / 8] & (0x80 >> (x % 8))) != 0;
            if (masked) {
                ++transparent;
                // Where the mask is set, the screen's pixel is kept and the colour is combined
                // with it by exclusive or. Only black, index 0, leaves the background unchanged.
                EXPECT_EQ(index, 0) << "a transparent pixel at " << x << "," << y << " shows the background";
            } else {
                ++visible;
                // In StandardPalette these are black, light grey, dark grey and white.
                EXPECT_TRUE(index == 0 || index == 7 || index == 8 || index == 15)
                    << "colour " << index << " at " << x << "," << y;
            }
        }
    }
    // Both kinds of pixel must occur, or one branch of the loop would have checked nothing.
    EXPECT_GT(visible, 0);
    EXPECT_GT(transparent, 0);
    // The centre is drawn, the middle of each edge is background.
    EXPECT_FALSE(image[mask + 16 * 4 + 2] & 0x80) << "centre";
    // Rows are stored from the bottom up, so row 0 is the bottom edge. The highest bit of byte 2
    // in a row is the pixel at x = 16.
    EXPECT_TRUE(image[mask + 0 * 4 + 2] & 0x80) << "middle of the bottom edge";
    EXPECT_TRUE(image[mask + 31 * 4 + 2] & 0x80) << "middle of the top edge";
}

// One block of the version resource: its key, its value and its children.
struct VersionBlock {
    std::wstring key;
    // 1 marks a text value, whose length is counted in characters; for other types the length is
    // in bytes.
    int type = 0;
    Bytes value;
    std::vector<VersionBlock> children;
};

// Rounds up to a multiple of four: 38 becomes 40, and 40 stays.
size_t Aligned(size_t at) { return (at + 3) & ~size_t{3}; }

// Reads the block at offset at and, by recursion, the blocks inside it. Offsets count from the
// start of the whole resource at every depth, because the padding is aligned to that start and not
// to the block's own.
VersionBlock ParseBlock(const Bytes& data, size_t at, size_t end)
{
    VersionBlock block;
    const size_t length = Little(data, at, 2);
    const size_t valueLength = Little(data, at + 2, 2);
    block.type = static_cast<int>(Little(data, at + 4, 2));
    // A block cannot reach beyond its parent, whatever length it states.
    const size_t blockEnd = std::min(end, at + length);
    size_t p = at + 6;
    while (p + 1 < blockEnd && Little(data, p, 2) != 0) {
        block.key += static_cast<wchar_t>(Little(data, p, 2));
        p += 2;
    }
    // Steps over the key's terminating NUL, then the padding. For the root, 6 bytes of header and
    // 15 characters of key end at 36, so the value starts at 40.
    p = Aligned(p + 2);
    const size_t valueBytes = block.type == 1 ? valueLength * 2 : valueLength;
    // Both ends are cut to the block, so a value length that is too large gives a shorter value,
    // not a read outside the data.
    block.value.assign(data.begin() + static_cast<long>(std::min(p, blockEnd)),
                       data.begin() + static_cast<long>(std::min(p + valueBytes, blockEnd)));
    p = Aligned(p + valueBytes);
    // A child needs at least its 6 header bytes. A length of zero must end the loop, since p would
    // otherwise stay where it is for ever.
    while (p + 6 <= blockEnd && Little(data, p, 2) != 0) {
        block.children.push_back(ParseBlock(data, p, blockEnd));
        // A child's stated length leaves out the padding that follows it, so the next one is found
        // by aligning after the addition.
        p = Aligned(p + Little(data, p, 2));
    }
    return block;
}

std::vector<std::wstring> Keys(const VersionBlock& block)
{
    std::vector<std::wstring> keys;
    for (const auto& child : block.children)
        keys.push_back(child.key);
    return keys;
}

// The order counts: one test looks the strings up by key, but the other compares them with the
// stored entries position by position.
const struct {
    const char* key;
    const char* value;
} VersionStrings[] = {
    {"CompanyName", "Velta Project"},
    {"FileDescription", "Velta"},
    {"FileVersion", "1.1.0.0"},
    {"InternalName", "velta"},
    {"LegalCopyright", "Copyright (C) 2026 Velta Project"},
    {"OriginalFilename", "velta.exe"},
    {"ProductName", "Velta"},
    {"ProductVersion", "1.1.0.0"},
};

TEST_F(ProgramResources, VersionBlockHoldsItsFixedPartTranslationAndEightStrings)
{
    const std::string path = ProgramPath();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The query returns a pointer into info and copies nothing, so info has to live as long as
    // fixed, translation and the string values are used.
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010001u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000000u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010001u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000000u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    WORD* translation = nullptr;
    ASSERT_TRUE(
        VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0411);
    EXPECT_EQ(translation[1], 0x04B0);

    for (const auto& s : VersionStrings) {
        char* value = nullptr;
        // The string table is named after the translation pair checked above, 0x0411 and 0x04B0,
        // written as eight hex digits.
        const std::string query = std::string("\\StringFileInfo\\041104b0\\") + s.key;
        ASSERT_TRUE(VerQueryValueA(info.data(), query.c_str(), reinterpret_cast<void**>(&value), &length)) << s.key;
        EXPECT_STREQ(value, s.value) << s.key;
    }
}

TEST_F(ProgramResources, VersionBlockOrderAndTerminatedValues)
{
    EXPECT_EQ(Languages(RT_VERSION, MAKEINTRESOURCEA(1)), std::vector<WORD>{Neutral});
    // The raw block is parsed here because a lookup by path, as in the test before, does not show
    // in which order the blocks lie or whether a value's length includes its NUL.
    const Bytes data = Load(RT_VERSION, MAKEINTRESOURCEA(1), Neutral);
    ASSERT_GE(data.size(), 6u);
    const VersionBlock root = ParseBlock(data, 0, data.size());
    EXPECT_EQ(root.key, L"VS_VERSION_INFO");
    ASSERT_EQ(Keys(root), (std::vector<std::wstring>{L"VarFileInfo", L"StringFileInfo"}))
        << "the translation block comes first";
    const VersionBlock& strings = root.children[1];
    ASSERT_EQ(Keys(strings), std::vector<std::wstring>{L"041104b0"});
    const VersionBlock& table = strings.children[0];
    // Has to be fatal: the loop uses one index for both lists.
    ASSERT_EQ(table.children.size(), std::size(VersionStrings));
    for (size_t i = 0; i < table.children.size(); ++i) {
        const VersionBlock& entry = table.children[i];
        const std::string key = VersionStrings[i].key;
        const std::string value = VersionStrings[i].value;
        EXPECT_EQ(entry.key, std::wstring(key.begin(), key.end())) << "entry " << i;
        EXPECT_EQ(entry.type, 1) << key << " is text";
        std::wstring expected(value.begin(), value.end());
        expected += L'\0';  // the NUL lies inside the value's length
        // Built from the pointer and an explicit count, so the NUL at the end stays part of the
        // string and is compared. wchar_t has two bytes on Windows, hence the halved size.
        const std::wstring seen(reinterpret_cast<const wchar_t*>(entry.value.data()), entry.value.size() / 2);
        EXPECT_EQ(seen, expected) << key;
    }
}

TEST_F(ProgramResources, NoManifest) { EXPECT_EQ(Names(RT_MANIFEST), std::vector<std::string>{}); }

std::vector<char> ProgramFile()
{
    // Binary mode keeps the bytes as they are; text mode would change line ends and could stop at
    // a Ctrl-Z byte. A file that cannot be opened gives an empty vector.
    std::ifstream in(ProgramPath(), std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The system takes these four from its own folder whatever lies beside the
// program; a DLL imported by any other name would be looked for there first.
TEST(ProgramFile, ImportsOnlyKernel32User32Gdi32AndMsvcrt)
{
    std::vector<std::string> dlls;
    ASSERT_TRUE(pe::ImportedDlls(ProgramFile(), dlls)) << "cannot read the import table of " << ProgramPath();
    std::set<std::string> names;
    std::string seen;
    // Taken by value, so that the copy can be put in capitals for the comparison while seen keeps
    // the spelling in the file for the failure message.
    for (std::string dll : dlls) {
        seen += " " + dll;
        for (char& c : dll)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        names.insert(dll);
    }
    // As sets, the names are compared without regard to order or repetition. A missing one of the
    // four fails just as an additional one does.
    EXPECT_EQ(names, (std::set<std::string>{"GDI32.DLL", "KERNEL32.DLL", "MSVCRT.DLL", "USER32.DLL"}))
        << "imported:" << seen;
}

TEST(ProgramFile, IsMarkedForTerminalServerWithoutTimeStampAndStaysUnder256KiB)
{
    const std::vector<char> file = ProgramFile();
    IMAGE_NT_HEADERS32 nt;
    size_t sections;
    // nt has no values until the headers have been read, so a failure must end the test before the
    // flags are looked at.
    ASSERT_TRUE(pe::ReadHeaders(file, nt, sections)) << ProgramPath() << " is no 32-bit PE file";
    const WORD flags = nt.OptionalHeader.DllCharacteristics;
    EXPECT_TRUE(flags & IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE) << "flags 0x" << std::hex << flags;
    EXPECT_TRUE(flags & IMAGE_DLLCHARACTERISTICS_NX_COMPAT) << "flags 0x" << std::hex << flags;
    EXPECT_TRUE(flags & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE) << "flags 0x" << std::hex << flags;
    EXPECT_EQ(nt.FileHeader.TimeDateStamp, 0u) << "a link time stamp makes every build a different file";
    EXPECT_LE(file.size(), 256u * 1024);
}

}  // namespace
