#!/bin/sh
# Makes the README's picture again: the end-to-end scenario that starts
# Velta and a Notepad beside it, captures the Notepad with Shift and takes
# the two windows from the headless Wine desktop; the picture is copied to
# PNG_FILE (docs/screenshot.png when none is given).
# Usage: tools/screenshot.sh [PNG_FILE]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/screenshot.png}")
"$root/tools/test.sh" -R '^win32\.e2e\.readme_picture$' >/dev/null || {
    echo "velta: the picture's scenario failed; see: tools/test.sh -R readme_picture" >&2
    exit 1
}
# Without ImageMagick's dates, so that the same picture gives the same file.
convert "$root/build/win32/e2e-screenshots/velta-beside-notepad.png" -strip "$out"
echo "velta: $out"
