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
echo "steps: OK"
