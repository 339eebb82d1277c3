#!/bin/sh
# Reads the kit's text files back from its zip and checks that every line
# ends in CR LF: Windows' cmd may look for a label in the wrong place in a
# batch file with lines that end in LF alone, and older Notepads show such a
# read-me as one line.
# Usage: check-kit-lines.sh KIT_ZIP
set -eu
zip=$1
files=$(unzip -Z1 "$zip" | grep -i -e '\.cmd$' -e '\.txt$')
[ -n "$files" ] || { echo "no .cmd or .txt file in $zip"; exit 1; }
status=0
for file in $files; do
    if unzip -p "$zip" "$file" | awk -v file="$file" '
            !/\r$/ { printf "%s: line %d ends in LF alone: %s\n", file, NR, $0; bad = 1 }
            END { exit bad }'; then
        echo "$file: every line ends in CR LF"
    else
        status=1
    fi
done
exit $status
