#!/bin/sh
# Runs a command with a headless X server of its own, stopped afterwards.
# Usage: with-display.sh COMMAND [ARGS...]
set -eu
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
read -r display <"$fifo"
rm -f "$fifo"
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT INT TERM
export DISPLAY=":$display"
"$@"
