// Linked into the mingw-w64 build of velta.exe only: a toolchain setting, not
// part of the program.
//
// The terminate handler libstdc++ installs by default writes the uncaught
// exception's demangled type name to stderr, then aborts. A GUI program has
// no stderr for it to write to, yet the handler brings the whole demangler and
// the C library's printf into the executable (about 75 KB). Defining the
// handler here keeps the library's copy out of the link; termination still
// ends in abort(), as before.
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler()
{
    std::abort();
}

}
