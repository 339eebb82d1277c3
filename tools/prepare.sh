#!/bin/sh
# The step that the run, test, stress and benchmark commands share: installs
# what is missing, builds both trees and prepares the Win32 tree's Wine
# prefixes. Safe to run again; each part does only what is left to do.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup-host.sh"
"$root/tools/build.sh"
"$root/tools/prepare-wine.sh" "$root/build/win32"
