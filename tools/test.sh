#!/bin/sh
# The test command: installs what is missing, builds Velta natively and for
# Win32, prepares the Wine prefixes and runs every test in one ctest run, the
# Wine tests spread over several headless desktops of its own
# (tools/with-desktops.sh). Ends with how long each step took.
# Usage: tools/test.sh [ctest arguments]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/steps.sh"
VELTA_STEP_TIMES=$(mktemp)
export VELTA_STEP_TIMES
started=$(mktemp)
trap 'rm -f "$started" "$VELTA_STEP_TIMES"' EXIT
"$root/tools/prepare.sh"

cpus=$(nproc)
desktops=$(desktop_count "$cpus")
say "running the tests on $cpus CPUs, the Wine tests on $desktops desktops at once"
status=0
(cd "$root/build/native" && "$root/tools/with-desktops.sh" "$root/build/win32" "$desktops" \
    "$root/tools/ctest-on-desktops.sh" "$cpus" "$@") || status=$?
if [ "$status" -ne 0 ]; then
    # Where to look: every test's output, and the desktop as each failed scenario left it.
    say "the log of every test of this run: $root/build/native/Testing/Temporary/LastTest.log"
    find "$root/build/win32/e2e-screenshots" -name 'failure-*.png' -newer "$started" 2>/dev/null |
        sed 's/^/velta: the desktop at a failure: /' >&2
fi
print_times
exit "$status"
