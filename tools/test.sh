#!/bin/sh
# The test command: installs what is missing, makes the root of the second
# Wine (tools/wines.sh), builds Velta natively and for Win32, prepares the
# Wine prefixes of each Wine and runs every test in one ctest run, each
# Wine test once on each Wine, spread over several headless desktops of its
# own (tools/with-desktops.sh). Ends with how many Wine tests passed on each
# Wine and how long each step took. Where the ctest arguments choose no Wine
# test (-R 'native\.'), it only builds and runs them: no Wine root, prefix
# or desktop.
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
build=$root/build/win32
native=$root/build/native
results=$native/Testing/results.xml
cpus=$(nproc)

# wine_tests_chosen ARGS: whether the ctest arguments choose a Wine test (one
# that asks for a desktop), by the tests of the trees, configured first on a
# fresh clone.
wine_tests_chosen() {
    [ -f "$native/CTestTestfile.cmake" ] && [ -f "$build/CTestTestfile.cmake" ] || "$root/tools/build.sh" --configure
    (cd "$native" && ctest --show-only=json-v1 "$@") | grep -q '"RESOURCE_GROUPS"'
}

"$root/tools/setup-host.sh"
if [ "$VELTA_WINES" = all ] && ! wine_tests_chosen "$@"; then
    "$root/tools/build.sh"
    rm -f "$results"
    say "running the tests on $(counted "$cpus" CPU), none of them a Wine test"
    began=$(date +%s)
    status=0
    (cd "$native" && ctest --output-on-failure -j "$cpus" --output-junit "$results" "$@") || status=$?
    note_time "running the tests" "$began"
    [ "$status" -eq 0 ] || say "the log of every test of this run: $native/Testing/Temporary/LastTest.log"
    print_times
    exit "$status"
fi

"$root/tools/prepare.sh"
rm -f "$results"
desktops=$(desktops_here "$cpus" "$build")
versions=$(cut -d' ' -f2 "$build/wines.txt" | paste -sd' ' - | sed 's/ / and /g')
say "running the tests on $(counted "$cpus" CPU), the Wine tests on $versions, on $(counted "$desktops" desktop) at once"
status=0
(cd "$native" && "$root/tools/with-desktops.sh" "$build" "$desktops" \
    "$root/tools/ctest-on-desktops.sh" "$cpus" --output-junit "$results" "$@") || status=$?
if [ "$status" -ne 0 ]; then
    # Where to look: every test's output, and the desktop as each failed scenario left it.
    say "the log of every test of this run: $native/Testing/Temporary/LastTest.log"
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
