#!/bin/sh
# The run command: builds velta.exe and starts it, under Wine (in the build
# tree's own prefix, code page 932) where this is not Windows.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${DISPLAY:-}" ]; then
    echo "velta: no display (DISPLAY is not set); Velta is a desktop program and needs one." >&2
    echo "velta: run it from a graphical session, or try: tools/with-display.sh tools/run.sh" >&2
    exit 1
fi
"$root/tools/prepare.sh"
exec "$root/build/win32/wine-run" "$root/build/win32/velta.exe"
