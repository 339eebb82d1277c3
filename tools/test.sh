#!/bin/sh
# The test command: installs what is missing, builds Velta natively and for
# Win32, prepares the Wine prefix and runs every test in one ctest run on a
# headless display of its own.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup-host.sh"
"$root/tools/build.sh"
"$root/tools/prepare-wine.sh" "$root/build/win32"
cd "$root/build/native"
exec "$root/tools/with-display.sh" ctest --output-on-failure -j "$(nproc)" "$@"
