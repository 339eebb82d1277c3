#!/bin/sh
# Writes an ALSA configuration for Wine's sound (pointed to by
# ALSA_CONFIG_PATH), the one place where the devices of the tests and of the
# run command are written:
#   null           every sound goes nowhere, as to a sound card nobody hears
#                  (and ALSA prints no errors where there is no card)
#   file OUTPUT    each sound's samples, unchanged, into OUTPUT: the next
#                  sound overwrites it; a FIFO that nobody reads blocks the play
#   files OUTPUT   each sound into a file of its own (OUTPUT, OUTPUT.0001, ...),
#                  so that sounds can be counted and compared
# The file devices' null slave is not paced: a play takes a fraction of the
# sound's length.
# Usage: sound-device.sh CONF null|file|files [OUTPUT]
set -eu
[ $# -ge 2 ] || { echo "usage: sound-device.sh CONF null|file|files [OUTPUT]" >&2; exit 2; }
conf=$1
kind=$2
mkdir -p "$(dirname "$conf")"
case $kind in
null)
    printf 'pcm.!default { type null }\n' >"$conf"
    ;;
file | files)
    [ $# -eq 3 ] || { echo "sound-device.sh: a $kind device needs its OUTPUT" >&2; exit 2; }
    truncate=""
    [ "$kind" = file ] || truncate='    truncate false
'
    printf '</usr/share/alsa/alsa.conf>\npcm.!default {\n    type file\n    slave.pcm "null"\n    file "%s"\n    format "raw"\n%s}\n' \
        "$3" "$truncate" >"$conf"
    ;;
*)
    echo "sound-device.sh: a device is null, file or files, not $kind" >&2
    exit 2
    ;;
esac
