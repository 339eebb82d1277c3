#pragma once
// The program's sound and icon files, made from code so that every byte
// can be reviewed and made again. The build embeds the committed copies;
// a native test checks that they are what this code makes.
#include <vector>

using ResourceBytes = std::vector<unsigned char>;

// "SE0": 224 frames of silence, played once at start.
ResourceBytes MakeStartWave();
// "SE1": the tick of a changed report, 3028 frames.
ResourceBytes MakeTickWave();
// "MAINICON": one 32 x 32 image in 16 colours with its mask.
ResourceBytes MakeMainIcon();
