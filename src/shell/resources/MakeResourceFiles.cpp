// Writes the program's sound and icon files into the given directory:
//   make_resource_files DIRECTORY
#include "ResourceFiles.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool WriteFile(const std::string& path, const ResourceBytes& bytes)
{
    // Text mode on Windows would write each 0x0A byte as CR LF and spoil the data.
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open shows here too: the write then does nothing and the stream stays failed.
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_resource_files DIRECTORY\n");
        return 2;
    }
    const std::string directory = argv[1];
    for (const ResourceFile& f : ResourceFiles) {
        if (!WriteFile(directory + "/" + f.name, f.make())) {
            std::fprintf(stderr, "make_resource_files: cannot write %s/%s\n", directory.c_str(), f.name);
            return 1;
        }
    }
    return 0;
}
