#ifndef VELTA_VERSION_H
#define VELTA_VERSION_H
// The program's version, written once: the version block is built from it,
// and the build reads the four numbers for its own version and the release
// package's name.
#define VELTA_VERSION_MAJOR 1
#define VELTA_VERSION_MINOR 1
#define VELTA_VERSION_PATCH 0
#define VELTA_VERSION_BUILD 0

#define VELTA_STRINGIZE_(x) #x
#define VELTA_STRINGIZE(x) VELTA_STRINGIZE_(x)
#define VELTA_VERSION_TEXT                                                                                             \
    VELTA_STRINGIZE(VELTA_VERSION_MAJOR)                                                                               \
    "." VELTA_STRINGIZE(VELTA_VERSION_MINOR) "." VELTA_STRINGIZE(VELTA_VERSION_PATCH) "." VELTA_STRINGIZE(             \
        VELTA_VERSION_BUILD)

#endif
