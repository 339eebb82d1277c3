#!/bin/sh
# Runs a Win32 test program under Wine in a place prepared for one case, and
# puts everything back however the run ends:
#   --copy-in DIR       runs a copy of PROGRAM in DIR instead
#   --expect-exe        tells the test the copy's Windows path in VELTA_EXPECT_EXE
#   --copy-also DIR     one more copy of PROGRAM in DIR, which does not run
#   --beside FILE NAME  FILE beside the copy that runs, under the name NAME
#   --dpi DPI           the system resolution DPI (LogPixels in the prefix)
#                       for the run, told to the test in VELTA_EXPECT_DPI
# Each DIR is relative to PROGRAM's folder; the folder it starts with there
# is removed before and after the run.
# Usage: run-prepared.sh WINE_RUN [OPTIONS...] PROGRAM [ARGS...]
set -eu
wine_run=$1
shift
copy_in=""
copy_also=""
beside=""
beside_name=""
dpi=""
expect_exe=""
while [ $# -gt 0 ]; do
    case $1 in
    --copy-in) copy_in=$2; shift 2 ;;
    --copy-also) copy_also=$2; shift 2 ;;
    --beside) beside=$2; beside_name=$3; shift 3 ;;
    --dpi) dpi=$2; shift 2 ;;
    --expect-exe) expect_exe=1; shift ;;
    --*) echo "run-prepared.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
[ $# -ge 1 ] || { echo "usage: run-prepared.sh WINE_RUN [OPTIONS...] PROGRAM [ARGS...]" >&2; exit 2; }
program=$1
shift
here=$(dirname "$program")

key='HKCU\Control Panel\Desktop'
previous_dpi=""
set_dpi() {
    previous_dpi=$("$wine_run" reg query "$key" /v LogPixels 2>/dev/null | awk '/LogPixels/ { print $3 }')
    "$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
restore_dpi() {
    if [ -n "$previous_dpi" ]; then
        "$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d $((previous_dpi)) /f >/dev/null 2>&1
    else
        "$wine_run" reg delete "$key" /v LogPixels /f >/dev/null 2>&1
    fi
}

# The folders beside the program that the copies go into.
scratch() {
    for dir in "$copy_in" "$copy_also"; do
        [ -z "$dir" ] || printf '%s\n' "$here/${dir%%/*}"
    done
}
finish() {
    scratch | while read -r folder; do rm -rf "$folder"; done
    [ -z "$dpi" ] || restore_dpi
}
scratch | while read -r folder; do rm -rf "$folder"; done
trap finish EXIT
trap 'exit 1' INT TERM

run=$program
if [ -n "$copy_in" ]; then
    mkdir -p "$here/$copy_in"
    run="$here/$copy_in/$(basename "$program")"
    cp "$program" "$run"
    if [ -n "$expect_exe" ]; then
        VELTA_EXPECT_EXE="Z:$(printf '%s' "$run" | tr / '\\')"
        export VELTA_EXPECT_EXE
    fi
    if [ -n "$beside" ]; then
        cp "$beside" "$here/$copy_in/$beside_name"
    fi
fi
if [ -n "$copy_also" ]; then
    mkdir -p "$here/$copy_also"
    cp "$program" "$here/$copy_also/"
fi
if [ -n "$dpi" ]; then
    set_dpi "$dpi"
    export VELTA_EXPECT_DPI="$dpi"
fi
status=0
"$wine_run" "$run" "$@" || status=$?
exit "$status"
