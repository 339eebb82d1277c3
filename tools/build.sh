#!/bin/sh
# Builds both trees: build/native (portable core and its tests) and
# build/win32 (velta.exe and the tests that run under Wine).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
cmake -S "$root" -B "$root/build/win32" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$root/build/win32" -j "$jobs" >/dev/null
cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=Debug \
    -DVELTA_WIN32_BUILD="$root/build/win32" >/dev/null
cmake --build "$root/build/native" -j "$jobs" >/dev/null
