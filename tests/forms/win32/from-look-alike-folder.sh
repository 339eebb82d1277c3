#!/bin/sh
# Runs a Win32 test program under Wine from a copy in a folder whose name
# code page 932 cannot write, with another copy at the path that the name's
# look-alike spells (é becomes e, ¥ becomes \).
# Usage: from-look-alike-folder.sh WINE_RUN FOLDER LOOK_ALIKE PROGRAM [ARGS...]
set -eu
wine_run=$1
folder=$2
look_alike=$3
program=$4
shift 4
base=$(dirname "$program")/look-alike-$folder
rm -rf "$base"
trap 'rm -rf "$base"' EXIT
mkdir -p "$base/$folder" "$base/$look_alike"
cp "$program" "$base/$folder/"
cp "$program" "$base/$look_alike/"
VELTA_LOOK_ALIKE_FOLDER=$folder "$wine_run" "$base/$folder/$(basename "$program")" "$@"
