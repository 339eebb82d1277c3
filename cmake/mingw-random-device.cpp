// Linked into the mingw-w64 build of velta.exe only: a toolchain setting, not
// part of the program.
//
// The GNU linker keeps every function of the C++ library that it links whose
// unwind information it keeps, and on Windows it keeps all of it, whatever the
// program calls. The library's error classes bring in its copy-on-write string,
// whose copy of std::random_device's constructor brings in the random device,
// and from GCC 14 on the random device brings in std::system_error with its
// error categories (about 13 KB together). The program makes no random device.
// Defining the one function of the device that the string refers to keeps the
// library's device, and what it brings, out of the link; were a random device
// ever made, it would end the program in abort(), as an uncaught exception does.
#include <cstdlib>
#include <random>

void std::random_device::_M_init(const char*, std::size_t) { std::abort(); }
