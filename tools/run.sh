#!/bin/sh
# The run command: builds velta.exe and starts it, under Wine (in the build
# tree's own prefix, code page 932) where this is not Windows. Velta opens in
# a Wine desktop window on the display.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${DISPLAY:-}" ]; then
    echo "velta: no display (DISPLAY is not set); Velta is a desktop program and needs one." >&2
    echo "velta: from another machine, log in with 'ssh -X' so that Velta shows on your screen there;" >&2
    echo "velta: or see a picture of it: tools/screenshot.sh /tmp/velta.png" >&2
    exit 1
fi
# Only what Velta needs: velta.exe and the 32-bit prefix; the tests are
# built by the commands that run them.
"$root/tools/setup-host.sh"
"$root/tools/build.sh" velta
"$root/tools/prepare-wine.sh" "$root/build/win32" win32
# Without a sound device, ALSA prints a screen of errors at every start:
# Velta plays into ALSA's null device instead.
if ! ls /dev/snd/pcmC* >/dev/null 2>&1 && [ -z "${PULSE_SERVER:-}" ] &&
    [ ! -S "${XDG_RUNTIME_DIR:-/nonexistent}/pulse/native" ]; then
    echo "velta: no sound card here: Velta runs silent." >&2
    "$root/tools/sound-device.sh" "$root/build/win32/wine/no-sound.conf" null
    export ALSA_CONFIG_PATH="$root/build/win32/wine/no-sound.conf"
fi
echo "velta: Velta opens in a Wine desktop window; closing Velta ends this command" >&2
echo "velta: a Notepad to capture, from another terminal: $root/build/win32/wine-run notepad" >&2
echo "velta: a desktop that a Notepad keeps open: $root/tools/wine-env.sh $root/build/win32 wineserver -k" >&2
exec "$root/build/win32/wine-run" "$root/build/win32/velta.exe"
