// The committed sound and icon files, which the Win32 build embeds, are
// exactly what their maker writes.
#include "ResourceFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Reads each committed resource file as raw bytes and compares it with the bytes its maker
// function produces now, so a change to either side alone fails the test.
ResourceBytes ReadCommitted(const std::string& name)
{
    std::ifstream file(std::string(VELTA_RESOURCE_FILES_DIR) + "/" + name, std::ios::binary);
    return ResourceBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(ResourceFiles, CommittedFilesAreWhatTheMakerWrites)
{
    const struct {
        const char* name;
        ResourceBytes made;
    } files[] = {
        {"se0.wav", MakeStartWave()},
        {"se1.wav", MakeTickWave()},
        {"velta.ico", MakeMainIcon()},
    };
    for (const auto& f : files) {
        const ResourceBytes committed = ReadCommitted(f.name);
        // A file that cannot be opened reads as empty and is caught here. Stopping on unequal
        // sizes also keeps the index below within both arrays.
        ASSERT_EQ(committed.size(), f.made.size()) << f.name << ": run make_resource_files to write it again";
        for (size_t i = 0; i < committed.size(); ++i)
            ASSERT_EQ(committed[i], f.made[i]) << f.name << " differs at byte " << i;
    }
}

}  // namespace
