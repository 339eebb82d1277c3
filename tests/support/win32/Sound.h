#pragma once
// The sounds a program plays, as the ALSA file device of the test
// configuration captures them: each play's bytes are the wave's samples.

#include <windows.h>

#include <string>

// The samples of a WAVE resource of the module (its data chunk); empty
// when the module has no such wave.
std::string WaveSamples(HMODULE module, const char* name);
// Whether a captured play is the wave in its place: the wave's samples, then
// nothing but silence. On a loaded machine Wine's sound driver lets a stream
// run on for a few periods of silence after its last sample.
bool IsPlayOf(const std::string& play, const std::string& samples);
