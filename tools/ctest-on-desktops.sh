#!/bin/sh
# Runs ctest in the current folder, JOBS tests at a time, each Wine test on
# one of the desktops of tools/with-desktops.sh, which ctest hands out.
# Usage (under with-desktops.sh): ctest-on-desktops.sh JOBS [ctest arguments]
set -eu
. "$(dirname "$0")/steps.sh"
jobs=$1
shift
began=$(date +%s)
status=0
ctest --output-on-failure -j "$jobs" --resource-spec-file "$VELTA_DESKTOPS/desktops.json" "$@" || status=$?
note_time "running the tests" "$began"
exit "$status"
