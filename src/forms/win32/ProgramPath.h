#pragma once

#include "platform/DesktopTypes.h"

// The program's path as the 8-bit calls can open it. The 8-bit module name
// writes characters that the code page lacks as look-alikes (é as e, ¥ as
// \), which can name another file: the path is written in the code page
// only where it comes out unchanged, else with the short form of its folder
// (the program keeps its own name, and so its help file) where that does,
// else there is none (empty).
AnsiString ModuleFileName();
