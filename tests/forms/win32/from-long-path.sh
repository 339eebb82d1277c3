#!/bin/sh
# Runs a Win32 test program under Wine from a copy in a folder whose path is
# longer than the system's MAX_PATH (260 characters), and tells it that path
# in VELTA_EXPECT_EXE.
# Usage: from-long-path.sh WINE_RUN PROGRAM [ARGS...]
set -eu
wine_run=$1
program=$2
shift 2
base=$(dirname "$program")/long-path
folder=$base
for part in 1 2 3 4 5; do
    folder=$folder/$(printf '%060d' "$part")
done
rm -rf "$base"
trap 'rm -rf "$base"' EXIT
mkdir -p "$folder"
copy=$folder/$(basename "$program")
cp "$program" "$copy"
VELTA_EXPECT_EXE="Z:$(printf '%s' "$copy" | tr / '\\')" "$wine_run" "$copy" "$@"
