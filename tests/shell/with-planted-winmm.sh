#!/bin/sh
# Runs a Win32 test program under Wine from a copy in a scratch folder with
# a marker DLL beside it under the name winmm.dll.
# Usage: with-planted-winmm.sh WINE_RUN MARKER_DLL PROGRAM [ARGS...]
set -eu
wine_run=$1
marker=$2
program=$3
shift 3
folder=$(dirname "$program")/planted-winmm
rm -rf "$folder"
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder"
cp "$program" "$folder/"
cp "$marker" "$folder/winmm.dll"
"$wine_run" "$folder/$(basename "$program")" "$@"
