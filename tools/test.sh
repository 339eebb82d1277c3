#!/bin/sh
# The test command: installs what is missing, makes the root of the second
# Wine (tools/wines.sh), builds Velta natively and for Win32, prepares the
# Wine prefixes of each Wine and runs every test in one ctest run, each
# Wine test once on each Wine, spread over several headless desktops of its
# own (tools/with-desktops.sh). Ends with how many Wine tests passed on each
# Wine and how long each step took.
# Usage: tools/test.sh [--wine NAME] [ctest arguments]
#   --wine NAME   the Wine tests on one Wine only (wine8, wine10, or host
#                 for the host's own): a quicker loop; the default runs both
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/steps.sh"
VELTA_WINES=all
if [ "${1:-}" = --wine ]; then
    [ $# -ge 2 ] || { echo "usage: tools/test.sh [--wine NAME] [ctest arguments]" >&2; exit 2; }
    VELTA_WINES=$2
    shift 2
fi
export VELTA_WINES
VELTA_STEP_TIMES=$(mktemp)
export VELTA_STEP_TIMES
started=$(mktemp)
trap 'rm -f "$started" "$VELTA_STEP_TIMES"' EXIT
"$root/tools/prepare.sh"
build=$root/build/win32
results=$root/build/native/Testing/results.xml
rm -f "$results"

cpus=$(nproc)
desktops=$(desktops_here "$cpus" "$build")
versions=$(cut -d' ' -f2 "$build/wines.txt" | paste -sd' ' - | sed 's/ / and /g')
say "running the tests on $cpus CPUs, the Wine tests on $versions, on $desktops desktops at once"
status=0
(cd "$root/build/native" && "$root/tools/with-desktops.sh" "$build" "$desktops" \
    "$root/tools/ctest-on-desktops.sh" "$cpus" --output-junit "$results" "$@") || status=$?
if [ "$status" -ne 0 ]; then
    # Where to look: every test's output, and the desktop as each failed scenario left it.
    say "the log of every test of this run: $root/build/native/Testing/Temporary/LastTest.log"
    find "$build/e2e-screenshots" -name 'failure-*.png' -newer "$started" 2>/dev/null |
        sed 's/^/velta: the desktop at a failure: /' >&2
fi
wine_summary "$build/wines.txt" "$results"
if [ -f "$build/wines-missing.txt" ]; then
    say "$(cat "$build/wines-missing.txt")"
    status=1
fi
print_times
exit "$status"
