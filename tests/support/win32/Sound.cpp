#include "support/win32/Sound.h"

std::string WaveSamples(HMODULE module, const char* name)
{
    HRSRC resource = FindResourceA(module, name, "WAVE");
    if (!resource)
        return "";
    const char* wave = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    const std::string bytes(wave, SizeofResource(module, resource));
    // Chunks follow "RIFF" size "WAVE"; the samples are the data chunk.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const DWORD size = *reinterpret_cast<const DWORD*>(&bytes[at + 4]);
        if (bytes.compare(at, 4, "data") == 0)
            return bytes.substr(at + 8, size);
        at += 8 + size + (size & 1);
    }
    return "";
}

bool IsPlayOf(const std::string& play, const std::string& samples)
{
    return play.compare(0, samples.size(), samples) == 0 &&
           play.find_first_not_of('\x80', samples.size()) == std::string::npos;  // 8-bit silence
}
