#!/bin/sh
# The tools' steps (tools/steps.sh): one line as a step starts, the tool's
# own output only when the step fails, with its exit code, and each step's
# time noted for the summary.
# Usage: steps-test.sh SOURCE_DIR WORK_DIR
set -eu
steps=$1/tools/steps.sh
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAILED: $*"; exit 1; }

VELTA_STEP_TIMES="$work/times"
export VELTA_STEP_TIMES
# A step of several commands fails at the first that fails.
badly() {
    echo what went wrong
    sh -c 'exit 3'
    echo not after the failure
}
set +e  # as the tools run: not inside "||", where -e is off
(set -e; . "$steps"; step "doing well" sh -c 'echo noise of a good step'; step "doing badly" badly
    step "never reached" true) 2>"$work/said"
status=$?
set -e
[ "$status" -eq 3 ] || fail "a failed step ends the tool with its exit code, not $status"
expected="velta: doing well
velta: doing badly
velta: doing badly failed (exit code 3); its output:
what went wrong"
[ "$(cat "$work/said")" = "$expected" ] || fail "said: $(cat "$work/said")"
grep -qx '[0-9]* doing well' "$VELTA_STEP_TIMES" && grep -qx '[0-9]* doing badly' "$VELTA_STEP_TIMES" ||
    fail "each step's time is noted: $(cat "$VELTA_STEP_TIMES")"
(. "$steps"; print_times) 2>"$work/summary"
grep -q '^velta: *[0-9]* s  *doing well$' "$work/summary" && grep -q '^velta: *[0-9]* s in all$' "$work/summary" ||
    fail "the summary: $(cat "$work/summary")"

# How many desktops: one per two CPUs, at least one, within the memory (1 GiB
# a desktop) and the free disk (a desktop's copies, with 2 GiB left over).
. "$steps"
while read -r cpus memory free size expected why; do
    [ "$(desktop_count "$cpus" "$memory" "$free" "$size")" = "$expected" ] ||
        fail "$why: $(desktop_count "$cpus" "$memory" "$free" "$size") desktops, not $expected"
done <<'TABLE'
15 25165824 83886080 4194304 7 one per two CPUs
3 25165824 83886080 4194304 1 one per two CPUs, rounded down
1 25165824 83886080 4194304 1 at least one
15 3145728 83886080 4194304 3 the memory at 1 GiB a desktop
15 25165824 18874368 4194304 4 the disk less 2 GiB at 4 GiB a desktop
15 25165824 1048576 4194304 1 at least one on a full disk
TABLE

# The closing summary: each Wine's passed tests among its own.
printf 'wine8 wine-8.0 -\nwine10 wine-10.0 /r\n' >"$work/wines.txt"
cat >"$work/results.xml" <<'JUNIT'
<testcase name="win32.e2e.dpi.wine8" classname="win32.e2e.dpi.wine8" time="1" status="run">
<testcase name="win32.e2e.dpi.wine10" classname="win32.e2e.dpi.wine10" time="1" status="fail">
<testcase name="win32.win32_report_tests.wine10" classname="win32.win32_report_tests.wine10" time="1" status="run">
<testcase name="native.report_tests" classname="native.report_tests" time="1" status="run">
JUNIT
expected="velta: on wine-8.0, 1 of 1 Wine tests passed
velta: on wine-10.0, 1 of 2 Wine tests passed"
[ "$(wine_summary "$work/wines.txt" "$work/results.xml" 2>&1)" = "$expected" ] ||
    fail "the summary of the Wines: $(wine_summary "$work/wines.txt" "$work/results.xml" 2>&1)"
echo "steps: OK"
