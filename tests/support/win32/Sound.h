#pragma once
// The sounds a program plays, as an ALSA file device captures them on the
// Unix side under Wine: each play's bytes are the wave's samples. The
// device names its files play, play.0001, play.0002, ... in a folder.

#include <windows.h>

#include <string>
#include <vector>

namespace sound {

// The samples of a WAVE resource (its data chunk) of a module, or of an
// executable by its path; empty when there is no such wave.
std::string WaveSamples(HMODULE module, const char* name);
std::string WaveSamples(const std::string& exe, const char* name);

// Whether a captured play is the wave in its place: the wave's samples, then
// nothing but silence. On a loaded machine Wine's sound driver lets a stream
// run on for a few periods of silence after its last sample.
bool IsPlayOf(const std::string& play, const std::string& samples);
// Whether the plays are those of the waves, one for one, in order.
bool ArePlaysOf(const std::vector<std::string>& plays, const std::vector<std::string>& waves);

// The plays captured in the folder so far, in order; and their files removed.
std::vector<std::string> Plays(const std::string& folder);
void ClearPlays(const std::string& folder);

}  // namespace sound
