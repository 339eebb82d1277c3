#!/bin/sh
# Runs a Win32 test program under Wine at another system resolution: sets
# LogPixels in the build tree's prefix for the run and then puts back what
# was there (the Wine tests run one at a time, so no other sees it).
# Usage: at-dpi.sh WINE_RUN DPI PROGRAM [ARGS...]
set -u
wine_run=$1
dpi=$2
shift 2
key='HKCU\Control Panel\Desktop'
previous=$("$wine_run" reg query "$key" /v LogPixels 2>/dev/null | awk '/LogPixels/ { print $3 }')
restore() {
    if [ -n "$previous" ]; then
        "$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d $((previous)) /f >/dev/null 2>&1
    else
        "$wine_run" reg delete "$key" /v LogPixels /f >/dev/null 2>&1
    fi
}
trap restore EXIT
trap 'exit 1' INT TERM
"$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
VELTA_EXPECT_DPI=$dpi "$wine_run" "$@"
