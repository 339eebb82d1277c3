#!/bin/sh
# The test command: installs what is missing, builds Velta natively and for
# Win32, prepares the Wine prefix and runs every test in one ctest run on a
# headless display of its own.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/prepare.sh"
cd "$root/build/native"
started=$(mktemp)
trap 'rm -f "$started"' EXIT
status=0
"$root/tools/with-display.sh" ctest --output-on-failure -j "$(nproc)" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    # Where to look: every test's output, and the desktop as each failed scenario left it.
    echo "velta: the log of every test of this run: $root/build/native/Testing/Temporary/LastTest.log"
    find "$root/build/win32/e2e-screenshots" -name 'failure-*.png' -newer "$started" 2>/dev/null |
        sed 's/^/velta: the desktop at a failure: /'
fi
exit "$status"
