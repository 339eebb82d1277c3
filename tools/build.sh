#!/bin/sh
# Builds both trees: build/win32 (velta.exe and the tests that run under
# Wine) and build/native (portable core and its tests). With a target, only
# that target of the Win32 tree (tools/run.sh builds velta alone).
# Usage: tools/build.sh [WIN32_TARGET]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/steps.sh"

configure() {
    tree=$1
    shift
    step "configuring build/$tree" cmake -S "$root" -B "$root/build/$tree" "$@"
}

# The Win32 tree's tests are made for the Wines it names (tools/wines.sh);
# the host's alone unless the test command chose more.
[ -f "$root/build/win32/wines.txt" ] || "$root/tools/wines.sh" "$root/build/win32" host
configure win32 -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake"
if [ $# -gt 0 ]; then
    build_step "building $1 in build/win32" "$root/build/win32" "$1"
    exit 0
fi
build_step "building build/win32" "$root/build/win32"
configure native -DCMAKE_BUILD_TYPE=Debug -DVELTA_WIN32_BUILD="$root/build/win32"
build_step "building build/native" "$root/build/native"
