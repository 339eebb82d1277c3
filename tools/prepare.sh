#!/bin/sh
# The step that the run, test, stress and benchmark commands share: installs
# what is missing, chooses the Wines (VELTA_WINES: all, the default, host
# or a Wine's name, as tools/wines.sh takes them), builds both trees and
# prepares the Win32 tree's Wine prefixes of each Wine. Safe to run again;
# each part does only what is left to do.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup-host.sh"
"$root/tools/wines.sh" "$root/build/win32" "${VELTA_WINES:-all}"
"$root/tools/build.sh"
"$root/tools/prepare-wine.sh" "$root/build/win32"
