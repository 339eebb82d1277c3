#!/bin/sh
# Runs the Windows test kit under Wine as a Windows user runs it: unzips it
# into a scratch folder and runs run-tests.cmd through Wine's cmd, with the
# checks that need the Unix side left out as on Windows. Passes when every
# suite passed, the kit left no process running and it changed nothing
# outside its folder.
# Usage: run-kit.sh SOURCE_DIR BUILD_DIR KIT_ZIP SCRATCH_DIR
set -eu
source_dir=$1
velta_build=$2
zip=$3
scratch=$4
. "$source_dir/tools/wine-env.sh"

# What the kit may not change: the files of the prefix's drive C: and the
# user's registry, key times aside. The registry is on disk once the Wine
# server has ended. Left out are the keys that the system's own programs
# write for themselves the first time they run in a fresh prefix, whoever
# starts them: Notepad's settings and Wine's list of sound devices.
outside() {
    timeout 30 wineserver -w
    (cd "$WINEPREFIX" && find drive_c -type f | sort &&
        sed -e '/^#time=/d' -e 's/^\(\[.*\]\) [0-9]*$/\1/' user.reg |
        awk '/^\[/ { own = /^\[Software\\\\Microsoft\\\\Notepad\]/ || /^\[Software\\\\Wine\\\\Drivers\\\\winealsa\.drv\\\\devices/ }
             !own')
}
outside >"$scratch.before"

rm -rf "$scratch"
mkdir -p "$scratch"
unzip -q "$zip" -d "$scratch"
cd "$scratch"/*/

# Sound goes nowhere, as to a sound card nobody listens to.
printf 'pcm.!default { type null }\n' >../asound.conf
export ALSA_CONFIG_PATH="$scratch/asound.conf"

status=0
start=$(date +%s)
VELTA_TEST_AS_WINDOWS=1 wine cmd /c run-tests.cmd || status=$?
echo "run-tests.cmd ended with $status after $(($(date +%s) - start)) s"

# The Wine server ends a few seconds after the last program of the prefix.
if ! timeout 30 wineserver -w; then
    echo "a program of the kit was still running 30 s after run-tests.cmd ended:"
    ps -eo pid,args | grep -i -e velta -e notepad -e _tests -e clipboard_holder | grep -v grep || true
    exit 1
fi
if ! outside | diff "$scratch.before" -; then
    echo "the kit changed the prefix outside its folder (above)"
    exit 1
fi

last=$(tail -n 1 results.txt | tr -d '\r')
echo "last line of results.txt: $last"
case $last in
*" passed, 0 failed") [ "$status" -eq 0 ] ;;
*) sed 's/\r$//' results.txt; exit 1 ;;
esac
